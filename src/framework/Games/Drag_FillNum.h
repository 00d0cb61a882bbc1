#pragma once
#include <string>
#include <vector>

#include "framework/Games/PieceDrag.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Value.h"

namespace tadpole {

// Number cards: Drag_Fill's dragging and snapping for cards that carry a label
// in their `txt`; the check writes into each box's `txt` the label of the card
// covering the box's origin (the highest-numbered one) and compares the texts
// with the key (4 and "4" are the same; "" is an empty box). With isTransform a
// snapped card takes the box's whole transform and, dropped on nothing, takes
// back its start rotation and scale where it lies. Cards carry `pos` and, with isTransform,
// `trans`: [x, y, scaleX, scaleY, rotation] when Init ran.
class Drag_FillNum : public PieceDrag {
  public:
    void Init(const std::string& btnName, const std::string& areaName,
              std::vector<rt::Value> labels, std::vector<rt::Value> ans, rt::Clip* container,
              bool isTransform = false);
    // What Init looks up: the cards and boxes, and each one's text ("btn0/txt").
    static ElementNeeds elements(const std::string& btnName, std::size_t cards,
                                 const std::string& areaName, std::size_t boxes);
    // Cards back home (whole transform too with isTransform), boxes show their
    // start text again rather than numbers of cards that went home.
    void Restart();
    bool Check();
    // A key given here judges this check only; the stored key stays.
    bool Check(const std::vector<rt::Value>& key);
    const std::vector<rt::Value>& Ans() const { return ans; }
    bool IsTransform() const { return isTransform; }

  protected:
    void Dropped(rt::DisplayObject& card) override;

  private:
    bool Judge(const std::vector<rt::Value>& key, bool report);

    std::vector<rt::Value> ans;
    std::vector<std::string> labels;
    std::vector<std::string> startTexts;  // each box's txt when Init ran
    std::vector<std::shared_ptr<rt::TextField>> cardTexts, boxTexts;  // null where missing
    bool isTransform = false;
};

}  // namespace tadpole
