// Every practice screen of the demo volume, played through the harness as a
// child would, driven by the movie's own key: played wrong it earns a fail,
// a restart puts every element back, played right it earns a cheer. The
// screens without a check show none.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Codes/lessons/LessonIndex.h"
#include "Codes/practice/PracticeScreen.h"
#include "DemoFixture.h"
#include "framework/CustomEvent.h"
#include "framework/Games/PickerPrompt.h"
#include "runtime/input/Stage.h"

namespace {

using Json = nlohmann::json;

std::string name(const std::string& prefix, std::size_t i) { return prefix + std::to_string(i); }

// Lesson N of the demo volume plays lesson set N.
class PracticeDemo : public DemoTest {
  protected:
    void open(int lesson) {
        if (lesson > 10) click("btnPage1");
        click(name("btn", static_cast<std::size_t>((lesson - 1) % 10)));
        ASSERT_TRUE(menuShown());
        click("a4");
        ASSERT_TRUE(settle([&] { return practice() != nullptr; }));
    }
    tadpole::PracticeScreen* practice() {
        return dynamic_cast<tadpole::PracticeScreen*>(screen().get());
    }
    const Json& params() { return screen()->movie()->data().params; }
    std::vector<int> ints(const char* field) { return params().at(field).get<std::vector<int>>(); }
    rt::ClipPtr clip(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Clip>(h.find(path));
    }
    // Looked up on the screen itself: the menu beneath may use the same names.
    rt::DisplayObjectPtr el(const std::string& n) { return screen()->childByName(n); }
    int frame(const std::string& n) {
        return std::dynamic_pointer_cast<rt::Clip>(el(n))->currentFrame();
    }
    rt::Point at(const std::string& n) { return {el(n)->x(), el(n)->y()}; }
    bool glows(const std::string& n) { return el(n)->glow().has_value(); }
    // Back to the menu: the screen's movie is unloaded at once.
    void leave() {
        auto shown = screen();
        click("btnReturn");
        ASSERT_TRUE(shown->movie()->unloaded());
    }
    std::size_t soundMark() { return h.runtime().sound.log().size(); }
    std::vector<std::string> soundsSince(std::size_t from) {
        const auto& l = h.runtime().sound.log();
        return {l.begin() + static_cast<long>(from), l.end()};
    }

    // A glow that marks a choice; the colour picker's pulse only draws the eye
    // until its first tap, so it is no part of the task.
    static bool chosenGlow(const rt::DisplayObject& o) {
        return o.glow() && o.glow()->color != tadpole::PickerPrompt::kGlowColour;
    }
    // What a restart must put back: every named element's place, look and frame.
    using Look = std::tuple<double, double, double, bool, int, bool>;
    std::map<std::string, Look> looks() {
        std::map<std::string, Look> all;
        for (const auto& c : screen()->children()) {
            // The drawing pen follows the pointer: where it is is not the task's state.
            if (c->name().empty() || c->name() == "mcPen") continue;
            auto clip = std::dynamic_pointer_cast<rt::Clip>(c);
            all[c->name()] = {c->x(),
                              c->y(),
                              c->scaleX(),
                              c->visible(),
                              clip ? clip->currentFrame() : 0,
                              c->tint().has_value() || chosenGlow(*c)};
        }
        return all;
    }
    void drag(const std::string& what, const std::string& to) {
        ASSERT_TRUE(h.drag(what, to)) << h.lastError();
    }
};

class Practice : public PracticeDemo, public ::testing::WithParamInterface<int> {
  protected:
    int set() const { return GetParam(); }

    // Plays the task by its key; `wrong` spoils it in one place.
    void play(bool wrong) {
        switch (set()) {
            case 1: {  // each bin's items; wrong: the last one left outside
                const auto k = params().at("answer").get<std::vector<std::vector<int>>>();
                for (std::size_t b = 0; b < k.size(); ++b)
                    for (std::size_t j = 0; j < k[b].size(); ++j)
                        if (!(wrong && b + 1 == k.size() && j + 1 == k[b].size()))
                            drag(name("a", static_cast<std::size_t>(k[b][j])), name("b", b + 1));
                break;
            }
            case 4:
            case 6: {  // as many items on each bin as its count; wrong: one short
                const auto k = ints("answer");
                std::size_t next = 1;
                for (std::size_t b = 0; b < k.size(); ++b)
                    for (int n = 0; n < k[b] - (wrong && b == 0 ? 1 : 0); ++n)
                        drag(name("a", next++), name("b", b + 1));
                break;
            }
            case 16:
            case 17:
            case 18: {  // each item onto a free target of its kind; wrong: the last one left out
                std::vector<bool> used(20, false);
                for (std::size_t n = 1; h.find(name("a", n)); ++n) {
                    if (wrong && !h.find(name("a", n + 1))) break;
                    const std::string kind = h.find(name("a", n))->className();
                    std::size_t t = 1;
                    while (used[t] || h.find(name("b", t))->className() != kind) ++t;
                    used[t] = true;
                    drag(name("a", n), name("b", t));
                }
                break;
            }
            case 14: {  // the right stones in order; wrong: the last one not reached
                for (std::size_t k = 1; k <= (wrong ? 8u : 9u); ++k) click(name("a", k));
                h.waitMs(600);
                break;
            }
            case 2: {  // pairs linked by clicks; wrong: the first two pairs crossed
                const auto k = ints("answer");
                std::vector<std::pair<std::size_t, std::size_t>> pairs;
                for (std::size_t i = 0; i < k.size(); ++i)
                    if (static_cast<std::size_t>(k[i]) > i) pairs.push_back({i, k[i]});
                if (wrong) std::swap(pairs[0].second, pairs[1].second);
                for (auto [a, b] : pairs) {
                    click(name("btn", a));
                    click(name("btn", b));
                }
                break;
            }
            case 3: {  // as many pictures in each region as its count; wrong: one short
                const auto k = ints("answer");
                std::size_t next = 0;
                for (std::size_t r = 0; r < k.size(); ++r)
                    for (int n = 0; n < k[r] - (wrong && r == 0 ? 1 : 0); ++n)
                        drag(name("btn", next++), name("area", r));
                break;
            }
            case 5:
            case 19: {  // each slot's piece; wrong: the first two swapped
                auto k = ints("answer");
                if (wrong) std::swap(k[0], k[1]);
                for (std::size_t s = 0; s < k.size(); ++s) drag(name("btn", k[s]), name("area", s));
                // The decoy may lie on a slot too, as long as the slot's piece is there.
                if (set() == 5 && !wrong) drag("btn1", "area0");
                break;
            }
            case 7:
            case 8: {  // the card with each box's label; wrong: the next card
                const auto labels = params().at("labels").get<std::vector<std::string>>();
                const auto k = params().at("answer").get<std::vector<std::string>>();
                for (std::size_t b = 0; b < k.size(); ++b) {
                    std::size_t c = 0;
                    while (labels[c] != k[b]) ++c;
                    if (wrong && b == 0) c = (c + 1) % labels.size();
                    drag(name("btn", c), name("area", b));
                }
                break;
            }
            case 9: {  // the gate, then every picture to flip; wrong: one more
                const auto k = ints("answer");
                click("color0");
                bool extra = wrong;
                for (std::size_t i = 0; i < k.size(); ++i)
                    if (k[i] == 1 || (extra && k[i] == 2)) {
                        extra = extra && k[i] == 1;
                        click(name("btn", i));
                    }
                break;
            }
            case 10: {  // a piece on each demanding slot; wrong: the last one on a free slot
                const auto k = params().at("answer").get<std::vector<std::vector<int>>>();
                std::vector<std::size_t> demanding, free;
                for (std::size_t s = 0; s < k.size(); ++s)
                    (k[s].empty() ? free : demanding).push_back(s);
                for (std::size_t p = 0; p < demanding.size(); ++p) {
                    const bool spoil = wrong && p + 1 == demanding.size();
                    drag(name("btn", p), name("area", spoil ? free[0] : demanding[p]));
                }
                break;
            }
            case 11:
            case 15: {  // the pen dipped for each region's "dui" frame; wrong: the first left white
                click("pen");
                for (std::size_t n = 1; h.find(name("b", n)); ++n) {
                    auto region = std::dynamic_pointer_cast<rt::Clip>(h.find(name("b", n)));
                    const int right = set() == 11 ? region->frameOfLabel("dui") : 2;
                    if (!(wrong && n == 1)) click(name("a", static_cast<std::size_t>(right)));
                    click(name("b", n));
                }
                click("kuang");
                break;
            }
            case 12: {  // each picture into its area; wrong: the first into the next area
                const auto k = ints("answer");
                for (std::size_t i = 0; i < k.size(); ++i) {
                    const int area = wrong && i == 0 ? (k[i] + 1) % 3 : k[i];
                    drag(name("btn", i), name("area", static_cast<std::size_t>(area)));
                }
                break;
            }
            case 13:  // free drawing: a stroke across the board
                ASSERT_TRUE(h.drag("mcBoard", rt::Point{700, 400})) << h.lastError();
                break;
            case 20: {  // each element its colour; wrong: the first in the next colour
                const auto k = ints("answer");
                for (std::size_t i = 0; i < k.size(); ++i) {
                    const int colour = wrong && i == 0 ? (k[i] + 1) % 3 : k[i];
                    click(name("btnC", static_cast<std::size_t>(colour)));
                    click(name("btnA", i));
                }
                break;
            }
            default:
                FAIL() << "no way to play lesson set " << set();
        }
    }
};

TEST_P(Practice, WrongFailsRestartPutsBackRightCheers) {
    open(set());
    ASSERT_TRUE(practice()->playable());
    const auto start = looks();
    // Set 13's drawing board has a btnCheck without behaviour; set 15 has none.
    const bool judged = tadpole::LessonIndex::buttons(set(), "baobao").check;
    play(true);
    if (judged) {
        EXPECT_FALSE(checkAndWatch());
    }
    click("btnRestart");
    h.waitFrames(1);
    EXPECT_EQ(looks(), start);
    play(false);
    if (judged) {
        EXPECT_TRUE(checkAndWatch());
        EXPECT_TRUE(checkAndWatch()) << "a second check on the same task judges alike";
    } else {
        if (h.find("btnCheck")) click("btnCheck");
        h.waitFrames(2);
        EXPECT_FALSE(feedback());
    }
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_EQ(line.find("baobao.movie: "), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Sets, Practice,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                           17, 18, 19, 20),
                         [](const auto& param) { return "set" + std::to_string(param.param); });

}  // namespace

namespace {

using PracticeRules = PracticeDemo;

// An item dropped where two bins meet goes into the first bin only, so the
// task can still be won.
TEST_F(PracticeRules, BinsTakeAnItemIntoTheFirstBinItTouches) {
    open(1);
    auto b1 = el("b1"), b2 = el("b2");
    const rt::Rect first = b1->stageBounds();
    b2->setPosition(first.x + first.width - 20, b2->y());
    const auto k = params().at("answer").get<std::vector<std::vector<int>>>();
    const rt::Point seam{first.x + first.width - 10, first.y + first.height / 2};
    for (std::size_t b = 0; b < k.size(); ++b)
        for (std::size_t j = 0; j < k[b].size(); ++j) {
            const std::string item = name("a", static_cast<std::size_t>(k[b][j]));
            if (b == 0 && j == 0)
                ASSERT_TRUE(h.drag(item, seam)) << h.lastError();
            else
                drag(item, name("b", b + 1));
            EXPECT_FALSE(h.find(item)->visible()) << item;
        }
    EXPECT_TRUE(checkAndWatch());
}

TEST_F(PracticeRules, ShrunkItemsAndTheirScaleComeBackOnRestart) {
    open(4);
    const rt::Point before = at("a1");
    click("a1");  // a press and release without moving
    EXPECT_DOUBLE_EQ(el("a1")->scaleX(), 0.4);
    EXPECT_EQ(at("a1").x, before.x);
    click("btnRestart");
    EXPECT_DOUBLE_EQ(el("a1")->scaleX(), 1);
}

TEST_F(PracticeRules, OnlyHowManyItemsLieInTheBinCounts) {
    open(6);
    drag("a1", "b1");
    drag("a2", "b1");
    EXPECT_TRUE(checkAndWatch());
    ASSERT_TRUE(h.drag("a2", rt::Point{200, 250})) << h.lastError();
    drag("a3", "b1");
    EXPECT_TRUE(checkAndWatch());
    drag("a2", "b1");
    EXPECT_FALSE(checkAndWatch());
}

// Targets moved close together in the picture: what each arrangement earns.
TEST_F(PracticeRules, ShapesOnTargetsOfAnotherKindOrCountedTwiceFail) {
    open(18);
    // b3 (a cup's place) right beside b1 (another cup's): a cup dropped on b1
    // snaps on to b3 and lies across both.
    el("b3")->setPosition(el("b1")->x() + 30, el("b1")->y());
    std::vector<bool> used(10, false);
    used[1] = used[3] = true;
    drag("a2", "b1");  // a cup
    EXPECT_EQ(at("a2").x, el("b3")->x()) << "snapped on to the later target";
    bool cupLeft = false;
    for (std::size_t n = 1; n <= 9; ++n) {
        if (n == 2) continue;
        const std::string kind = h.find(name("a", n))->className();
        if (kind == "mc1" && !cupLeft) {  // one cup never moved
            cupLeft = true;
            continue;
        }
        std::size_t t = 1;
        while (t <= 9 && (used[t] || h.find(name("b", t))->className() != kind)) ++t;
        ASSERT_LE(t, 9u);
        used[t] = true;
        drag(name("a", n), name("b", t));
    }
    EXPECT_FALSE(checkAndWatch())
        << "one cup across two places does not make up for the missing one";
}

TEST_F(PracticeRules, ShapeReachingIntoAnotherKindsTargetFails) {
    open(16);
    // Two places of different kinds close enough for a picture to reach into both.
    el("b2")->setPosition(el("b1")->x() + 100, el("b1")->y());
    for (std::size_t n = 1; n <= 5; ++n) {
        std::size_t t = 1;
        while (h.find(name("b", t))->className() != h.find(name("a", n))->className()) ++t;
        drag(name("a", n), name("b", t));
    }
    EXPECT_FALSE(checkAndWatch());
    EXPECT_EQ(el("b1")->alpha(), 0) << "the targets are never seen";
}

// Set 18 judges by the target's point: an item that draws nothing (an empty
// box at the window's corner) holds no point, not even a target's there.
TEST_F(PracticeRules, AnItemThatDrawsNothingMatchesNoTarget) {
    open(18);
    std::vector<bool> used(10, false);
    for (std::size_t n = 1; n <= 9; ++n) {
        const std::string kind = h.find(name("a", n))->className();
        std::size_t t = 1;
        while (t <= 9 && (used[t] || h.find(name("b", t))->className() != kind)) ++t;
        ASSERT_LE(t, 9u);
        used[t] = true;
        if (n > 1) {
            drag(name("a", n), name("b", t));
            continue;
        }
        auto item = std::dynamic_pointer_cast<rt::Container>(el("a1"));
        ASSERT_TRUE(item);
        for (const auto& c : item->children()) c->setVisible(false);
        auto target = el(name("b", t));
        const rt::Point corner = target->parent()->globalToLocal({0, 0});
        target->setPosition(corner.x, corner.y);
    }
    EXPECT_FALSE(checkAndWatch()) << "a1 draws nothing and lies on no target";
}

TEST_F(PracticeRules, SteppingStonesOpenStepByStepAndGlowOnce) {
    open(14);
    const rt::Point home = at("mc");
    click("b2");  // step 2 is not open yet
    EXPECT_FALSE(glows("b2"));
    click("b1");
    EXPECT_TRUE(glows("b1"));
    click("b1");  // a second click does nothing, the glow stays
    EXPECT_TRUE(glows("b1"));
    click("a1");
    EXPECT_EQ(at("mc"), at("a1"));
    EXPECT_TRUE(glows("a1"));
    EXPECT_FALSE(glows("b1"));
    click("c1");  // earlier stones never clicked still answer, once
    EXPECT_TRUE(glows("c1"));
    click("a1");
    EXPECT_TRUE(glows("c1")) << "a right stone answers once";
    for (std::size_t k = 2; k <= 9; ++k) click(name("a", k));
    EXPECT_FALSE(checkAndWatch()) << "judged before the half second is over";
    EXPECT_EQ(frame("huaban"), 2);
    EXPECT_FALSE(el("mc")->visible());
    EXPECT_TRUE(checkAndWatch());
    // A restart in the half second cancels the finish.
    click("btnRestart");
    for (std::size_t k = 1; k <= 9; ++k) click(name("a", k));
    click("btnRestart");
    h.waitMs(700);
    EXPECT_EQ(frame("huaban"), 1);
    EXPECT_TRUE(el("mc")->visible());
    EXPECT_EQ(at("mc"), home);
    for (const char* stone : {"a1", "a9", "b1"}) EXPECT_FALSE(glows(stone)) << stone;
    click("a2");
    EXPECT_FALSE(glows("a2")) << "only step 1 answers after a restart";
}

// Leaving the screen in the half second: nothing of it runs afterwards.
TEST_F(PracticeRules, SteppingStoneFinishDiesWithTheScreen) {
    open(14);
    std::weak_ptr<rt::Clip> endPicture = clip("huaban");
    for (std::size_t k = 1; k <= 9; ++k) click(name("a", k));
    leave();
    h.waitMs(700);
    EXPECT_TRUE(endPicture.expired() || endPicture.lock()->currentFrame() == 1);
}

TEST_F(PracticeRules, PenPaintsOnlyWhenHeldAndLoaded) {
    open(11);
    bool pointerShown = true;
    h.runtime().stage->addEventListener(tadpole::CustomEvent::HideMouse,
                                        [&](rt::Event&) { pointerShown = false; });
    h.runtime().stage->addEventListener(tadpole::CustomEvent::ShowMouse,
                                        [&](rt::Event&) { pointerShown = true; });
    const rt::Point home = at("pen");
    click("a2");
    click("b1");  // the pen lies at home: nothing happens
    EXPECT_EQ(frame("b1"), 1);
    EXPECT_EQ(frame("pen"), 1);
    click("pen");
    EXPECT_FALSE(pointerShown) << "the pen stands in for the pointer";
    EXPECT_FALSE(el("pen")->mouseEnabled()) << "clicks reach what lies beneath the pen";
    click("b1");  // no pot chosen yet
    EXPECT_EQ(frame("b1"), 1);
    click("a2");
    EXPECT_EQ(frame("pen"), 2);
    click("kuang");
    EXPECT_EQ(at("pen"), home);
    EXPECT_TRUE(pointerShown);
    click("pen");  // picked up again, it keeps its colour
    click("b1");
    EXPECT_EQ(frame("b1"), 2);
    click("btnRestart");
    EXPECT_EQ(frame("b1"), 1);
    EXPECT_EQ(frame("pen"), 1);
    EXPECT_EQ(at("pen"), home);
    EXPECT_TRUE(pointerShown);
    click("pen");  // a pen that looks empty does not paint
    click("b2");
    EXPECT_EQ(frame("b2"), 1);
}

TEST_F(PracticeRules, IntroButtonSpeaksOrOnlySilences) {
    struct Case {
        int lesson;
        bool speaks;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.lesson);
        if (c.lesson == 1) {
            leave();
            click("btnBack");
            h.waitMs(300);
        }
        open(c.lesson);
        const std::string intro =
            "play Volume2/lession" + std::to_string(c.lesson) + "/Sounds/Baobao_Intro.mp3";
        const auto mark = soundMark();
        click("btnIntro");
        const auto sounds = soundsSince(mark);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), intro), c.speaks ? 1 : 0);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stopall"), c.speaks ? 0 : 1);
        EXPECT_EQ(frame("btnIntro"), 2);
        click("btnIntro");
        EXPECT_EQ(frame("btnIntro"), 1);
    }
}

// The pictures start on frame 2; once the gate was opened they flip to 1, and
// after a restart they still do without a new click on the gate.
TEST_F(PracticeRules, ReversedTogglesKeepTheGateOpenAfterRestart) {
    open(9);
    EXPECT_EQ(frame("btn0"), 2);
    click("btn0");
    EXPECT_EQ(frame("btn0"), 2);
    click("color0");
    click("btn0");
    EXPECT_EQ(frame("btn0"), 1);
    click("btnRestart");
    EXPECT_EQ(frame("btn0"), 2);
    click("btn0");
    EXPECT_EQ(frame("btn0"), 1);
}

}  // namespace
