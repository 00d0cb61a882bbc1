/*
 * Draws the eye to a button: `Start` adds a glow and a frame listener that makes it hop, `Rest`
 * ends the hopping but leaves the glow, and `Stop` removes both.
 */
#include "framework/Beckon.h"

#include <cmath>
#include <numbers>

#include "runtime/events/Event.h"

namespace tadpole {

void Beckon::Start(const rt::DisplayObjectPtr& button) {
    // Comes first so that a button still in mid-hop is put back before its height is read as the
    // resting one.
    Stop();
    if (!button) return;
    button_ = button;
    restY_ = button->y();
    frame_ = 0;
    button->setGlow(rt::Glow{0xFFC300, 1, 24, 24, 3, 2, false, false});
    hop_ = button->addEventListener(rt::events::EnterFrame, [this](rt::Event&) {
        auto b = button_.lock();
        if (!b) return;
        if (++frame_ >= hopFrames * hops) return Rest();
        const double phase = static_cast<double>(frame_ % hopFrames) / hopFrames;
        b->setY(restY_ - hopHeight * std::sin(std::numbers::pi * phase));
    });
}

void Beckon::Rest() {
    auto b = button_.lock();
    if (!b) return;
    b->removeEventListener(hop_);
    hop_ = {};
    b->setY(restY_);
}

void Beckon::Stop() {
    auto b = button_.lock();
    if (!b) return;
    Rest();
    b->setGlow(std::nullopt);
    button_.reset();
}

}  // namespace tadpole
