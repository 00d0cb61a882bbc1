/*
 * Exercises event delivery on a small tree of clips, mostly by comparing a log of strings with the
 * exact sequence expected. Listeners made by record() append to that shared log, so one comparison
 * checks who was called, in what order and with which target. The first tests send events up from
 * a node while handlers remove, release or unload parts of the tree. The later ones cover the
 * events for joining and leaving the display, and the per-frame broadcast, which reaches listeners
 * through the current runtime and not through the tree.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

// stage
//  └─ outer
//      └─ inner
//          └─ leaf
class Dispatch : public ::testing::Test {
  protected:
    // Declared before the clips, so it is built first and destroyed after them.
    World world;
    std::shared_ptr<rt::Clip> outer = named("outer"), inner = named("inner"), leaf = named("leaf");
    Strings log;

    void SetUp() override {
        world.stage->addChild(outer);
        outer->addChild(inner);
        inner->addChild(leaf);
    }
    static std::shared_ptr<rt::Clip> named(const std::string& n) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(n);
        return c;
    }
    // Each entry reads "tag@node target origin", which shows both where the listener sat and where
    // the event began. The tag is copied into the listener, while the log is reached through the
    // fixture. The token is needed only by tests that remove the listener again.
    rt::ListenerToken record(rt::DisplayObject& on, const std::string& tag,
                             const char* type = "ping") {
        return on.addEventListener(type, [this, tag](rt::Event& e) {
            log.push_back(tag + "@" + e.currentTarget()->name() + " target " + e.target()->name());
        });
    }
};

// The listeners are added in a different order from the one expected: outer comes first here but
// is heard fourth. Only listeners on the same node, l1 and l2, keep the order in which they were
// added.
TEST_F(Dispatch, BubblesTargetFirstThenAncestorsInOrderAdded) {
    record(*outer, "o");
    record(*leaf, "l1");
    record(*leaf, "l2");
    record(*inner, "i");
    record(*world.stage, "s");
    rt::Event bubbling("ping", true);
    leaf->dispatchEvent(bubbling);
    // The stage has no name, hence the blank after "s@".
    EXPECT_EQ(log, (Strings{"l1@leaf target leaf", "l2@leaf target leaf", "i@inner target leaf",
                            "o@outer target leaf", "s@ target leaf"}));
    log.clear();
    // Without the second argument the event does not bubble, so outer and the stage stay silent
    // although both have listeners.
    rt::Event flat("ping");
    inner->dispatchEvent(flat);
    EXPECT_EQ(log, Strings{"i@inner target inner"});
}

TEST_F(Dispatch, ChangesDuringDispatch) {
    // Captured by reference because second gets its value only after the first handler is
    // registered; the handler reads it when the event arrives.
    rt::ListenerToken second, late;
    leaf->addEventListener("ping", [&](rt::Event&) {
        log.push_back("first");
        leaf->removeEventListener(second);        // before its turn: never called
        record(*leaf, "added at leaf");           // this node's turn has begun: not called now
        late = record(*inner, "added at inner");  // inner's turn is still to come: called
        outer->removeChild(inner);                // the path was taken at the start
    });
    second = record(*leaf, "second");
    record(*outer, "o");
    rt::Event e("ping", true);
    leaf->dispatchEvent(e);
    // outer still hears the event although inner, its link to leaf, was cut off before outer's
    // turn.
    EXPECT_EQ(log, (Strings{"first", "added at inner@inner target leaf", "o@outer target leaf"}));
    EXPECT_EQ(inner->parent(), nullptr);

    // Tokens are unique across objects: another object's token removes nothing here.
    auto foreign = record(*outer, "x");
    EXPECT_NE(foreign, late);
    leaf->removeEventListener(foreign);
    EXPECT_TRUE(outer->hasEventListener("ping"));
}

// Removal and release alone do not silence an object: its second listener still runs, and the
// object dies once the dispatch is over.
TEST_F(Dispatch, ObjectRemovedAndReleasedInsideItsOwnHandler) {
    std::weak_ptr<rt::DisplayObject> watch = leaf;
    int afterwards = 0;
    leaf->addEventListener("ping", [&](rt::Event& e) {
        inner->removeChild(leaf);
        leaf.reset();  // the last owner outside the dispatch
        EXPECT_FALSE(watch.expired());
        EXPECT_EQ(e.target()->name(), "leaf");
    });
    leaf->addEventListener(
        "ping", [&](rt::Event& e) { afterwards += e.currentTarget()->name() == "leaf"; });
    {
        // The event lives in its own block, so it is gone before the expiry check below.
        rt::Event e("ping", true);
        // The temporary from lock() lasts until the whole statement ends, so the object outlives
        // the reset of leaf in its handler.
        watch.lock()->dispatchEvent(e);
    }
    EXPECT_EQ(afterwards, 1);
    EXPECT_TRUE(watch.expired());
}

// Unlike a plain removal, unloading stops the listeners that were still to come, on the button as
// well as on the movie's root. The event itself travels on and reaches the stage.
TEST_F(Dispatch, MovieUnloadedFromInsideItsOwnClickHandler) {
    rt::MovieData d;
    d.symbols["Btn"] = {"Btn", "", {}};
    d.root.placements = {symbolAt(1, "Btn", "btn", 1, 1)};
    auto movie = makeMovie(d);
    auto root = world.start(movie);
    std::weak_ptr<rt::Clip> watchRoot = root;
    auto btn = root->childByName("btn");
    std::weak_ptr<rt::DisplayObject> watchBtn = btn;
    bool laterOnBtn = false, onRoot = false, onStage = false;
    btn->addEventListener(rt::events::Click, [&](rt::Event&) {
        // The handler gives up the test's own pointers to the movie and its root while the click
        // is still under way.
        movie->unload();
        world.stage->removeChild(root);
        root.reset();
        movie.reset();
    });
    btn->addEventListener(rt::events::Click, [&](rt::Event&) { laterOnBtn = true; });
    watchRoot.lock()->addEventListener(rt::events::Click, [&](rt::Event&) { onRoot = true; });
    world.stage->addEventListener(rt::events::Click, [&](rt::Event&) { onStage = true; });
    // From here the test holds the button only weakly, so the last check can tell whether anything
    // else kept it.
    btn.reset();
    {
        rt::Event click(rt::events::Click, true);
        watchBtn.lock()->dispatchEvent(click);
    }
    EXPECT_FALSE(laterOnBtn);  // its listeners never run again
    EXPECT_FALSE(onRoot);
    EXPECT_TRUE(onStage);  // the stage is not part of the movie
    EXPECT_TRUE(watchRoot.expired());
    EXPECT_TRUE(watchBtn.expired());
}

// Each node gets an event of its own, parent before child, and these do not bubble: otherwise
// branch would also log an entry with twig as target.
TEST_F(Dispatch, AddedAndRemovedReachTheWholeSubtreeEachTime) {
    auto branch = named("branch");
    auto twig = named("twig");
    branch->addChild(twig);
    for (auto* o : {branch.get(), twig.get()}) {
        record(*o, "added", rt::events::Added);
        record(*o, "removed", rt::events::Removed);
    }
    auto detached = named("detached");
    detached->addChild(branch);
    EXPECT_TRUE(log.empty());  // that tree does not reach the stage

    leaf->addChild(detached);
    EXPECT_EQ(log, (Strings{"added@branch target branch", "added@twig target twig"}));
    log.clear();
    // inner is three levels above branch, so the news must travel down through leaf and detached.
    outer->removeChild(inner);
    EXPECT_EQ(log, (Strings{"removed@branch target branch", "removed@twig target twig"}));
    log.clear();
    world.stage->addChild(inner);
    EXPECT_EQ(log, (Strings{"added@branch target branch", "added@twig target twig"}));
    log.clear();
    // Moving within the display is leaving and joining again.
    outer->addChild(branch);
    // The whole subtree leaves before any of it joins again; the pairs are not interleaved node by
    // node.
    EXPECT_EQ(log, (Strings{"removed@branch target branch", "removed@twig target twig",
                            "added@branch target branch", "added@twig target twig"}));
}

TEST_F(Dispatch, EnterFrameBroadcastInRegistrationOrderOnOrOffDisplay) {
    auto offDisplay = named("off");
    auto a = named("a"), b = named("b");
    world.stage->addChild(a);
    world.stage->addChild(b);
    rt::ListenerToken bToken;
    offDisplay->addEventListener(rt::events::EnterFrame, [&](rt::Event&) { log.push_back("off"); });
    a->addEventListener(rt::events::EnterFrame, [&](rt::Event&) {
        log.push_back("a");
        // bToken is filled in further down, after this handler is registered but before the
        // broadcast runs.
        b->removeEventListener(bToken);  // b's turn has not come: skipped
        auto fresh = named("fresh");     // registers during the broadcast: next time
        fresh->addEventListener(rt::events::EnterFrame,
                                [&](rt::Event&) { log.push_back("fresh"); });
        // The stage keeps fresh alive once this handler's local pointer is gone; without an owner
        // it would miss the next broadcast.
        world.stage->addChild(fresh);
    });
    bToken = b->addEventListener(rt::events::EnterFrame, [&](rt::Event&) { log.push_back("b"); });
    rt::DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(log, (Strings{"off", "a"}));

    log.clear();
    offDisplay.reset();  // released: dropped from the broadcast
    // Silences a's listener, which would otherwise log "a" and add another fresh clip. With b's
    // listener removed and the other clip released, only the first fresh is left.
    a->makeInert();
    rt::DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(log, Strings{"fresh"});
}

// Tests make many runtimes in one process: an object left over from one (kept
// alive by a test, a cycle or a static) must never be called by another.
TEST_F(Dispatch, PerFrameListenersBelongToTheRuntimeTheyJoined) {
    int mine = 0, leftOver = 0;
    outer->addEventListener(rt::events::EnterFrame, [&](rt::Event&) { ++mine; });
    auto earlier = std::make_unique<rt::Runtime>();
    std::shared_ptr<rt::Clip> survivor;
    {
        // Makes the earlier runtime current for this block only. The survivor is created and
        // subscribed inside it, so it belongs there, and the broadcast in the block passes outer
        // by.
        const rt::CurrentRuntimeScope scope(*earlier);
        survivor = named("survivor");
        survivor->addEventListener(rt::events::EnterFrame, [&](rt::Event&) { ++leftOver; });
        rt::DisplayObject::broadcastEnterFrame();
    }
    EXPECT_EQ(leftOver, 1);
    EXPECT_EQ(mine, 0);

    rt::DisplayObject::broadcastEnterFrame();
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(leftOver, 1);

    // The survivor now has a listener but no runtime. Broadcasting before and after its release
    // checks that neither state disturbs the current runtime.
    earlier.reset();  // the survivor outlives its runtime
    rt::DisplayObject::broadcastEnterFrame();
    survivor.reset();
    rt::DisplayObject::broadcastEnterFrame();
    // One call for each of the three broadcasts made outside the block; the one inside it counted
    // for leftOver alone.
    EXPECT_EQ(mine, 3);
    EXPECT_EQ(leftOver, 1);
}

}  // namespace
