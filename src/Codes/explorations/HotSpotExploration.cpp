/*
 * Turns one row of data into a playable exploration. InitGame checks the row against the movie,
 * runs the set-up steps and gives each trigger a click listener; a click then plays its sound and
 * runs its steps in row order. Set-up, clicks and restart all move clips through Run, which finds
 * its target afresh. CheckContent has to come before the first click, since it fills the sound
 * path PlaySound depends on.
 */
#include "Codes/explorations/HotSpotExploration.h"

#include <set>

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

constexpr const char* kSond = "sond";

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

// The row is kept by reference, and the click listeners refer to spots inside it, so it must
// outlive the screen. Rows from HotSpotRows do, as they live in a static table.
HotSpotExploration::HotSpotExploration(const HotSpotRow& r)
    : ExplorationScreen(LessonIndex::buttons(r.set, "tanmi1")), row(r), declared(r.elements()) {}

rt::DisplayObjectPtr HotSpotExploration::Target(const std::string& path) const {
    return currentElement(*this, declared, path);
}

void HotSpotExploration::CheckContent() {
    // Sets, so that a clip used by many steps is named once in the trace.
    std::set<std::string> missing, labels;
    auto look = [&](const HotSpotStep& s) {
        auto t = Target(s.target);
        if (!t) {
            missing.insert(s.target);
        } else if (s.kind == HotSpotStep::Kind::PlayFromLabel) {
            auto clip = std::dynamic_pointer_cast<rt::Clip>(t);
            // Frames count from 1, so 0 means the clip has no such label. A target that is no clip
            // cannot hold a label and is listed here too.
            if (!clip || clip->frameOfLabel(s.label) == 0) labels.insert(s.target + " " + s.label);
        }
    };
    for (const auto& spot : row.spots) {
        if (!Target(spot.element)) missing.insert(spot.element);
        for (const auto& s : spot.steps) look(s);
    }
    for (const auto& s : row.setUp) look(s);
    for (const auto& s : row.restart) look(s);
    if (!missing.empty()) contentProblem(*this, "missing elements " + joined(missing));
    if (!labels.empty())
        contentProblem(*this, "missing frame labels " + joined(labels) + "; those clips stay put");
    // The row declares sond where a spot plays it.
    if (!declared.sounds().empty() && movie()) {
        sondPath = FoundElements(*this, declared).sound(kSond);
        if (sondPath.empty()) contentProblem(*this, std::string("missing sound ") + kSond);
    }
}

void HotSpotExploration::InitGame() {
    if (row.holdsFirstFrame) {
        stop();
        if (currentFrame() != 1) gotoAndStop(1);
    }
    CheckContent();
    for (const auto& s : row.setUp) Run(s);
    for (const auto& spot : row.spots)
        listeners.add(Target(spot.element), rt::events::Click,
                      [this, &spot](rt::Event&) { Click(spot); });
}

void HotSpotExploration::Click(const HotSpot& spot) {
    PlaySound(spot.sound);
    for (const auto& s : spot.steps) Run(s);
}

void HotSpotExploration::PlaySound(const HotSpotSound& sound) {
    using Kind = HotSpotSound::Kind;
    if (sound.kind == Kind::None) return;
    if (sound.before == HotSpotSound::Before::StopAll) rt::runtime().sound.stopAll();
    // Stops only the channel this screen started last; other sounds play on.
    if (sound.before == HotSpotSound::Before::StopPreviousSond && lastSond) lastSond->stop();
    if (sound.kind == Kind::Narration) {
        // Returns before lastSond is touched, so a later StopPreviousSond still reaches the sond
        // started before the narration.
        common.PlayGameSd(true, Common::lbTanMi1, sound.narration);
        return;
    }
    auto m = movie();
    // The path stays empty when CheckContent found no sond; the click's steps still run.
    if (sondPath.empty() || !m) return;
    lastSond = rt::runtime().sound.play(sondPath, m->folder(), m->id());
}

void HotSpotExploration::Run(const HotSpotStep& s) {
    auto target = Target(s.target);
    if (!target) return;  // named once at set-up
    using K = HotSpotStep::Kind;
    if (s.kind == K::Show || s.kind == K::Hide) {
        target->setVisible(s.kind == K::Show);
        return;
    }
    auto clip = std::dynamic_pointer_cast<rt::Clip>(target);
    if (!clip) return;
    switch (s.kind) {
        case K::Rewind:
            clip->gotoAndStop(1);
            break;
        case K::PlayFrom:
            clip->gotoAndPlay(s.frame);
            break;
        case K::PlayFromLabel:
            // Asks again because the clip may be a newly placed one; without the label it stays
            // where it is.
            if (clip->frameOfLabel(s.label) != 0) clip->gotoAndPlay(s.label);
            break;
        case K::GoTo:
            clip->gotoAndStop(s.frame);
            break;
        default:
            break;
    }
}

void HotSpotExploration::Restart() {
    using S = HotSpotRow::Silence;
    if (row.restartSilences == S::All) rt::runtime().sound.stopAll();
    if (row.restartSilences == S::Narration) common.PlayGameSd(false);
    for (const auto& s : row.restart) Run(s);
}

}  // namespace tadpole
