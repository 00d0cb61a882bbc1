#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Games/DrawLine.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Pair linking: click one element, then another, and a red line joins them.
// Each element carries `index`, `link` (partner index or null) and `line` (the
// joining line or null). An element missing from the content stays null in the
// list and fails its key entry unless that entry is negative.
class Link_Single {
  public:
    Link_Single() = default;
    ~Link_Single();
    Link_Single(const Link_Single&) = delete;
    Link_Single& operator=(const Link_Single&) = delete;

    void Init(const std::string& btnName, std::vector<int> ansArray, rt::Clip* container);
    void InitState();
    bool Check() const;
    void UnableGame();

    int CrtBtn() const { return crtBtn; }
    const DrawLine& Lines() const { return drawLine; }

  private:
    void OnClick(rt::DisplayObject& btn);

    std::string btnName;
    std::vector<int> ansArray;
    rt::Clip* container = nullptr;
    std::vector<rt::DisplayObjectPtr> btns;
    int crtBtn = -1;
    DrawLine drawLine;
    std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerToken>> listeners;
};

}  // namespace tadpole
