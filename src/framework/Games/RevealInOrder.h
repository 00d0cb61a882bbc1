#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/FoundElements.h"
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// What Click_GuoHe and Click_ShowPicV2 share: clickable elements (`btns`, each
// carrying its position as `index`) taken in a fixed order, and pieces of a
// picture drawn in advance (`mcs`) shown one by one. A click out of order is
// ignored; what a click in order does is each mechanic's own rule.
class RevealInOrder {
  public:
    RevealInOrder() = default;
    virtual ~RevealInOrder() = default;
    RevealInOrder(const RevealInOrder&) = delete;
    RevealInOrder& operator=(const RevealInOrder&) = delete;

    const std::vector<rt::DisplayObjectPtr>& Btns() const { return btns; }
    const std::vector<rt::DisplayObjectPtr>& Mcs() const { return mcs; }
    int CrtIndex() const { return crtIndex; }
    int BtnCount() const { return static_cast<int>(btns.size()); }

    // The clickable elements btnName + btnStartIndex ... and the pieces
    // lineName + lineStartIndex ...
    static ElementNeeds elements(const std::string& btnName, const std::string& lineName,
                                 int btnCount, int lineCount, int btnStartIndex,
                                 int lineStartIndex);

  protected:
    // Finds what `needs` declares (elements() and the mechanic's own); a
    // missing element stays null in its list (one trace line each). The found
    // elements are handed back for the mechanic's own lookups; none without a
    // container.
    std::optional<FoundElements> InitElements(const ElementNeeds& needs, const std::string& btnName,
                                              const std::string& lineName, int btnCount,
                                              int lineCount, int btnStartIndex, int lineStartIndex,
                                              rt::Clip* container);
    // crtIndex back to 0 and every piece hidden.
    void HidePieces();
    void ShowPiece(int i);
    int PieceCount() const { return static_cast<int>(mcs.size()); }
    // A click on the element that is next in order.
    virtual void OnNextClicked(rt::DisplayObject& btn) = 0;

    std::vector<rt::DisplayObjectPtr> btns;
    std::vector<rt::DisplayObjectPtr> mcs;
    int crtIndex = 0;
    rt::Clip* container = nullptr;
    Listeners listeners;

  private:
    void OnClick(rt::DisplayObject& btn);
};

}  // namespace tadpole
