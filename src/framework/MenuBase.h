#pragma once
#include <string>
#include <vector>

#include "framework/Base.h"
#include "framework/ElementNeeds.h"

namespace tadpole {

// Drives a lesson's menu movie: its four entries, the host area, the navigation
// requests of the screens, the goal and intro sounds, the logo requests.
// Lives exactly as long as the menu movie (retained by its root).
class MenuBase : public Base {
  public:
    // Create with std::make_shared: InitGame makes the menu movie's root
    // retain this controller. In a menu movie without its element container
    // the entries open nothing, but the goal, the intro and btnBack still
    // work, so the child is never stuck in a broken lesson.
    void InitGame(rt::Container* menuMovieRoot);
    // What the menu movie's root holds for it: the entries a1 ..., btnBack,
    // mubiao and `container` with the host area "container/host".
    static ElementNeeds elements();

  private:
    void LoadScreen(const std::string& path);
    // Loads into the host area that have not arrived yet.
    void CancelPendingScreens();
    rt::ContainerPtr host() const { return host_; }
    rt::Container* menuRoot() const { return root_; }

    rt::ClipPtr container;
    rt::ContainerPtr host_;
    // The menu movie's root, which owns this controller, so it outlives it.
    rt::Container* root_ = nullptr;
    static const std::vector<std::string>& paths();
    std::vector<rt::ClipPtr> btns;
};

}  // namespace tadpole
