// Pointer targeting, press/release/click, out, and dragging.
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

// stage 400x300
//  ├─ back     clip, art over the whole stage
//  ├─ btn      clip at (50,50), 40x40 art          stage 50..90
//  │   └─ label  text box 20x10                    stage 50..70 x 50..60
//  ├─ group    clip at (150,50), mouseChildren off
//  │   └─ part   clip, 40x40 art                   stage 150..190
//  ├─ passive  clip at (250,50), mouseEnabled off, own 40x40 art
//  │   └─ inner  clip at (20,0), 40x40 art         stage 270..310
//  ├─ hidden   clip at (50,50), invisible, 40x40 art over btn
//  └─ line     shape across y=70, mouseEnabled off
class Pointer : public ::testing::Test {
  protected:
    World world;
    rt::Stage& stage = *world.stage;
    std::shared_ptr<rt::Clip> back = clip("back", 0, 0, 400, 300), btn = clip("btn", 50, 50),
                              group = clip("group", 150, 50), part = clip("part", 0, 0),
                              passive = clip("passive", 250, 50), inner = clip("inner", 20, 0),
                              hidden = clip("hidden", 50, 50);
    std::shared_ptr<rt::TextField> label = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::Shape> line = std::make_shared<rt::Shape>();
    Strings log;

    // On the pointer's path from the table, by name.
    const rt::Point onBtn{80, 80}, onLabel{55, 55}, onLineOverBtn{80, 70}, onGroup{160, 60},
        onPassiveArt{255, 60}, onInner{290, 60}, onBack{10, 10};

    static std::shared_ptr<rt::Clip> clip(const std::string& name, double x, double y,
                                          double w = 40, double h = 40) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(name);
        c->setPosition(x, y);
        c->addChild(square(w, h));
        return c;
    }

    void SetUp() override {
        label->setName("label");
        label->setBox(20, 10);
        btn->addChild(label);
        group->addChild(part);
        group->setMouseChildren(false);
        passive->addChild(inner);
        passive->setMouseEnabled(false);
        hidden->setVisible(false);
        line->setName("line");
        line->setMouseEnabled(false);
        line->lineStyle(6, 0);
        line->moveTo(0, 70);
        line->lineTo(400, 70);
        for (auto& o :
             std::initializer_list<rt::DisplayObjectPtr>{back, btn, group, passive, hidden, line})
            stage.addChild(o);
        for (auto* o :
             {static_cast<rt::DisplayObject*>(&stage), static_cast<rt::DisplayObject*>(back.get()),
              static_cast<rt::DisplayObject*>(btn.get()),
              static_cast<rt::DisplayObject*>(label.get()),
              static_cast<rt::DisplayObject*>(passive.get()),
              static_cast<rt::DisplayObject*>(inner.get())})
            for (const char* type :
                 {rt::events::Press, rt::events::Release, rt::events::Click, rt::events::Out})
                o->addEventListener(type, [this, o](rt::Event& e) {
                    log.push_back(e.type() + " " +
                                  (e.target()->name().empty() ? "stage" : e.target()->name()) +
                                  "@" + (o == &stage ? "stage" : o->name()));
                });
    }
    std::string targetName(rt::Point p) {
        auto t = stage.pointerTarget(p);
        return t ? t->name() : "(stage)";
    }
};

TEST_F(Pointer, TargetIsTopmostVisibleEnabledDrawnObject) {
    struct Case {
        rt::Point p;
        const char* target;
    } cases[] = {
        {onBtn, "btn"},          // the art is hit on behalf of its clip; hidden lies above
        {onLabel, "label"},      // a text field takes the pointer itself
        {onLineOverBtn, "btn"},  // the line lets the pointer through
        {onGroup, "group"},      // mouseChildren off: the container takes it
        {onPassiveArt, "back"},  // passive's own art does not count
        {onInner, "inner"},      // but its children still do
        {onBack, "back"},
    };
    for (auto& c : cases) EXPECT_EQ(targetName(c.p), c.target) << c.p.x << "," << c.p.y;

    group->setMouseEnabled(false);
    EXPECT_EQ(targetName(onGroup), "back");  // nothing inside takes it
    btn->setMouseChildren(false);
    EXPECT_EQ(targetName(onLabel), "btn");
    back->setVisible(false);
    EXPECT_EQ(targetName(onBack), "(stage)");
    btn->setAlpha(0);  // transparency does not matter
    EXPECT_EQ(targetName(onBtn), "btn");
}

TEST_F(Pointer, ClickNeedsPressAndReleaseInsideOneObjectAndBubbles) {
    stage.pointerDown(onBtn);
    stage.pointerUp(onBtn);
    EXPECT_EQ(log, (Strings{"press btn@btn", "press btn@stage", "release btn@btn",
                            "release btn@stage", "click btn@btn", "click btn@stage"}));

    log.clear();
    stage.pointerDown(onBtn);
    stage.pointerUp(onBack);
    EXPECT_EQ(log, (Strings{"press btn@btn", "press btn@stage", "out btn@btn", "release back@back",
                            "release back@stage"}))
        << "no click: pressed on btn, released on back";

    // Pressed on the label, released on btn's own art: both lie inside btn.
    log.clear();
    stage.pointerDown(onLabel);
    stage.pointerUp(onBtn);
    EXPECT_EQ(log.back(), "click btn@stage");
    EXPECT_EQ(std::count(log.begin(), log.end(), "click btn@btn"), 1);

    // A release without a press is no click either.
    log.clear();
    stage.pointerUp(onBtn);
    EXPECT_EQ(log, (Strings{"release btn@btn", "release btn@stage"}));
}

// Art beyond the stage's edge is not drawn there (a wide window shows bars), so
// nothing there may take a tap; the stage itself still hears it.
TEST_F(Pointer, PointsOutsideTheStageHitNothing) {
    auto strip = clip("strip", -20, 280, 440, 40);  // sticks out left, right and below
    stage.addChild(strip);
    struct Case {
        rt::Point p;
        const char* target;
    } cases[] = {{{10, 290}, "strip"},    {{399.5, 290}, "strip"}, {{-10, 290}, "(stage)"},
                 {{410, 290}, "(stage)"}, {{400, 290}, "(stage)"}, {{10, 310}, "(stage)"},
                 {{10, 300}, "(stage)"}};
    for (auto& c : cases) EXPECT_EQ(targetName(c.p), c.target) << c.p.x << "," << c.p.y;

    stage.pointerDown({-10, 290});
    stage.pointerUp({-10, 290});
    EXPECT_EQ(log, (Strings{"press stage@stage", "release stage@stage", "click stage@stage"}));
}

// An unloaded screen left where it was, and a copy made from its movie and put
// elsewhere, let the pointer through to what lies beneath.
TEST_F(Pointer, UnloadedMovieTakesNoPointer) {
    rt::MovieData d;
    d.symbols["Pic"] = {"Pic", "", {}};
    auto movie = makeMovie(d);
    auto screen = world.start(movie);
    screen->setName("screen");
    screen->addChild(square(40, 40));
    screen->setPosition(50, 150);
    auto copy = movie->newInstanceOfSymbol("Pic");
    copy->setName("copy");
    copy->addChild(square(40, 40));
    copy->setPosition(150, 150);
    stage.addChild(copy);
    const rt::Point onScreen{60, 160}, onCopy{160, 160};
    EXPECT_EQ(targetName(onScreen), "screen");
    EXPECT_EQ(targetName(onCopy), "copy");

    movie->unload();
    EXPECT_EQ(targetName(onScreen), "back");
    EXPECT_EQ(targetName(onCopy), "back");
}

// A screen (a movie's root) in the host element of a menu (another movie's root):
//   menu
//    └─ host
//        ├─ edge  stage 360..380 x 150..170, beside the screen
//        └─ screen
//            ├─ its own art at stage 300..340 x 200..240
//            ├─ picker (50,50): bg 40x40 at stage 50..90, swatch 20x20 at 90..110 x 50..70
//            ├─ an unnamed pair (200,50): left 200..220, right 220..240 (y 50..70)
//            └─ btn1 at stage 150..170 x 150..170
class ScreenClick : public ::testing::Test {
  protected:
    World world;
    rt::Stage& stage = *world.stage;
    rt::ClipPtr screen;
    Strings clicks;

    static rt::ClipPtr part(rt::Container& in, const std::string& name, double x, double y,
                            double size) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(name);
        c->setPosition(x, y);
        c->addChild(square(size, size));
        in.addChild(c);
        return c;
    }
    void SetUp() override {
        auto menu = world.start(makeMovie({}));
        menu->setName("menu");
        auto host = std::make_shared<rt::Clip>();
        host->setName("host");
        menu->addChild(host);
        part(*host, "edge", 360, 150, 20);
        screen = world.start(makeMovie({}), false);
        host->addChild(screen);
        screen->setName("screen");
        auto own = square(40, 40);
        own->setPosition(300, 200);
        screen->addChild(own);
        auto picker = std::make_shared<rt::Clip>();
        picker->setName("picker");
        picker->setPosition(50, 50);
        screen->addChild(picker);
        part(*picker, "bg", 0, 0, 40);
        part(*picker, "swatch", 40, 0, 20);
        auto pair = std::make_shared<rt::Clip>();
        pair->setPosition(200, 50);
        screen->addChild(pair);
        part(*pair, "left", 0, 0, 20);
        part(*pair, "right", 20, 0, 20);
        part(*screen, "btn1", 150, 150, 20);
        stage.addEventListener(rt::events::Click,
                               [this](rt::Event& e) { clicks.push_back(e.target()->name()); });
    }
};

TEST_F(ScreenClick, GoesToTheNamedElementHoldingPressAndReleaseBelowTheScreen) {
    const rt::Point bg{60, 60}, swatch{100, 60}, left{210, 60}, right{230, 60}, btn1{160, 160},
        screenArt{320, 220}, edge{370, 160}, nothing{390, 10};
    struct Case {
        const char* what;
        rt::Point press, release;
        Strings clicked;
    } cases[] = {
        {"slid between two parts of one element", bg, swatch, {"picker"}},
        {"and back", swatch, bg, {"picker"}},
        {"on one part", bg, bg, {"bg"}},
        {"from one element to another", bg, btn1, {}},
        {"between parts of an unnamed group", left, right, {}},
        {"from the screen's own art to an element", screenArt, btn1, {}},
        {"on the screen's own art", screenArt, screenArt, {"screen"}},
        {"from an element to nothing", btn1, nothing, {}},
        {"from the screen to the named host around it", btn1, edge, {}},
    };
    for (auto& c : cases) {
        clicks.clear();
        stage.pointerDown(c.press);
        stage.pointerUp(c.release);
        EXPECT_EQ(clicks, c.clicked) << c.what;
    }
}

TEST_F(Pointer, PressCarriesTheStagePosition) {
    rt::Point got;
    btn->addEventListener(rt::events::Press, [&](rt::Event& e) { got = {e.stageX, e.stageY}; });
    stage.pointerDown(onBtn);
    EXPECT_EQ(got, onBtn);
}

TEST_F(Pointer, OutIsHeardByWhatThePointerLeftInnermostFirst) {
    stage.pointerMove(onInner);
    EXPECT_TRUE(log.empty());
    stage.pointerMove(onBack);
    EXPECT_EQ(log,
              (Strings{"out inner@inner", "out passive@passive"}));  // not bubbling, not the stage
    log.clear();
    stage.pointerMove(onLabel);
    EXPECT_EQ(log, Strings{"out back@back"});
    log.clear();
    stage.pointerMove(onBtn);  // still inside btn: only the label is left
    EXPECT_EQ(log, Strings{"out label@label"});
}

// board at the origin, scaleX 2; token at (10,10) in board; another token beside it.
class Drag : public Pointer {
  protected:
    std::shared_ptr<rt::Container> board = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Clip> token = clip("token", 10, 10, 10, 10),
                              other = clip("other", 100, 100, 10, 10);
    void SetUp() override {
        Pointer::SetUp();
        board->setScaleX(2);
        board->addChild(token);
        board->addChild(other);
        stage.addChild(board);
    }
};

TEST_F(Drag, KeepsTheGrabOffsetInTheParentsCoordinatesWithinBounds) {
    stage.pointerMove({30, 30});  // board (15,30): token is 5 left and 20 above
    stage.startDrag(token, false, rt::Rect{0, 0, 22, 100});
    EXPECT_EQ(stage.dragged(), token);
    struct Case {
        rt::Point pointer, expected;
    } cases[] = {{{50, 40}, {20, 20}},     // board (25,40)
                 {{100, 40}, {22, 20}},    // x clamped to the right edge
                 {{-40, 500}, {0, 100}}};  // both clamped
    for (auto& c : cases) {
        stage.pointerMove(c.pointer);
        EXPECT_EQ((rt::Point{token->x(), token->y()}), c.expected)
            << c.pointer.x << "," << c.pointer.y;
    }
    stage.stopDrag();
    stage.pointerMove({60, 60});
    EXPECT_EQ((rt::Point{token->x(), token->y()}), (rt::Point{0, 100}));
    EXPECT_EQ(stage.dragged(), nullptr);
}

// A piece held inside bounds can end up beside the finger; lifting the finger
// anywhere lets go of it, and whoever hears the release still sees it held.
TEST_F(Drag, AnyReleaseEndsTheDragAfterItsListenersHeardIt) {
    stage.pointerMove({30, 30});
    stage.startDrag(token, false, rt::Rect{0, 0, 22, 100});
    rt::DisplayObjectPtr heldAtRelease;
    stage.addEventListener(rt::events::Release,
                           [&](rt::Event&) { heldAtRelease = stage.dragged(); });
    stage.pointerMove({200, 40});  // the piece stops at the bounds, the pointer goes on
    stage.pointerUp({200, 40});
    EXPECT_EQ(heldAtRelease, token);
    EXPECT_EQ(stage.dragged(), nullptr);
    stage.pointerMove({10, 10});
    EXPECT_EQ((rt::Point{token->x(), token->y()}), (rt::Point{22, 20}));
}

TEST_F(Drag, LockCenterPutsTheOriginUnderThePointerAndOnlyOneDragRuns) {
    stage.pointerMove({60, 60});
    stage.startDrag(token, true);
    EXPECT_EQ((rt::Point{token->x(), token->y()}), (rt::Point{30, 60}));
    stage.startDrag(other);  // stops the first
    stage.pointerMove({80, 70});
    EXPECT_EQ((rt::Point{token->x(), token->y()}), (rt::Point{30, 60}));
    EXPECT_EQ((rt::Point{other->x(), other->y()}), (rt::Point{110, 110}));
    EXPECT_EQ(stage.dragged(), other);
}

}  // namespace
