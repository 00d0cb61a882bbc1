// The access modes on a small stage: which elements are targets and in what
// order, how the highlight moves in each mode, what a selection sends to the
// pointer (a click, a piece carried to a place, a stroke), and the lock.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "../support/TempContent.h"
#include "core_fixtures.h"
#include "runtime/access/Access.h"
#include "runtime/audio/Audio.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

// stage 400x300
//  ├─ a        (20,20)   40x40, clicked                      row 1
//  ├─ b        (120,25)  40x40, clicked                      row 1
//  ├─ under    (220,20)  40x40, clicked, covered by cover    -
//  ├─ cover    (220,20)  40x40, nothing listens              -
//  ├─ c        (20,120)  40x40, clicked                      row 2
//  ├─ quiet    (120,120) 40x40, nothing listens              -
//  ├─ hidden   (220,120) 40x40, clicked, invisible           -
//  ├─ piece    (20,220)  40x40, a press starts dragging it   row 3
//  ├─ slot     (220,200) 60x60, nothing listens: the piece's place
//  ├─ board    (300,100) 80x80, nothing listens: a surface drawn on    row 2
//  └─ btnDone  (320,250) 40x40, clicked: a screen button, scanned last
class Guide : public rt::AccessGuide {
  public:
    rt::DisplayObjectPtr slot, board;
    bool screenButton(const rt::DisplayObject& t) const override { return t.name() == "btnDone"; }
    // Only the piece has anywhere to go. The carrying test expects this list first and then a
    // "(put back)" target that the guide does not supply.
    std::vector<rt::DisplayObjectPtr> dropPlaces(const rt::DisplayObject& held) const override {
        if (held.name() == "piece") return {slot};
        return {};
    }
    // Empty unless a test sets withBoard, so the board stays out of the target lists of the other
    // tests. Nothing listens on the board, so this list is its only way in.
    std::vector<rt::DisplayObjectPtr> surfaces(rt::Stage&) const override {
        return withBoard ? std::vector<rt::DisplayObjectPtr>{board}
                         : std::vector<rt::DisplayObjectPtr>{};
    }
    bool quits(const rt::DisplayObject& t) const override { return t.name() == "btnDone"; }
    bool withBoard = false;
};

// Builds the stage drawn above afresh for each test and drives it through an Access from start().
// What the content hears ends up in log as text, so a test can check both the order of events and
// their stage coordinates.
class AccessTest : public ::testing::Test {
  protected:
    // Must stay above stage: members are initialised in declaration order, and the reference below
    // is bound to the stage this one owns.
    World world;
    rt::Stage& stage = *world.stage;
    std::shared_ptr<Guide> guide = std::make_shared<Guide>();
    Strings log;
    std::map<std::string, rt::ClipPtr> all;

    // Puts a square clip on top of everything added before it. Its origin is its top left corner,
    // so the middle lies at x + size / 2, y + size / 2: b at (120,25) has its middle at (140,45),
    // which is where a click on it is expected.
    rt::ClipPtr add(const std::string& name, double x, double y, double size = 40) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(name);
        c->setPosition(x, y);
        c->addChild(square(size, size));
        stage.addChild(c);
        all[name] = c;
        return c;
    }
    // Needs add(name) first: all[name] on an unknown name would insert a null pointer, which is
    // then dereferenced. The coordinates are cut to whole numbers, so the log can be compared as
    // plain strings.
    void clicked(const std::string& name) {
        all[name]->addEventListener(rt::events::Click, [this, name](rt::Event& e) {
            log.push_back("click " + name + " " + std::to_string(int(e.stageX)) + "," +
                          std::to_string(int(e.stageY)));
        });
    }

    // The order of the add calls is the stacking order. cover has to come after under to lie on
    // top of it and keep the pointer from reaching it.
    void SetUp() override {
        add("a", 20, 20);
        add("b", 120, 25);
        add("under", 220, 20);
        add("cover", 220, 20);
        add("c", 20, 120);
        add("quiet", 120, 120);
        add("hidden", 220, 120)->setVisible(false);
        add("piece", 20, 220);
        guide->slot = add("slot", 220, 200, 60);
        guide->board = add("board", 300, 100, 80);
        add("btnDone", 320, 250);
        for (const char* n : {"a", "b", "under", "c", "hidden", "btnDone"}) clicked(n);
        // A raw pointer, because the listener is stored on the piece itself: capturing a shared
        // pointer there would make the clip own itself and never be freed. shared_from_this()
        // gives startDrag an owning pointer when the press comes.
        rt::DisplayObject* piece = all["piece"].get();
        piece->addEventListener(rt::events::Press, [this, piece](rt::Event&) {
            stage.startDrag(piece->shared_from_this());
        });
        // Listens on the stage, so it hears a release wherever it lands. It ends a drag if there
        // is one and logs in either case, which is why a plain click shows up in the log as a
        // release followed by a click.
        stage.addEventListener(rt::events::Release, [this](rt::Event& e) {
            if (stage.dragged()) stage.stopDrag();
            log.push_back("release " + std::to_string(int(e.stageX)) + "," +
                          std::to_string(int(e.stageY)));
        });
    }

    // The clock steps in the tests rest on these two times: 500 ms for a scan step and 600 ms for
    // a dwell. The guide is set before the Access is handed out, so a test can read targets and
    // highlight straight away.
    std::unique_ptr<rt::Access> start(rt::AccessMode mode, bool lock = false) {
        rt::PlayerSettings s;
        s.access = mode;
        s.lock = lock;
        s.scanMs = 500;
        s.dwellMs = 600;
        auto a = std::make_unique<rt::Access>(world.runtime, s);
        a->setGuide(guide);
        return a;
    }
    // Targets in scanning order. One without an object has no name to give, so it appears as "(put
    // back)" or, for any other kind, as "(cell)".
    static Strings names(const rt::Access& a) {
        Strings out;
        for (const auto& t : a.scan().targets())
            out.push_back(t.object                              ? t.object->name()
                          : t.kind == rt::Target::Kind::PutBack ? "(put back)"
                                                                : "(cell)");
        return out;
    }
    // Empty both when there is no current target and when the current one has no object, as with
    // "(put back)".
    static std::string highlighted(const rt::Access& a) {
        const rt::Target* t = a.scan().current();
        return t && t->object ? t->object->name() : "";
    }
};

// under is covered, hidden is invisible, and cover, quiet and slot have no listener, so five are
// left. With the board on, c still comes before it although the board's top is higher (100 against
// 120): the two share a row, and within a row the smaller x goes first.
TEST_F(AccessTest, TargetsAreTheListenedElementsThePointerReachesInReadingOrder) {
    auto a = start(rt::AccessMode::TwoSwitches);
    EXPECT_EQ(names(*a), (Strings{"a", "b", "c", "piece", "btnDone"}));
    guide->withBoard = true;
    // The flag changes only the guide's answer and nothing on the stage, so the Access is told to
    // gather its targets again.
    a->refresh();
    EXPECT_EQ(names(*a), (Strings{"a", "b", "c", "board", "piece", "btnDone"}));
}

TEST_F(AccessTest, WithNoModeKeysDoNothingButF11AndCtrlQ) {
    // Counted before the Access exists, so that anything it added to the stage on being made would
    // show up in the comparison below.
    const int children = stage.numChildren();
    auto a = start(rt::AccessMode::Off);
    for (const char* k : {"Space", "Return", "Right", "Left", "Down", "a"})
        EXPECT_EQ(a->key(k, true), rt::Access::HostAction::None) << k;
    EXPECT_EQ(a->key("F11", true), rt::Access::HostAction::ToggleFullScreen);
    EXPECT_EQ(a->key("Ctrl+Q", true), rt::Access::HostAction::Quit);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stage.numChildren(), children) << "nothing is drawn over the content";
    EXPECT_TRUE(world.runtime.sound.log().empty());
}

TEST_F(AccessTest, EachModeMovesTheHighlightWithATickAndClicksAtTheTargetsPoint) {
    struct Case {
        rt::AccessMode mode;
        Strings keys;  // pressed in turn, then the mode's select
        std::string select;
        std::string lands;
    };
    // The targets are a, b, c, piece, btnDone. Five steps go once round, back to a. Right, Down,
    // Down goes a, b, c, piece: in the third row piece is nearer across to c than btnDone is.
    // Down, Up, Left goes a, c, a, and then Left from the first target wraps to the last.
    const Case cases[] = {
        {rt::AccessMode::TwoSwitches, {"Space"}, "Return", "b"},
        {rt::AccessMode::TwoSwitches, {"Space", "Space", "Space", "Space", "Space"}, "Enter", "a"},
        {rt::AccessMode::Keys, {"Right", "Down", "Down"}, "Space", "piece"},
        {rt::AccessMode::Keys, {"Down", "Up", "Left"}, "Return", "btnDone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::accessModeName(c.mode) + " to " + c.lands);
        auto a = start(c.mode);
        EXPECT_EQ(highlighted(*a), "a");
        // Read after start(), so only what the keys cause is counted: one entry in the sound log
        // for each key pressed.
        const auto ticks = world.runtime.sound.log().size();
        for (const auto& k : c.keys) a->key(k, true);
        EXPECT_EQ(world.runtime.sound.log().size(), ticks + c.keys.size());
        EXPECT_EQ(highlighted(*a), c.lands);
        // The ring is the stage's topmost child and never takes the pointer.
        auto top = stage.childAt(stage.numChildren() - 1);
        EXPECT_FALSE(top->mouseEnabled());
        EXPECT_FALSE(top->stageBounds().empty());
    }
    // A separate Access for the click itself. One step leads to b, and the select sends the
    // pointer to b's middle, (120 + 20, 25 + 20).
    auto a = start(rt::AccessMode::TwoSwitches);
    log.clear();
    a->key("Space", true);
    a->key("Return", true);
    EXPECT_EQ(log, (Strings{"release 140,45", "click b 140,45"}));
}

TEST_F(AccessTest, APiecePickedUpGoesToItsPlaceOrBackWhereItCameFrom) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "put back" : "to the place");
        // The first round leaves the piece on the slot, so it has to go back before the second
        // round can expect the same targets and the same origin.
        all["piece"]->setPosition(20, 220);
        auto a = start(rt::AccessMode::TwoSwitches);
        for (int i = 0; i < 3; ++i) a->key("Space", true);
        ASSERT_EQ(highlighted(*a), "piece");
        a->key("Return", true);
        EXPECT_EQ(a->phase(), rt::Access::Phase::Carrying);
        // The select sent a press and no release yet. The press listener from SetUp started the
        // drag, and the piece stays held until the second select.
        EXPECT_EQ(stage.dragged(), all["piece"]);
        EXPECT_EQ(names(*a), (Strings{"slot", "(put back)"}));
        EXPECT_EQ(highlighted(*a), "slot");
        const auto origin = [&] { return rt::Point{all["piece"]->x(), all["piece"]->y()}; };
        // The slot is 60 wide at (220,200), so its middle is (250,230). It is the piece's origin
        // that is brought there, not its middle.
        EXPECT_EQ(origin(), (rt::Point{250, 230})) << "carried, it hangs over the highlight";
        if (back) {
            a->key("Space", true);
            EXPECT_EQ(origin(), (rt::Point{20, 220}));
        }
        a->key("Return", true);
        EXPECT_EQ(a->phase(), rt::Access::Phase::Targets);
        // The second select sent the release, and the stage listener in SetUp ended the drag on
        // hearing it.
        EXPECT_FALSE(stage.dragged());
        // A mechanic judges a piece by its origin: it lands on the place's middle.
        const rt::Point at{all["piece"]->x(), all["piece"]->y()};
        EXPECT_EQ(at, (back ? rt::Point{20, 220} : rt::Point{250, 230}));
        EXPECT_EQ(highlighted(*a), "piece") << "the highlight stays with the piece";
    }
}

// Works on a Scan alone, without a stage: 15 targets of 40x40, 50 apart, in three rows of five. A
// row's box therefore runs from 0 to 4 * 50 + 40 = 240.
TEST_F(AccessTest, WithMoreThanTwelveTheRowsAreScannedFirst) {
    rt::Scan scan;
    std::vector<rt::Target> targets;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) {
            rt::Target t;
            t.box = {i * 50.0, row * 50.0, 40, 40};
            targets.push_back(t);
        }
    rt::sortReadingOrder(targets);
    scan.setTargets(targets, true);
    // While whole rows are being stepped through no single target is current, so callers must
    // expect null here even though there is a box to draw.
    EXPECT_EQ(scan.current(), nullptr);
    EXPECT_EQ(scan.box(), (rt::Rect{0, 0, 240, 40})) << "the first row";
    scan.next();
    EXPECT_EQ(scan.box(), (rt::Rect{0, 50, 240, 40}));
    // Null does not mean a failed select: this one only goes down from the row to its first
    // target. A caller must not act on it as a choice.
    EXPECT_EQ(scan.select(), nullptr) << "into the row";
    EXPECT_EQ(scan.box(), (rt::Rect{0, 50, 40, 40}));
    for (int i = 0; i < 4; ++i) scan.next();
    EXPECT_EQ(scan.box(), (rt::Rect{200, 50, 40, 40}));
    scan.next();
    EXPECT_EQ(scan.box(), (rt::Rect{0, 100, 240, 40})) << "past the row's end: the next row";
    // A full round counts both levels: one stop for each of the 3 rows and one for each of the 15
    // targets, 18 in all.
    EXPECT_EQ(scan.roundLength(), 3u + 15u);

    // Keys step through them all, a row up or down to the nearest across.
    scan.setTargets(targets, false);
    // Begins at the first target again, so the two steps below reach x = 100 whatever place the
    // row scan above ended on. Up and down then keep to that column.
    scan.restart();
    scan.next();
    scan.next();
    scan.down();
    EXPECT_EQ(scan.box(), (rt::Rect{100, 50, 40, 40}));
    scan.up();
    scan.up();
    EXPECT_EQ(scan.box(), (rt::Rect{100, 100, 40, 40})) << "from the top row up to the last";
}

TEST_F(AccessTest, OneSwitchStepsByItselfAndStartsAgainAfterASelect) {
    auto a = start(rt::AccessMode::OneSwitch);
    auto& clock = world.runtime.clock;
    EXPECT_EQ(highlighted(*a), "a");
    // One millisecond short of the 500 ms step. The next one brings the step to b, and another 500
    // the step to c.
    clock.advanceBy(499);
    EXPECT_EQ(highlighted(*a), "a");
    clock.advanceBy(1);
    EXPECT_EQ(highlighted(*a), "b");
    clock.advanceBy(500);
    EXPECT_EQ(highlighted(*a), "c");
    a->key("Space", true);  // either key is the switch
    EXPECT_EQ(log.back(), "click c 40,140");
    EXPECT_EQ(highlighted(*a), "a");
    // The select came at 1000 ms, so the next step is due at 1500: the highlight, back on a, gets
    // a full step's time there.
    EXPECT_DOUBLE_EQ(a->nextStepAt(), clock.now() + 500);
}

TEST_F(AccessTest, AStillScreenWakesNothingAndAChangeIsLookedAtAMomentLater) {
    auto& clock = world.runtime.clock;
    // Lets the clock ask whether the stage needs ticking. Infinity from untilNextDue() then means
    // that neither a frame nor a timer is waiting, so a host could sleep until the next input.
    clock.setIdleCheck([this] { return stage.nothingToTick(); });
    const double never = std::numeric_limits<double>::infinity();
    for (auto mode : {rt::AccessMode::Keys, rt::AccessMode::TwoSwitches}) {
        SCOPED_TRACE(rt::accessModeName(mode));
        // The round before hid a, and this round has to start with the highlight on it.
        all["a"]->setVisible(true);
        auto a = start(mode);
        clock.advanceBy(1000);
        EXPECT_EQ(clock.untilNextDue(), never);
        // A timer of the screen's own takes the highlighted element away.
        clock.setTimeout(100, [this] { all["a"]->setVisible(false); });
        clock.advanceBy(100);
        // The change has asked for one look, due within 250 ms. It has not happened yet at this
        // point; once it has, the highlight has left the vanished a for b and the clock is idle
        // again.
        EXPECT_LE(clock.untilNextDue(), 250);
        clock.advanceBy(250);
        EXPECT_EQ(highlighted(*a), "b");
        clock.advanceBy(1000);
        EXPECT_EQ(clock.untilNextDue(), never);
        // The highlight moving on is its own drawing, nothing to look at again.
        a->key(mode == rt::AccessMode::Keys ? "Right" : "Space", true);
        clock.advanceBy(1);
        EXPECT_EQ(clock.untilNextDue(), never);
    }
}

TEST_F(AccessTest, DwellSelectsWhatThePointerRestsOnAndMovingOffCancels) {
    auto a = start(rt::AccessMode::Dwell);
    auto& clock = world.runtime.clock;
    stage.pointerMove({140, 45});  // over b
    // 100 ms short of the 600 ms dwell. The move to a starts the wait anew: after another 500 ms
    // nothing is selected, although 1000 ms have passed in all, and the last 100 ms complete the
    // wait on a.
    clock.advanceBy(500);
    stage.pointerMove({40, 40});  // off to a before the wait is over
    clock.advanceBy(500);
    EXPECT_TRUE(log.empty());
    clock.advanceBy(100);
    EXPECT_EQ(log, (Strings{"release 40,40", "click a 40,40"}));
    // Resting on, or a small shake, selects nothing more.
    stage.pointerMove({45, 42});
    clock.advanceBy(2000);
    EXPECT_EQ(log.size(), 2u);
    // Away and back again is a new dwell.
    stage.pointerMove({140, 45});
    // No time passes over b, so b is not selected, but leaving a was enough to arm it again. The
    // two new log entries are the release and click of a second select on a.
    stage.pointerMove({40, 40});
    clock.advanceBy(600);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(AccessTest, AStrokeJoinsTwoPointsChosenByASweepAcrossThenDown) {
    guide->withBoard = true;
    std::vector<rt::Point> presses;
    // The board has no listener, so presses are caught on the stage. Together with the releases
    // that SetUp logs this shows both ends of the stroke.
    stage.addEventListener(rt::events::Press, [&](rt::Event& e) {
        presses.push_back({e.stageX, e.stageY});
    });
    auto a = start(rt::AccessMode::TwoSwitches);
    for (int i = 0; i < 3; ++i) a->key("Space", true);
    ASSERT_EQ(highlighted(*a), "board");
    a->key("Return", true);
    EXPECT_EQ(a->phase(), rt::Access::Phase::PointAcross);
    // Board 300..380: step i of 20 is at 300 + 4 * (i + 0.5).
    for (int i = 0; i < 4; ++i) a->key("Space", true);
    a->key("Return", true);
    EXPECT_EQ(a->phase(), rt::Access::Phase::PointDown);
    a->key("Return", true);  // the first point: (318, 102)
    EXPECT_EQ(a->phase(), rt::Access::Phase::PointAcross);
    EXPECT_TRUE(presses.empty()) << "nothing is pressed until both points are chosen";
    a->key("Return", true);
    // The second point's sweeps start from step 0 again and not from the first point: 302 across,
    // taken at once, and after nine steps 100 + 4 * 9.5 = 138 down.
    for (int i = 0; i < 9; ++i) a->key("Space", true);
    a->key("Return", true);  // the second: (302, 138)
    // A single press at the first point and the release at the second: the stroke is one drag of
    // the pointer, not two clicks.
    EXPECT_EQ(presses, (std::vector<rt::Point>{{318, 102}}));
    EXPECT_EQ(log.back(), "release 302,138");
    EXPECT_EQ(a->phase(), rt::Access::Phase::Targets);
    EXPECT_EQ(highlighted(*a), "board");
}

TEST_F(AccessTest, LockedAQuitNeedsAThreeSecondHoldAndLettingGoCancels) {
    // btnDone quits here (the guide says so), as the home screen's exit does.
    all["btnDone"]->addEventListener(rt::events::Click, [](rt::Event&) { rt::runtime().quit(); });
    // One way to ask for the exit. hold(true) presses and hold(false) lets go, so the same tap,
    // short hold and full hold can be run through pointer, keyboard and switch alike.
    struct Way {
        const char* name;
        rt::AccessMode mode;
        std::function<void(rt::Access&, bool down)> hold;
    };
    const rt::Point onDone{340, 270};
    const Way ways[] = {
        {"the pointer on exit", rt::AccessMode::Off,
         [&](rt::Access&, bool down) {
             if (down) {
                 stage.pointerMove(onDone);
                 stage.pointerDown(onDone);
             } else {
                 stage.pointerUp(onDone);
             }
         }},
        {"Ctrl+Q", rt::AccessMode::Off, [](rt::Access& a, bool down) { a.key("Ctrl+Q", down); }},
        {"the select switch on exit", rt::AccessMode::TwoSwitches,
         [](rt::Access& a, bool down) {
             // Steps on until the exit can be selected; if the highlight is already there, nothing
             // is stepped. The loop reads object without a check, which holds because with no
             // board and nothing carried the targets here are all elements of the stage.
             if (down)
                 while (a.scan().selectable() == nullptr ||
                        a.scan().selectable()->object->name() != "btnDone")
                     a.key("Space", true);
             a.key("Return", down);
         }},
    };
    auto& clock = world.runtime.clock;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The way before ended in a quit, and a flag left set would fail the first check below.
        world.runtime.quitRequested = false;
        auto a = start(way.mode, /*lock=*/true);
        EXPECT_EQ(a->key("F11", true), rt::Access::HostAction::None);
        way.hold(*a, true);  // a tap
        way.hold(*a, false);
        // Longer than the three seconds, so a tap that left its countdown running would quit here.
        clock.advanceBy(4000);
        EXPECT_FALSE(world.runtime.quitRequested);
        way.hold(*a, true);  // let go just before the ring is full
        clock.advanceBy(2900);
        EXPECT_TRUE(a->holdingToQuit());
        way.hold(*a, false);
        EXPECT_FALSE(a->holdingToQuit());
        // 2900 ms held and 1000 ms let go pass the three seconds together, yet nothing quits: time
        // after letting go does not count, and the next hold starts from zero.
        clock.advanceBy(1000);
        EXPECT_FALSE(world.runtime.quitRequested);
        way.hold(*a, true);
        clock.advanceBy(3000);
        EXPECT_TRUE(world.runtime.quitRequested);
        // Leaves the pointer or key up, so that the next way does not begin with it still held
        // down.
        way.hold(*a, false);
    }
    // Unlocked, the exit quits at one tap again.
    world.runtime.quitRequested = false;
    auto a = start(rt::AccessMode::Off);
    stage.pointerMove(onDone);
    stage.pointerDown(onDone);
    stage.pointerUp(onDone);
    EXPECT_TRUE(world.runtime.quitRequested);
}

TEST(PlayerSettings, AFileAppliesItsGoodLinesAndNamesEachBadOne) {
    testsupport::TempContent dir;
    const auto file = dir.write("tadpole.conf",
                                "# a school's settings\n"
                                "access = one-switch\n"
                                "\n"
                                "scan-ms = 2000   \n"
                                "lock = yes\n"
                                "volume = loud\n"
                                "select-key = Keypad Enter\n"
                                "colour = red\n"
                                "just words\n"
                                "volume = 40\n");
    rt::PlayerSettings s;
    s.read(file);
    // A file that does not exist changes no setting and adds no problem, as the list checked below
    // shows.
    s.read(dir.root() / "no such file");
    EXPECT_EQ(s.access, rt::AccessMode::OneSwitch);
    EXPECT_EQ(s.scanMs, 2000);
    EXPECT_TRUE(s.lock);
    EXPECT_EQ(s.volume, 40);
    EXPECT_EQ(s.selectKey, "Keypad Enter");
    EXPECT_EQ(s.nextKey, "Space");
    const std::string f = file.string();
    EXPECT_EQ(
        s.problems,
        (Strings{f + ":6: volume takes a whole number from 0 to 100, not \"loud\"",
                 f + ":8: no setting is called \"colour\"", f + ":9: expected NAME = VALUE"}));

    // A value is taken whole or not at all.
    struct Case {
        const char* name;
        const char* value;
        bool takes;
    };
    // set() returns an empty string when it takes the value and a message when it does not. The
    // cases sit at the edges: 199 is too short for a dwell while 60000 is taken, and volume takes
    // 0 but not 101. Fresh settings for each case keep them apart.
    for (const Case& c :
         {Case{"access", "Dwell", true}, Case{"access", "switch", false},
          Case{"dwell-ms", "199", false}, Case{"dwell-ms", "60000", true},
          Case{"scan-ms", "1.5", false}, Case{"volume", "0", true}, Case{"volume", "101", false},
          Case{"lock", "maybe", false}, Case{"next-key", "", false}}) {
        rt::PlayerSettings t;
        EXPECT_EQ(t.set(c.name, c.value).empty(), c.takes) << c.name << " = " << c.value;
    }
}

}  // namespace
