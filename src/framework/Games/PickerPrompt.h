#pragma once
#include <cstdint>
#include <memory>

#include "framework/Games/Listeners.h"
#include "runtime/display/DisplayObject.h"

namespace tadpole {

// Shows a child who has not found the colour picker where to start: the
// picker pulses with a warm glow until its first click, and a tap on an element
// that waits for it plays the screen's instruction again (not over itself
// while it is still playing). The instruction is the screen's intro narration,
// so a screen that is no Base has none to play.
class PickerPrompt {
  public:
    // The colour of the pulse, told apart from the glows that mark a choice.
    static constexpr std::uint32_t kGlowColour = 0xFFC300;

    PickerPrompt() = default;
    ~PickerPrompt();
    PickerPrompt(const PickerPrompt&) = delete;
    PickerPrompt& operator=(const PickerPrompt&) = delete;

    // A picker that already glows (the content's own look, or another
    // mechanic's prompt on a shared picker) is left as it is.
    void Start(const rt::DisplayObjectPtr& picker, rt::DisplayObject* screen);
    // The picker's first click: the glow goes and stays gone.
    void Stop();
    // A tap on an element that waits for the picker.
    void Remind() const;
    bool Pulsing() const { return pulsing; }

  private:
    void Tick();

    std::weak_ptr<rt::DisplayObject> picker_;
    std::weak_ptr<rt::DisplayObject> screen_;
    bool pulsing = false;
    int frame = 0;
    Listeners listeners;
};

}  // namespace tadpole
