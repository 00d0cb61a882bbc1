#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/ColourGate.h"
#include "framework/Games/DrawLine.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/ReleaseWatch.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// What the linking mechanics share: the numbered elements with their `index`,
// the red rubber-band line, the optional colour gate, and the two ways a child
// links: two clicks, or a press on one element and a release over another.
// The mechanics differ only in what starting and finishing a line records.
class LinkBase {
  public:
    virtual ~LinkBase() = default;
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

    // The elements btnName + 0 ... (n - 1) the linking mechanics look up.
    static ElementNeeds elements(const std::string& btnName, std::size_t n);

    void InitState();
    void UnableGame();

    const std::string& BtnName() const { return btnName; }
    rt::Clip* Container() const { return container; }
    // Elements missing from the content stay null here.
    const std::vector<rt::DisplayObjectPtr>& Btns() const { return btns; }
    int CrtBtn() const { return crtBtn; }
    bool ColorSelected() const { return gate.IsOpen(); }
    const DrawLine& Lines() const { return drawLine; }

  protected:
    LinkBase() = default;

    // Closes the gate until `picker` is clicked once (see ColourGate).
    void InstallGate(const std::string& className, const std::string& btnName, rt::Clip* container,
                     const rt::DisplayObjectPtr& picker);
    // Finds btnName + "0" ... (n - 1), attaches `index` and the pointer handlers,
    // then runs InitState.
    void InitElements(const std::string& btnName, std::size_t n, rt::Clip* container);
    // One line naming the movie, for a key that can never be satisfied.
    void KeyProblem(const std::string& className, const std::string& what) const;

    // The first click on element `btn`, before its line starts.
    virtual void BeginAt(rt::DisplayObject& btn) = 0;
    // The line from `start` (index s) has stopped on `btn` (index e != s).
    virtual void Join(rt::DisplayObject& start, int s, rt::DisplayObject& btn, int e) = 0;
    // Restart: the element as it was before any link.
    virtual void ClearRecord(rt::DisplayObject& btn) = 0;

    DrawLine drawLine;

  private:
    void OnPress(rt::DisplayObject& btn);
    void OnClick(rt::DisplayObject& btn);
    void OnRelease();
    void Step(rt::DisplayObject& btn);
    int IndexOf(const rt::DisplayObject& btn) const;
    int ElementUnderPointer() const;

    std::string btnName;
    rt::Clip* container = nullptr;
    std::vector<rt::DisplayObjectPtr> btns;
    int crtBtn = -1;
    ColourGate gate;  // open unless InstallGate shuts it
    // The press on an element already did the first click's steps, so the
    // click the runtime reports for the same press and release is not a second one.
    bool clickDoneByPress = false;
    ReleaseWatch releaseWatch;
    Listeners listeners;
};

}  // namespace tadpole
