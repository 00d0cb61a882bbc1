/*
 * Plays a screen's intro from a button and keeps the button's frame in step with the sound. The
 * click handler picks Play or Stop by the current frame, and Play starts a per-frame watch through
 * Follow. The button is held weakly, so every use after construction locks it first.
 */
#include "framework/NarrationToggle.h"

#include "framework/Base.h"
#include "runtime/events/Event.h"

namespace tadpole {

NarrationToggle::NarrationToggle(Base& screen, const rt::ClipPtr& button)
    : screen_(screen), button_(button) {
    click_ = button->addEventListener(rt::events::Click, [this](rt::Event&) {
        auto b = button_.lock();
        if (!b) return;
        if (b->currentFrame() == 1)
            Play();
        else
            Stop();
    });
}

NarrationToggle::~NarrationToggle() {
    if (auto b = button_.lock()) {
        b->removeEventListener(click_);
        b->removeEventListener(watch_);
    }
}

void NarrationToggle::Play() {
    auto b = button_.lock();
    if (!b) return;
    // A null channel counts as silence in the watch, which then puts the button back to frame 1.
    narration_ = screen_.PlayIntro(true);
    b->gotoAndStop(2);
    Follow();
}

void NarrationToggle::Stop() {
    Unfollow();
    narration_.reset();
    screen_.PlayIntro(false);
    if (auto b = button_.lock()) b->gotoAndStop(1);
}

// No playback reports being cut, so each frame looks whether the intro still
// plays; the watch lasts only while the button shows frame 2.
void NarrationToggle::Follow() {
    // An earlier watch is dropped first, so playing twice leaves one listener.
    Unfollow();
    auto b = button_.lock();
    if (!b) return;
    watch_ = b->addEventListener(rt::events::EnterFrame, [this](rt::Event&) {
        if (narration_ && narration_->playing()) return;
        Unfollow();
        narration_.reset();
        if (auto shown = button_.lock(); shown && shown->currentFrame() != 1) shown->gotoAndStop(1);
    });
}

void NarrationToggle::Unfollow() {
    if (auto b = button_.lock()) b->removeEventListener(watch_);
    watch_ = {};
}

}  // namespace tadpole
