#pragma once
#include <string>
#include <vector>

#include "framework/Base.h"

namespace tadpole {

// Drives a lesson's menu movie: its four entries, the host area, the navigation
// requests of the screens, the goal and intro sounds, the logo requests.
// Lives exactly as long as the menu movie (retained by its root).
class MenuBase : public Base {
  public:
    // Create with std::make_shared: InitGame makes the menu movie's root (the
    // container's parent) retain this controller.
    void InitGame(const rt::ClipPtr& container);

  private:
    void LoadScreen(const std::string& path);
    rt::Container* menuRoot() const;

    rt::ClipPtr container;
    std::vector<std::string> paths = {"qingjing", "tanmi1", "game1", "baobao"};
    std::vector<rt::ClipPtr> btns;
};

}  // namespace tadpole
