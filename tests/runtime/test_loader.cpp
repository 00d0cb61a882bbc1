/*
 * Drives the runtime's loader over fixture movies and pins down the moments a load goes through. A
 * load hands back an empty slot at once and finishes on a later turn of the clock, so the tests
 * start a load, change something, then call runPosted() and look at the slot, the completion count
 * and the trace lines. The shared fixture makes its own runtime current for the length of one
 * test.
 */
#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

namespace {

// A current runtime whose content root is the test fixtures.
struct LoaderWorld : ::testing::Test {
    // Declared first, so it is destroyed last: completedRoot and the fixture's own hold on the
    // stage are let go while the runtime still exists.
    rt::Runtime runtime;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);
    int completions = 0;
    rt::ClipPtr completedRoot;

    LoaderWorld() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = stage;
        runtime.content = rt::ContentRoot(TADPOLE_TEST_DATA "/content");
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // runtime it names is still there.
    ~LoaderWorld() override { rt::setCurrentRuntime(nullptr); }

    // The slot joins the stage after load() has returned, which is in time because arrival waits
    // for runPosted(). The stage then owns the slot, so a test may ignore the result.
    rt::LoadingSlotPtr load(const std::string& path) {
        auto slot = runtime.loader.load(path, [this](rt::ClipPtr root) {
            ++completions;
            completedRoot = std::move(root);
        });
        stage->addChild(slot);
        return slot;
    }
    const std::vector<std::string>& trace() const { return runtime.trace.lines(); }
};

TEST_F(LoaderWorld, ArrivesOnALaterTurnWithTheRootInItsSlot) {
    // What frame 1 and "added" see of the slot, recorded as they happen.
    rt::LoadingSlotPtr slot;
    // Both start at the opposite of what is expected, so a sink that misses the line fails the
    // test.
    bool inSlotAtFrame1 = false, completedAtFrame1 = true;
    runtime.trace.setVerbose(true);  // the content's trace action is a note
    runtime.trace.setSink([&](const std::string& line) {
        if (line != "frame 1 of screen") return;
        inSlotAtFrame1 = slot->content() && slot->content()->parent() == slot.get();
        completedAtFrame1 = completions > 0;
    });
    slot = load("loader/screen.movie");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->path(), "loader/screen.movie");
    EXPECT_EQ(slot->numChildren(), 0);
    EXPECT_EQ(slot->content(), nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(trace().empty());

    runtime.clock.runPosted();
    ASSERT_EQ(completions, 1);
    ASSERT_NE(completedRoot, nullptr);
    EXPECT_EQ(slot->content(), completedRoot);
    EXPECT_EQ(completedRoot->parent(), slot.get());
    EXPECT_NE(completedRoot->childByName("btn0"), nullptr);
    EXPECT_EQ(slot->loadedMovie()->path(), "loader/screen.movie");
    EXPECT_TRUE(inSlotAtFrame1);
    EXPECT_FALSE(completedAtFrame1);
    EXPECT_EQ(trace(), std::vector<std::string>{"frame 1 of screen"});

    runtime.clock.advanceBy(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderWorld, UnloadingAMovieUnloadsTheMoviesLoadedInsideIt) {
    // A feedback movie shown over a screen goes when the screen is unloaded,
    // and so does a load into the screen that has not arrived yet.
    auto outer = load("loader/screen.movie");
    runtime.clock.runPosted();
    ASSERT_NE(outer->content(), nullptr);
    // No completion is passed, so this load leaves the count at 1, from outer alone. Hanging it in
    // the content and not on the stage makes it part of what outer unloads.
    auto arrived = runtime.loader.load("loader/screen.movie");
    outer->content()->addChild(arrived);
    runtime.clock.runPosted();
    ASSERT_NE(arrived->loadedMovie(), nullptr);
    auto pending =
        runtime.loader.load("loader/screen.movie", [this](rt::ClipPtr) { ++completions; });
    outer->content()->addChild(pending);
    const int before = completions;

    outer->unload();
    runtime.clock.runPosted();
    EXPECT_TRUE(arrived->loadedMovie()->unloaded());
    EXPECT_EQ(arrived->content(), nullptr);
    EXPECT_EQ(completions, before);
    EXPECT_EQ(pending->numChildren(), 0);
}

TEST_F(LoaderWorld, RootHearsAddedBeforeFrameOneWhenTheSlotIsOnTheDisplay) {
    std::vector<std::string> order;
    runtime.classes.define("Probe", [&](const rt::ClassContext&) {
        auto clip = std::make_shared<rt::Clip>();
        clip->addEventListener(rt::events::Added, [&](rt::Event&) { order.push_back("added"); });
        clip->addFrameScript(1, [&] { order.push_back("frame 1"); });
        return clip;
    });
    load("loader/probe.movie");
    runtime.clock.runPosted();
    EXPECT_EQ(order, (std::vector<std::string>{"added", "frame 1"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderWorld, UnloadBeforeArrivalCancels) {
    auto slot = load("loader/screen.movie");
    slot->unload();
    runtime.clock.runPosted();
    runtime.clock.advanceBy(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(slot->numChildren(), 0);
    EXPECT_EQ(slot->content(), nullptr);
    EXPECT_TRUE(trace().empty());
}

TEST_F(LoaderWorld, DroppedSlotNeverCompletes) {
    // The returned slot dies at the end of this statement, so nothing on the display owns it when
    // the turn runs; a loader that kept it alive itself would complete here.
    runtime.loader.load("loader/screen.movie", [this](rt::ClipPtr) { ++completions; });
    runtime.clock.runPosted();
    EXPECT_EQ(completions, 0);
}

TEST_F(LoaderWorld, UnloadAfterArrivalSilencesAndEmptiesTheSlot) {
    auto slot = load("loader/screen.movie");
    runtime.clock.runPosted();
    ASSERT_EQ(completions, 1);
    const auto movie = slot->loadedMovie();
    slot->unload();
    EXPECT_TRUE(movie->unloaded());
    EXPECT_EQ(slot->numChildren(), 0);
    EXPECT_EQ(slot->content(), nullptr);
    EXPECT_EQ(completedRoot->parent(), nullptr);
    slot->unload();  // twice is harmless
}

TEST_F(LoaderWorld, UnloadFromTheCompletionIsSafe) {
    // The lambda reads slot by reference, which works because the completion runs on a later turn,
    // after the assignment. Its own root argument keeps the clip alive past the unload.
    rt::LoadingSlotPtr slot = runtime.loader.load("loader/screen.movie", [&](rt::ClipPtr root) {
        ++completions;
        slot->unload();
        EXPECT_EQ(root->parent(), nullptr);
    });
    stage->addChild(slot);
    runtime.clock.runPosted();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(slot->numChildren(), 0);
}

TEST_F(LoaderWorld, UnloadableMoviesTraceOneLineAndNeverComplete) {
    struct Case {
        const char* path;
        const char* line;
    };
    // The fifth path would resolve to an existing file, yet it is refused because it steps above
    // the root on its way.
    const Case cases[] = {
        {"loader/nothere.movie", "loader/nothere.movie: cannot read movie: the file is missing"},
        {"loader", "loader: cannot read movie: the file is a directory, not a file"},
        {"loader/malformed.movie",
         "loader/malformed.movie:3: /timeline/frames: must be between 1 and 100000"},
        {"loader/syntax.movie",
         "loader/syntax.movie:1:40: syntax error while parsing object key - "
         "unexpected '}'; expected string literal"},
        {"../content/loader/screen.movie",
         "path leaves the content root: ../content/loader/screen.movie"},
        {"/etc/passwd", "absolute path refused: /etc/passwd"},
    };
    for (const auto& c : cases) {
        // The trace is compared whole, so each case starts from an empty one; completions is not
        // reset, since no case may raise it.
        runtime.trace.clear();
        auto slot = load(c.path);
        runtime.clock.runPosted();
        runtime.clock.advanceBy(500);
        EXPECT_EQ(completions, 0) << c.path;
        EXPECT_EQ(slot->numChildren(), 0) << c.path;
        EXPECT_EQ(trace(), std::vector<std::string>{c.line});
    }
}

TEST_F(LoaderWorld, ParsesAScreenOnceHoweverItIsSpelt) {
    auto first = load("loader/screen.movie");
    // The ".." here just undoes "loader" and stays inside the root, so the path comes down to
    // loader/screen.movie.
    auto second = load("./loader//../loader/screen.movie");
    runtime.clock.runPosted();
    ASSERT_EQ(completions, 2);
    ASSERT_NE(first->loadedMovie(), second->loadedMovie());
    // Addresses are compared: two movies with two content trees share one parsed MovieData.
    EXPECT_EQ(&first->loadedMovie()->data(), &second->loadedMovie()->data());
    EXPECT_NE(first->content(), second->content());
    EXPECT_EQ(runtime.loader.parsed("loader/screen.movie").get(), &first->loadedMovie()->data());
}

}  // namespace
