#pragma once
#include "runtime/access/AccessGuide.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

// What the lesson screens tell the access modes: their standard buttons (the
// menu's and the home screen's too) come after the task's elements; a piece
// picked up on a game screen goes to the other elements its mechanic's row
// declares (its slots, areas or boxes); the drawing board's mcBoard is drawn
// on; the home screen's exit button quits.
class LessonAccessGuide : public rt::AccessGuide {
  public:
    bool screenButton(const rt::DisplayObject& target) const override;
    std::vector<rt::DisplayObjectPtr> dropPlaces(const rt::DisplayObject& held) const override;
    rt::Rect sceneOf(const rt::DisplayObject& held) const override;
    std::vector<rt::DisplayObjectPtr> surfaces(rt::Stage& stage) const override;
    bool quits(const rt::DisplayObject& target) const override;
};

// Gives the runtime's access modes the lesson screens' guide.
void guideAccess(rt::Runtime& rt);

// What the app prepares on the stage before the launcher loads: the pointer
// announcements followed and the access guide given.
void prepareStage(rt::Runtime& rt);

}  // namespace tadpole
