#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "runtime/display/TextField.h"
#include "runtime/loader/ClassRegistry.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

class Timeline : public ::testing::Test {
  protected:
    World world;
};

TEST_F(Timeline, LabelInForceAndGotoByLabelNumberAndOutOfRange) {
    rt::MovieData d;
    d.root.totalFrames = 10;
    d.root.labels = {{"intro", 1}, {"play", 4}, {"end", 9}};
    d.root.actions[1] = {stopAction()};
    auto root = world.start(makeMovie(d));
    root->setName("screen");

    struct Case {
        int frame;
        const char* inForce;
        const char* onFrame;
    } cases[] = {{1, "intro", "intro"}, {3, "intro", ""},  {4, "play", "play"},
                 {8, "play", ""},       {9, "end", "end"}, {10, "end", ""}};
    for (auto& c : cases) {
        root->gotoAndStop(c.frame);
        EXPECT_EQ(root->currentLabel(), c.inForce) << c.frame;
        EXPECT_EQ(root->currentFrameLabel(), c.onFrame) << c.frame;
    }

    root->gotoAndPlay("play");
    EXPECT_EQ(root->currentFrame(), 4);
    EXPECT_TRUE(root->isPlaying());
    root->gotoAndStop(99);
    EXPECT_EQ(root->currentFrame(), 10);
    root->gotoAndStop(-3);
    EXPECT_EQ(root->currentFrame(), 1);

    root->gotoAndStop(5);
    root->gotoAndStop("nowhere");
    EXPECT_EQ(root->currentFrame(), 5);
    EXPECT_EQ(world.trace(), Strings{"test/x.movie: unknown frame label nowhere in screen"});
}

TEST_F(Timeline, FrameActionsRunOnEveryEntryIncludingLoopsThenScripts) {
    rt::MovieData d;
    d.root = tracingTimeline(3, "f");
    auto movie = makeMovie(d);
    auto root = movie->instantiateRoot();
    world.stage->addChild(root);
    root->addFrameScript(2, [] { rt::runtime().trace.note("script2"); });
    root->enterFirstFrame();
    for (int i = 0; i < 4; ++i) world.stage->tick();
    EXPECT_EQ(world.trace(), (Strings{"f1", "f2", "script2", "f3", "f1", "f2", "script2"}));

    // A goto enters the frame too; a goto to the frame it is on does not.
    world.runtime.trace.clear();
    root->gotoAndStop(3);
    root->gotoAndPlay(3);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_EQ(world.trace(), Strings{"f3"});
}

TEST_F(Timeline, ActionMovingItsOwnPlayheadCutsTheRestOfTheFrame) {
    rt::MovieData d;
    d.root = tracingTimeline(6, "f");
    d.root.actions[2] = {traceAction("before"), gotoAndStopAction(5), traceAction("never")};
    auto movie = makeMovie(d);
    auto root = movie->instantiateRoot();
    world.stage->addChild(root);
    root->addFrameScript(2, [] { rt::runtime().trace.note("script2 never"); });
    root->addFrameScript(5, [&] {
        rt::runtime().trace.note("script5");
        root->gotoAndPlay(1);  // from a script, too
        rt::runtime().trace.note("after goto in script");
    });
    root->enterFirstFrame();
    world.stage->tick();
    EXPECT_EQ(world.trace(),
              (Strings{"f1", "before", "f5", "script5", "f1", "after goto in script"}));
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_TRUE(root->isPlaying());
}

// Bad content: frame 1 goes to 2 and frame 2 back to 1, for ever.
TEST_F(Timeline, GotoRingInFrameActionsIsCutWithOneTraceLine) {
    rt::MovieData d;
    d.root.totalFrames = 3;
    d.root.actions[1] = {{rt::Action::Kind::GotoAndPlay, 2, ""}};
    d.root.actions[2] = {{rt::Action::Kind::GotoAndPlay, 1, ""}};
    auto root = world.start(makeMovie(d));
    ASSERT_EQ(world.trace().size(), 1u);
    EXPECT_EQ(world.trace()[0].rfind(
                  "test/x.movie: frame actions of (unnamed clip) go to one another without end", 0),
              0u)
        << world.trace()[0];
    EXPECT_FALSE(root->isPlaying());
    const int stoppedOn = root->currentFrame();
    world.stage->tick();
    EXPECT_EQ(root->currentFrame(), stoppedOn);
    EXPECT_EQ(world.trace().size(), 1u);
    // The clip still works for code.
    root->gotoAndStop(3);
    EXPECT_EQ(root->currentFrame(), 3);
}

TEST_F(Timeline, OneFrameClipDoesNotReEnterItsFrame) {
    rt::MovieData d;
    d.root = tracingTimeline(1, "f");
    world.start(makeMovie(d));
    world.stage->tick();
    world.stage->tick();
    EXPECT_EQ(world.trace(), Strings{"f1"});
}

// The parent's script runs first in the tick; the child it sent must still be
// on that frame when the tick is drawn, not one further.
TEST_F(Timeline, ChildSentToAFrameByItsParentsScriptShowsItAtTheEndOfTheTick) {
    rt::MovieData d;
    d.symbols["Kid"] = {"Kid", "", tracingTimeline(10, "k")};
    d.root.totalFrames = 3;
    d.root.placements = {symbolAt(1, "Kid", "kid", 1, 3)};
    auto root = world.start(makeMovie(d));
    auto kid = root->childAs<rt::Clip>("kid");
    ASSERT_TRUE(kid);
    root->addFrameScript(2, [&] { kid->gotoAndPlay(5); });
    root->addFrameScript(3, [&] { kid->gotoAndPlay(kid->currentFrame()); });

    world.stage->tick();
    EXPECT_EQ(kid->currentFrame(), 5);
    world.stage->tick();  // sent to the frame it is on: it stays there too
    EXPECT_EQ(kid->currentFrame(), 5);
    world.stage->tick();
    EXPECT_EQ(kid->currentFrame(), 6);
    EXPECT_EQ(world.trace(), (Strings{"k1", "k5", "k6"}));
}

// Root timeline, 4 frames:
//   depth 1: Ball "keep" on 1-2, then Ball "keep" again on 3-4 at x=50 (same thing: kept)
//   depth 2: Ball "c" on 1-2, then Ball "d" on 3-4 (another name: a new instance)
//   depth 3: a text on 1-4
// Ball: 3 frames, playing.
struct PlacementTimeline : Timeline {
    rt::ClipPtr root;
    void SetUp() override {
        rt::MovieData d;
        d.symbols["Ball"] = {"Ball", "", {}};
        d.symbols["Ball"].timeline.totalFrames = 3;
        d.root.totalFrames = 4;
        d.root.actions[4] = {stopAction()};
        rt::Placement text;
        text.kind = rt::Placement::Kind::Text;
        text.depth = 3;
        text.from = 1;
        text.to = 4;
        text.name = "txt";
        text.text.text = "hi";
        d.root.placements = {symbolAt(1, "Ball", "keep", 1, 2),
                             symbolAt(1, "Ball", "keep", 3, 4, 50), symbolAt(2, "Ball", "c", 1, 2),
                             symbolAt(2, "Ball", "d", 3, 4), text};
        root = world.start(makeMovie(d));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : root->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(PlacementTimeline, SamePlacementKeepsInstanceAndStateNewOneReplaces) {
    auto keep = root->childAs<rt::Clip>("keep");
    auto c = root->childAs<rt::Clip>("c");
    ASSERT_TRUE(keep && c);
    EXPECT_EQ(root->childAs<rt::TextField>("txt")->text(), "hi");
    EXPECT_EQ(keep->symbolId(), "Ball");
    EXPECT_TRUE(keep->isPlaying());  // placed clips start playing

    keep->gotoAndStop(3);
    keep->setProp("index", 7);
    auto byCode = std::make_shared<rt::Clip>();
    byCode->setName("code");
    root->addChild(byCode);

    world.stage->tick();  // frame 2: nothing changes
    world.stage->tick();  // frame 3: depth 1 continues, depth 2 is a new placement
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_EQ(root->childByName("keep"), keep);
    EXPECT_EQ(keep->currentFrame(), 3);
    EXPECT_EQ(keep->prop("index").asInt(), 7);
    EXPECT_EQ(keep->x(), 50);  // the new placement's transform
    EXPECT_EQ(root->childByName("c"), nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    auto dClip = root->childAs<rt::Clip>("d");
    ASSERT_TRUE(dClip);
    EXPECT_EQ(dClip->currentFrame(), 1);
    // Depth order among timeline children; the code child stays on top.
    EXPECT_EQ(names(), (std::vector<std::string>{"keep", "d", "txt", "code"}));

    // Code moves the kept instance: the timeline leaves it there.
    keep->setX(77);
    world.stage->tick();
    EXPECT_EQ(keep->x(), 77);

    // Going back to the first span of depth 2 makes a fresh "c".
    root->gotoAndStop(1);
    auto c2 = root->childAs<rt::Clip>("c");
    ASSERT_TRUE(c2);
    EXPECT_NE(c2, c);
    EXPECT_EQ(names(), (std::vector<std::string>{"keep", "c", "txt", "code"}));
}

TEST_F(Timeline, TextPlacementContinuesOnlyWithTheSameText) {
    rt::MovieData d;
    d.root.totalFrames = 3;
    d.root.actions[1] = {stopAction()};
    auto text = [](int from, const char* t) {
        rt::Placement p;
        p.kind = rt::Placement::Kind::Text;
        p.depth = 1;
        p.from = p.to = from;
        p.name = "txt";
        p.text.text = t;
        return p;
    };
    d.root.placements = {text(1, "one"), text(2, "one"), text(3, "two")};
    auto root = world.start(makeMovie(d));
    auto first = root->childAs<rt::TextField>("txt");
    root->gotoAndStop(2);
    EXPECT_EQ(root->childAs<rt::TextField>("txt"), first);
    root->gotoAndStop(3);
    ASSERT_NE(root->childAs<rt::TextField>("txt"), nullptr);
    EXPECT_EQ(root->childAs<rt::TextField>("txt")->text(), "two");
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(Timeline, TweenKeysInterpolateAndPlainKeysHold) {
    rt::MovieData d;
    d.symbols["S"] = {"S", "", {}};
    d.root.totalFrames = 9;
    auto p = symbolAt(1, "S", "s", 1, 9);
    rt::TransformKey tween{5, {}, true};
    tween.transform.x = 100;
    tween.transform.rotation = 90;
    rt::TransformKey hold{8, {}, false};
    hold.transform.x = 10;
    p.keys = {tween, hold};
    d.root.placements = {p};
    auto root = world.start(makeMovie(d));
    auto s = root->childByName("s");
    struct Case {
        int frame;
        double x, rotation;
    } cases[] = {{1, 0, 0}, {3, 50, 45}, {5, 100, 90}, {7, 100, 90}, {8, 10, 0}, {9, 10, 0}};
    for (auto& c : cases) {
        root->gotoAndStop(c.frame);
        EXPECT_DOUBLE_EQ(s->x(), c.x) << c.frame;
        EXPECT_DOUBLE_EQ(s->rotation(), c.rotation) << c.frame;
    }
}

// Records when it is constructed and whether its children exist by then.
class Recorder : public rt::Clip {
  public:
    void constructed() override {
        rt::runtime().trace.note(className() + " constructed with " +
                                 std::to_string(numChildren()) + " children");
    }
};

TEST_F(Timeline, InstantiationOrderChildrenFirstThenRootThenItsFirstFrame) {
    world.runtime.classes.define(
        "Screen", [](const rt::ClassContext&) { return std::make_shared<Recorder>(); });
    world.runtime.classes.define(
        "Kid", [](const rt::ClassContext&) { return std::make_shared<Recorder>(); });
    rt::MovieData d;
    d.className = "Screen";
    d.symbols["K"] = {"K", "Kid", {}};
    d.symbols["K"].timeline.actions[1] = {traceAction("kid frame 1"), stopAction()};
    d.root.actions[1] = {traceAction("root frame 1")};
    d.root.placements = {symbolAt(1, "K", "kid", 1, 1, 30)};
    // The placed instance is moved, hidden, tinted and glowing; a new one is not.
    d.root.placements[0].transform.visible = false;
    d.root.placements[0].transform.scaleX = 2;
    d.root.placements[0].tint = 0xFF0000;
    d.root.placements[0].glow = rt::Glow{};
    auto movie = makeMovie(d);
    auto root = world.start(movie);
    EXPECT_EQ(world.trace(), (Strings{"Kid constructed with 0 children", "kid frame 1",
                                      "Screen constructed with 1 children", "root frame 1"}));
    EXPECT_NE(dynamic_cast<Recorder*>(root.get()), nullptr);
    auto kid = root->childAs<rt::Clip>("kid");
    EXPECT_EQ(kid->className(), "Kid");
    EXPECT_EQ(kid->movie(), movie);
    EXPECT_FALSE(kid->isPlaying());

    // A new instance of the class starts fresh; an element with no class gives an empty clip.
    world.runtime.trace.clear();
    auto copy = movie->newInstanceOfClass("Kid");
    EXPECT_EQ(world.trace(), (Strings{"Kid constructed with 0 children", "kid frame 1"}));
    EXPECT_EQ(copy->symbolId(), "K");
    EXPECT_EQ(copy->currentFrame(), 1);
    EXPECT_EQ(kid->x(), 30);
    EXPECT_EQ(copy->x(), 0);
    EXPECT_EQ(copy->scaleX(), 1);
    EXPECT_TRUE(copy->visible());
    EXPECT_FALSE(copy->tint() || copy->glow());
    auto empty = movie->newInstanceOfClass("");
    EXPECT_EQ(empty->numChildren(), 0);
    EXPECT_EQ(empty->totalFrames(), 1);
}

TEST_F(Timeline, UnknownRootClassTracesAndGivesPlainClip) {
    rt::MovieData d;
    d.className = "Nobody";
    auto root = world.start(makeMovie(d, "games/g.movie"));
    EXPECT_EQ(world.trace(), Strings{"games/g.movie: /class: unknown class Nobody"});
    EXPECT_EQ(root->className(), "Nobody");
    const rt::Clip& plain = *root;
    EXPECT_EQ(typeid(plain), typeid(rt::Clip));
}

TEST_F(Timeline, UnloadedMovieIsInertButSafeToTouch) {
    rt::MovieData d;
    d.symbols["Ball"] = {"Ball", "", {}};
    d.symbols["Ball"].timeline = tracingTimeline(2, "ball");
    d.root = tracingTimeline(3, "root");
    d.root.placements = {symbolAt(1, "Ball", "ball", 1, 3)};
    auto movie = makeMovie(d);
    auto root = world.start(movie);
    auto ball = root->childAs<rt::Clip>("ball");
    int heard = 0;
    ball->addEventListener(rt::events::EnterFrame, [&](rt::Event&) { ++heard; });
    // A copy living elsewhere on the display is the movie's too.
    auto copy = movie->newInstanceOfSymbol("Ball");
    world.stage->addChild(copy);
    int copyHeard = 0;
    copy->addEventListener("ping", [&](rt::Event&) { ++copyHeard; });
    world.stage->tick();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(copy->currentFrame(), 2);

    world.runtime.trace.clear();
    movie->unload();
    EXPECT_TRUE(root->inert() && ball->inert());
    EXPECT_FALSE(root->isPlaying() || ball->isPlaying());
    root->gotoAndPlay(1);
    ball->play();
    world.stage->tick();
    world.stage->tick();
    EXPECT_TRUE(world.trace().empty());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_FALSE(ball->hasEventListener(rt::events::EnterFrame));
    EXPECT_EQ(copy->currentFrame(), 2);
    copy->gotoAndStop(1);
    EXPECT_EQ(copy->currentFrame(), 2);
    rt::Event ping("ping");
    copy->dispatchEvent(ping);
    EXPECT_EQ(copyHeard, 0);
    ball->setX(5);  // still a valid object
    EXPECT_EQ(ball->x(), 5);
}

// A feedback movie unloads itself from its last frame, in the middle of a tick,
// and its last owner lets go: the rest of the tick must not touch freed clips.
TEST_F(Timeline, MovieUnloadingItselfFromItsLastFrameDuringATick) {
    rt::MovieData d;
    d.symbols["Star"] = {"Star", "", tracingTimeline(3, "star")};
    d.root = tracingTimeline(2, "fb");
    d.root.placements = {symbolAt(1, "Star", "star", 1, 2)};
    auto movie = makeMovie(d);
    auto root = world.start(movie);
    std::weak_ptr<rt::Clip> watchRoot = root, watchStar = root->childAs<rt::Clip>("star");
    watchStar.lock()->addEventListener(
        rt::events::EnterFrame, [](rt::Event&) { rt::runtime().trace.note("star enterFrame"); });
    root->addFrameScript(2, [&] {
        movie->unload();
        world.stage->removeChild(root);
        root.reset();
        movie.reset();
    });
    world.runtime.trace.clear();
    world.stage->tick();
    EXPECT_EQ(world.trace(), Strings{"fb2"});  // the star, advanced after its parent, stays still
    EXPECT_TRUE(watchRoot.expired());
    EXPECT_TRUE(watchStar.expired());
    world.stage->tick();
    EXPECT_EQ(world.trace(), Strings{"fb2"});
}

TEST_F(Timeline, SymbolPlacingItselfStopsAtADepthLimit) {
    rt::MovieData d;
    d.symbols["Loop"] = {"Loop", "", {}};
    d.symbols["Loop"].timeline.placements = {symbolAt(1, "Loop", "again", 1, 1)};
    d.root.placements = {symbolAt(1, "Loop", "loop", 1, 1)};
    auto root = world.start(makeMovie(d));
    EXPECT_EQ(world.trace(), Strings{"test/x.movie: /symbols/Loop: symbol Loop nested too deep"});
    EXPECT_NE(root->childByName("loop"), nullptr);
}

}  // namespace

namespace {

// An animation that ends by sending the clip holding it to another state; as
// the root of a movie it has no holder and says so.
TEST_F(Timeline, ParentGotoAndStopSendsTheHolderAndStopsIt) {
    rt::MovieData d;
    d.symbols["Kid"] = {"Kid", "", {}};
    d.symbols["Kid"].timeline.totalFrames = 3;
    d.symbols["Kid"].timeline.actions[3] = {{rt::Action::Kind::ParentGotoAndStop, 2, ""}};
    d.root.totalFrames = 4;
    d.root.placements = {symbolAt(1, "Kid", "kid", 1, 4)};
    auto root = world.start(makeMovie(d));
    world.stage->tick();
    world.stage->tick();  // the kid enters its frame 3
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(world.trace().empty());

    rt::MovieData alone;
    alone.root.actions[1] = {{rt::Action::Kind::ParentGotoAndStop, 2, ""}};
    world.start(makeMovie(alone));
    EXPECT_EQ(world.trace(),
              Strings{"test/x.movie: parentGotoAndStop on a clip that no clip holds"});
}

}  // namespace

namespace {

// Records the number of children its holder has when it hears Added and Removed.
class Counting : public rt::Clip {
  public:
    static inline std::vector<std::string> heard;
    void constructed() override {
        addEventListener(rt::events::Added, [this](rt::Event&) {
            holder_ = parent();
            heard.push_back(name() + " added among " + std::to_string(holder_->numChildren()));
        });
        addEventListener(rt::events::Removed, [this](rt::Event&) {
            heard.push_back(name() + " removed leaving " + std::to_string(holder_->numChildren()));
        });
    }

  private:
    rt::Container* holder_ = nullptr;
};

// A frame is placed whole before anything on it hears of it: a child that
// looks at its siblings when added finds all of them, and a timeline of
// thousands costs one pass over its children, not one for each.
TEST_F(Timeline, AFramesChildrenAreAllInOrOutBeforeAnyHearsOfIt) {
    world.runtime.classes.define(
        "Counting", [](const rt::ClassContext&) { return std::make_shared<Counting>(); });
    rt::MovieData d;
    d.symbols["K"] = {"K", "Counting", {}};
    d.root.totalFrames = 3;
    d.root.actions[1] = {stopAction()};
    d.root.placements = {symbolAt(1, "K", "a", 2, 2), symbolAt(2, "K", "b", 2, 2),
                         symbolAt(3, "K", "c", 2, 2), symbolAt(10, "K", "keep", 1, 3)};
    auto root = world.start(makeMovie(d));
    Counting::heard.clear();
    root->gotoAndStop(2);
    root->gotoAndStop(3);
    EXPECT_EQ(Counting::heard,
              (Strings{"a added among 4", "b added among 4", "c added among 4",
                       "a removed leaving 1", "b removed leaving 1", "c removed leaving 1"}));
}

// New timeline children go in depth order below the lowest-placed timeline
// child of a greater depth, and below what code put on top, however many.
TEST_F(Timeline, ManyNewChildrenGoInDepthOrderAroundWhatCodeMoved) {
    constexpr int kPairs = 2000;
    rt::MovieData d;
    d.symbols["K"] = {"K", "", {}};
    d.root.totalFrames = 2;
    d.root.actions[1] = {stopAction()};
    for (int depth = 1; depth <= 2 * kPairs; ++depth) {
        const bool even = depth % 2 == 0;
        d.root.placements.push_back(
            symbolAt(depth, "K", (even ? "e" : "o") + std::to_string(depth), even ? 1 : 2, 2));
    }
    auto root = world.start(makeMovie(d));
    auto code = std::make_shared<rt::Clip>();
    code->setName("code");
    root->addChild(code);
    root->addChild(root->childByName("e4"));  // code brings e4 to the top
    root->gotoAndStop(2);

    Strings expected = {"o1", "e2", "o3"};
    for (int depth = 5; depth <= 2 * kPairs; ++depth)
        expected.push_back((depth % 2 ? "o" : "e") + std::to_string(depth));
    expected.push_back("code");
    expected.push_back("e4");
    Strings names;
    for (const auto& c : root->children()) names.push_back(c->name());
    EXPECT_EQ(names, expected);
}

}  // namespace
