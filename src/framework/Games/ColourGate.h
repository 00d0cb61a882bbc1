#pragma once
#include <string>

#include "framework/Games/Listeners.h"
#include "framework/Games/PickerPrompt.h"
#include "runtime/display/DisplayObject.h"

namespace tadpole {

// The gate of the mechanics that wait for the colour picker: shut until the
// picker's first click, then open until Set closes it. Until that first click
// the picker pulses, and a tap on a waiting element plays the screen's
// instruction again (PickerPrompt), so a child who cannot read still finds
// where to start. A screen without its picker is faulty content, named in one
// trace line; its gate opens at once, since a gate nothing can open would
// leave the child a task that never reacts.
class ColourGate {
  public:
    ColourGate() = default;
    ColourGate(const ColourGate&) = delete;
    ColourGate& operator=(const ColourGate&) = delete;

    // `who` names the mechanic and its elements in the trace line, `what` the
    // work that waits for a colour ("linking").
    void Install(const rt::DisplayObjectPtr& picker, rt::DisplayObject* screen,
                 const std::string& who, const std::string& what);
    bool IsOpen() const { return open; }
    // For a tap on a waiting element: whether it may act; a shut gate answers
    // it with the instruction.
    bool Admits() const;
    // A screen with rival pickers closes the other mechanic's gate.
    void Set(bool isOpen) { open = isOpen; }

  private:
    bool open = true;  // no gate installed: nothing waits
    PickerPrompt prompt;
    Listeners listeners;
};

}  // namespace tadpole
