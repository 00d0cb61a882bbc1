#pragma once
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/StartOnDisplay.h"
#include "runtime/loader/Loader.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

class Common;
class FoundElements;

// The home screen, root of the launcher movie: two pages of ten lesson
// buttons, the lesson container that holds the open lesson's menu, the logo,
// the intro and the exit button.
class Index : public rt::Clip {
  public:
    Index();

    static constexpr int crtVolume = 2;
    static constexpr int totalLes = 20;
    static constexpr bool isV1 = true;

    int currentPage() const { return crtPage; }
    // What the launcher movie holds for it: the lesson and page buttons (each
    // page button with its text `txt`), the page art `mcMenu` with a frame for
    // each page, `lesContainer`, and the optional decorations, exit button,
    // logo and intros.
    static ElementNeeds elements();

  protected:
    void constructed() override;

  private:
    void startUp();
    void InitControls(const FoundElements& found);
    void InitEvents();
    void ShowIntro();
    void GlowWhileHovered(rt::DisplayObject& button);
    void OnLessonClick(const std::string& buttonName);
    void LoadMenu(int lesson);
    void OnPageClick(const std::string& buttonName);
    void ShowMcs();
    void CloseLesson();
    void SetLogo(bool visible);

    Common& common;
    std::string lesDir;
    int halfCount = 0;
    std::vector<rt::ClipPtr> btnLes;
    std::vector<rt::ClipPtr> btnPages;
    std::vector<rt::DisplayObjectPtr> mcs;
    int crtPage = 0;
    rt::LoadingSlotPtr ldMenu;
    // The folder of the lesson clicked last (mainDir as that click set it).
    std::string menuDir;

    rt::ContainerPtr lesContainer;
    rt::ClipPtr mcMenu;
    rt::DisplayObjectPtr mcLogo, mcIntro1, mcIntro2;
    StartOnDisplay startUp_;
};

}  // namespace tadpole
