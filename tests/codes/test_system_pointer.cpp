// The app hides and shows the system pointer when the drawing board asks.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../support/TempContent.h"
#include "Codes/SystemPointer.h"
#include "framework/CustomEvent.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

namespace {

using tadpole::CustomEvent;

class SystemPointerTest : public ::testing::Test {
  protected:
    SystemPointerTest() {
        const char* empty = R"({"format": 1, "timeline": {"frames": 1}})";
        content.write("index.movie", empty);
        content.write("board.movie", empty);
        rt::PlayerOptions options{
            content.root(), "index.movie", 1, {}, tadpole::followPointerAnnouncements};
        harness = std::make_unique<rt::Harness>(options);
        EXPECT_TRUE(harness->started());
    }

    // A screen holding a drawing board, loaded onto the stage.
    rt::LoadingSlotPtr loadBoardScreen() {
        auto slot = rt().loader.load("board.movie");
        harness->stage().addChild(slot);
        for (int i = 0; i < 3000 && !slot->content(); ++i) {
            rt().clock.runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(slot->content());
        board = std::make_shared<rt::Clip>();
        slot->content()->addChild(board);
        return slot;
    }
    void announce(const char* name) {
        rt::Event e(name, true);
        board->dispatchEvent(e);
    }
    rt::Runtime& rt() { return harness->runtime(); }
    bool visible() { return rt().systemPointerVisible; }

    testsupport::TempContent content;
    std::unique_ptr<rt::Harness> harness;
    rt::ClipPtr board;
};

TEST_F(SystemPointerTest, FollowsTheBubblingAnnouncements) {
    loadBoardScreen();
    ASSERT_TRUE(visible());
    announce(CustomEvent::HideMouse);
    EXPECT_FALSE(visible());
    announce(CustomEvent::HideMouse);
    harness->waitFrames(2);
    EXPECT_FALSE(visible());
    announce(CustomEvent::ShowMouse);
    EXPECT_TRUE(visible());
    // Not bubbling: never reaches the app.
    rt::Event quiet(CustomEvent::HideMouse, false);
    board->dispatchEvent(quiet);
    EXPECT_TRUE(visible());
}

// A child who leaves the screen while the pen stands in must get the pointer back.
TEST_F(SystemPointerTest, ComesBackWhenTheScreenThatHidItGoes) {
    auto slot = loadBoardScreen();
    announce(CustomEvent::HideMouse);
    slot->unload();
    EXPECT_FALSE(visible());  // noticed on the next frame
    harness->waitFrames(1);
    EXPECT_TRUE(visible());

    loadBoardScreen();
    announce(CustomEvent::HideMouse);
    board->parent()->removeChild(board);
    harness->waitFrames(1);
    EXPECT_TRUE(visible());
}

}  // namespace
