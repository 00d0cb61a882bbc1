/*
 * Holds the hot-spot explorations as data, one row per lesson set, and derives from each row the
 * elements it needs. Small helpers build steps, sounds and numbered runs of triggers, and makeRows
 * combines them into the table. The table is built on the first call of rows() and not changed
 * afterwards, so pointers handed out by find stay good. A row's elements() walks the same steps
 * the screen later runs, which keeps the declared needs in line with the behaviour.
 */
#include "Codes/explorations/HotSpotRows.h"

#include <functional>

namespace tadpole {

namespace {

using Step = HotSpotStep;
using K = HotSpotStep::Kind;
using Sound = HotSpotSound;

Step rewind(std::string t) { return {.kind = K::Rewind, .target = std::move(t)}; }
// Starts one frame past the place where rewind parks a clip, so a rewound clip moves at once.
Step playFrom2(std::string t) { return {.kind = K::PlayFrom, .target = std::move(t), .frame = 2}; }
Step playLabel(std::string t, std::string l) {
    return {.kind = K::PlayFromLabel, .target = std::move(t), .label = std::move(l)};
}
Step goTo(std::string t, int f) { return {.kind = K::GoTo, .target = std::move(t), .frame = f}; }
Step show(std::string t) { return {.kind = K::Show, .target = std::move(t)}; }
Step hide(std::string t) { return {.kind = K::Hide, .target = std::move(t)}; }

std::string num(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// prefix+first … prefix+last, each target as `step` makes it.
std::vector<Step> all(const std::string& prefix, int first, int last,
                      const std::function<Step(std::string)>& step) {
    std::vector<Step> out;
    // Both ends are included: all("b", 1, 3, hide) hides b1, b2 and b3. With last below first the
    // list is empty.
    for (int n = first; n <= last; ++n) out.push_back(step(num(prefix, n)));
    return out;
}

// Takes both lists by value, so the caller's own are untouched; the steps of a run before those of
// b.
std::vector<Step> plus(std::vector<Step> a, std::vector<Step> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Triggers prefix+first … prefix+last, each made by `spot` from its number.
std::vector<HotSpot> spots(const std::string& prefix, int first, int last,
                           const std::function<HotSpot(int)>& spot) {
    std::vector<HotSpot> out;
    for (int n = first; n <= last; ++n) {
        HotSpot s = spot(n);
        // Set after the call, so an element name given by `spot` itself would be overwritten.
        s.element = num(prefix, n);
        out.push_back(std::move(s));
    }
    return out;
}

const Sound sond{.kind = Sound::Kind::Sond};
Sound narration(int k) { return {.kind = Sound::Kind::Narration, .narration = k}; }
Sound sondAfter(Sound::Before before) { return {.kind = Sound::Kind::Sond, .before = before}; }

// The targets rewound, then target n played from frame 2: one animation at a time.
HotSpotRow oneAtATime(int set, const std::string& trigger, const std::string& target, int count,
                      Sound sound) {
    // With target "mc/b" and count 3, a click on trigger 2 rewinds mc/b1, mc/b2 and mc/b3, then
    // plays mc/b2 from frame 2. The play step must come last, or the rewind would stop the clip
    // just started. Restart silences nothing unless the caller changes the row.
    return {.set = set,
            .spots = spots(trigger, 1, count,
                           [&](int n) {
                               return HotSpot{.sound = sound,
                                              .steps = plus(all(target, 1, count, rewind),
                                                            {playFrom2(num(target, n))})};
                           }),
            .restart = all(target, 1, count, rewind),
            .holdsFirstFrame = true};
}

std::vector<HotSpotRow> makeRows() {
    using S = HotSpotRow::Silence;
    std::vector<HotSpotRow> rows;
    rows.push_back(oneAtATime(1, "a", "mc/b", 3, sond));
    // Triggers and clips count from 0 but narrations from 1: btnT3 plays narration 4 and starts
    // mc3. There are no restart steps, so a restart only silences the narration and leaves the
    // clips as they are.
    rows.push_back({.set = 2,
                    .spots = spots("btnT", 0, 4,
                                   [](int i) {
                                       return HotSpot{.sound = narration(i + 1),
                                                      .steps = {playFrom2(num("mc", i))}};
                                   }),
                    .restartSilences = S::Narration});
    rows.push_back({.set = 3,
                    .spots = {{.element = "btnT0", .steps = {playFrom2("mc")}}},
                    .restart = {rewind("mc")}});
    // Clicks only show, so pictures gather until a restart hides all five again.
    rows.push_back(
        {.set = 4,
         .spots = spots("a", 1, 5,
                        [](int n) { return HotSpot{.sound = sond, .steps = {show(num("b", n))}}; }),
         .setUp = all("b", 1, 5, hide),
         .restart = all("b", 1, 5, hide),
         .restartSilences = S::All,
         .holdsFirstFrame = true});
    // Frame 1 is the resting picture, hence the offset of 2: btnT0 goes to frame 2 and btnT1 to
    // frame 3.
    rows.push_back(
        {.set = 5,
         .spots = spots("btnT", 0, 1, [](int i) { return HotSpot{.steps = {goTo("mc", i + 2)}}; }),
         .setUp = {rewind("mc")},
         .restart = {rewind("mc")}});
    rows.push_back({.set = 6,
                    .spots = {{.element = "a1", .sound = narration(1)},
                              {.element = "a2", .sound = narration(2), .steps = {playFrom2("b2")}}},
                    .restart = {rewind("b2")},
                    .restartSilences = S::Narration});
    // All five triggers share narration 1 and differ only in the label they play from: btnT2 plays
    // mc from lb_2.
    rows.push_back({.set = 7,
                    .spots = spots("btnT", 0, 4,
                                   [](int i) {
                                       return HotSpot{.sound = narration(1),
                                                      .steps = {playLabel("mc", num("lb_", i))}};
                                   }),
                    .restart = {rewind("mc")}});
    // Each trigger shows its own picture and hides the other, so at most one of the two is seen;
    // at set-up and after a restart neither is.
    rows.push_back({.set = 8,
                    .spots = {{.element = "a1", .steps = {show("b1"), hide("b2")}},
                              {.element = "a2", .steps = {show("b2"), hide("b1")}}},
                    .setUp = {hide("b1"), hide("b2")},
                    .restart = {hide("b1"), hide("b2")},
                    .restartSilences = S::All,
                    .holdsFirstFrame = true});
    // A single trigger starts three clips, mc0 to mc2, with one click.
    rows.push_back({.set = 9,
                    .spots = {{.element = "btnT0",
                               .sound = narration(1),
                               .steps = all("mc", 0, 2, playFrom2)}},
                    .restart = all("mc", 0, 2, rewind),
                    .restartSilences = S::Narration});
    // Here triggers count from 1, so n + 1 gives frame 2 for a1 and frame 3 for a2, leaving frame
    // 1 to the rewind.
    rows.push_back({.set = 10,
                    .spots = spots("a", 1, 2,
                                   [](int n) {
                                       return HotSpot{.sound = sondAfter(Sound::Before::StopAll),
                                                      .steps = {goTo("mc", n + 1)}};
                                   }),
                    .restart = {rewind("mc")},
                    .holdsFirstFrame = true});
    rows.push_back(oneAtATime(11, "d", "b", 2, sondAfter(Sound::Before::StopPreviousSond)));
    rows.push_back(oneAtATime(12, "a", "b", 3, sond));
    // Unlike oneAtATime, a click does not rewind the other clips, so several may run together.
    rows.push_back(
        {.set = 13,
         .spots =
             spots("a", 1, 4,
                   [](int n) { return HotSpot{.sound = sond, .steps = {playFrom2(num("b", n))}}; }),
         .restart = all("b", 1, 4, rewind),
         .restartSilences = S::All,
         .holdsFirstFrame = true});
    // Both triggers drive the same clip zhi from different labels, so the later click takes it
    // over.
    rows.push_back({.set = 14,
                    .spots = spots("a", 1, 2,
                                   [](int n) {
                                       return HotSpot{
                                           .sound = sondAfter(Sound::Before::StopPreviousSond),
                                           .steps = {playLabel("zhi", num("f", n))}};
                                   }),
                    .restart = {rewind("zhi")},
                    .restartSilences = S::All,
                    .holdsFirstFrame = true});
    // For btnT3 this gives narration 4 and frame 5 of mc.
    rows.push_back({.set = 15,
                    .spots = spots("btnT", 0, 3,
                                   [](int i) {
                                       return HotSpot{.sound = narration(i + 1),
                                                      .steps = {goTo("mc", i + 2)}};
                                   }),
                    .setUp = {rewind("mc")},
                    .restart = {rewind("mc")},
                    .restartSilences = S::Narration});
    // The helper leaves restartSilences at None, so it is changed before the row is moved into the
    // table.
    HotSpotRow set16 = oneAtATime(16, "a", "b", 2, sond);
    set16.restartSilences = S::All;
    rows.push_back(std::move(set16));
    rows.push_back({.set = 20,
                    .spots = {{.element = "btn", .steps = {playFrom2("mc")}}},
                    .restart = {rewind("mc")}});
    return rows;
}

}  // namespace

ElementNeeds HotSpotRow::elements() const {
    ElementNeeds needs;
    auto step = [&](const HotSpotStep& s) {
        // Shown and hidden, any placed element will do; moved on, a clip.
        const bool shown = s.kind == K::Show || s.kind == K::Hide;
        // Only steps with a frame number ask for more than one frame: set 15's btnT3 needs 5
        // frames of mc. A label cannot be expressed here, so the screen looks for it in the placed
        // clip itself.
        const bool framed = s.kind == K::GoTo || s.kind == K::PlayFrom;
        needs.add(ElementNeed{.name = s.target,
                              .frames = framed ? s.frame : 1,
                              .kind = shown ? ElementKind::Any : ElementKind::Clip});
    };
    for (const auto& spot : spots) {
        needs.add(spot.element, ElementKind::Any);
        if (spot.sound.kind == HotSpotSound::Kind::Sond) needs.addSound("sond");
        for (const auto& s : spot.steps) step(s);
    }
    for (const auto& s : setUp) step(s);
    for (const auto& s : restart) step(s);
    return needs;
}

const std::vector<HotSpotRow>& HotSpotRows::rows() {
    // Built once and const, so references to its rows hold until the program ends.
    static const std::vector<HotSpotRow> table = makeRows();
    return table;
}

const HotSpotRow* HotSpotRows::find(int set) {
    // Sets 17, 18 and 19 have no row here and give null, so callers must test the result.
    for (const auto& r : rows())
        if (r.set == set) return &r;
    return nullptr;
}

}  // namespace tadpole
