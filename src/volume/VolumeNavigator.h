#pragma once
#include <string>
#include <vector>

#include "runtime/host/Harness.h"
#include "runtime/loader/Loader.h"

namespace tadpole {

// Where the child is in the volume, and the next button on the way to another
// screen, through the real navigation only: the home screen's page and lesson
// buttons, the menu's entries and btnBack, a screen's btnNext, btnPrev and
// btnReturn. Screens are named by movie path, as volumeScreens() lists them.
class VolumeNavigator {
  public:
    VolumeNavigator(rt::Harness& harness, std::string launcher);

    // The screen shown: the activity screen in the open menu's host area, else
    // the open menu, else the home screen.
    std::string shown() const;
    // The host area of the open menu (null when no menu is open) and the
    // screens that have arrived in it.
    rt::ContainerPtr hostArea() const;
    std::vector<rt::ClipPtr> screensInHost() const;
    // The buttons of the screen shown that must always answer: a screen's
    // standard buttons, the menu's entries and btnBack, the home screen's
    // lesson and page buttons.
    std::vector<rt::DisplayObjectPtr> standardButtons() const;
    // The element to click next on the way to `target`; null when it is shown.
    rt::DisplayObjectPtr nextStep(const std::string& target) const;

  private:
    rt::ClipPtr homeRoot() const;
    rt::LoadingSlotPtr menuSlot() const;
    rt::ClipPtr activity() const;

    rt::Harness& h_;
    std::string launcher_;
};

}  // namespace tadpole
