/*
 * Makes a picker pulse until Stop and replays a screen's intro on request. Start remembers picker
 * and screen weakly, sets the first glow and adds a frame listener; Tick then advances the glow,
 * and Stop removes both. Remind works apart from the pulse and needs only the screen.
 */
#include "framework/Games/PickerPrompt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/Base.h"
#include "framework/Common.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

constexpr int kPeriod = 24;  // frames of one swell and fade: a second at 24 fps

// Faint at the start of a period, brightest halfway.
rt::Glow glowAt(int frame) {
    // Frame 0 gives alpha 0.35, frame 6 gives 0.675, frame 12 the full 1.0, and frame 24 wraps to
    // 0.35 without a jump.
    const double phase = static_cast<double>(frame % kPeriod) / kPeriod;
    const double swell = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase);
    return rt::Glow{
        .color = 0xFFC300, .alpha = 0.35 + 0.65 * swell, .blurX = 24, .blurY = 24, .strength = 2.5};
}

Base* screenBase(rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* base = dynamic_cast<Base*>(o)) return base;
    return nullptr;
}

}  // namespace

PickerPrompt::~PickerPrompt() { Stop(); }

void PickerPrompt::Start(const rt::DisplayObjectPtr& picker, rt::DisplayObject* screen) {
    // Clears a pulse of our own first, or the glow test below would take it for someone else's.
    Stop();
    picker_ = picker;
    screen_ = screen ? screen->weak_from_this() : std::weak_ptr<rt::DisplayObject>();
    if (!picker || picker->glow()) return;
    pulsing = true;
    frame = 0;
    picker->setGlow(glowAt(frame));
    listeners.add(picker, rt::events::EnterFrame, [this](rt::Event&) { Tick(); });
}

void PickerPrompt::Tick() {
    auto picker = picker_.lock();
    if (!pulsing || !picker) return;
    picker->setGlow(glowAt(++frame));
}

void PickerPrompt::Stop() {
    listeners.clear();
    // Without this test, a glow that Start had declined to replace would be wiped here.
    if (!pulsing) return;
    pulsing = false;
    if (auto picker = picker_.lock()) picker->setGlow(std::nullopt);
}

void PickerPrompt::Remind() const {
    auto screen = screen_.lock();
    Base* base = screenBase(screen.get());
    if (!base || base->crtLes.empty()) return;
    const std::string path =
        base->common.mainDir + Common::SoundFile(Common::sdIntroDir, base->crtLes, "Intro");
    const auto playing = rt::runtime().sound.playingByPath();
    if (std::find(playing.begin(), playing.end(), path) != playing.end()) return;
    base->SpeakIntro();
}

}  // namespace tadpole
