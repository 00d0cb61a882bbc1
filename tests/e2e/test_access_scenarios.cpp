// The access scenarios of tests/scenarios/ play the demo volume as the player
// runs them (`tadpole --headless --script`, the app's stage preparation
// included): a game, a sticker scene and a drawing board by two switches
// alone, and the lock. Run from the repository root they also write the
// pictures of docs/screens/access-*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TempContent.h"
#include "Codes/AccessGuide.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/display/Shape.h"
#include "runtime/host/Harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(TADPOLE_TEST_DATA).parent_path() / "scenarios";

// Strokes drawn on the board's layer.
int strokesBeside(const rt::DisplayObjectPtr& board) {
    int n = 0;
    if (!board || !board->parent()) return 0;
    for (const auto& c : board->parent()->children())
        if (auto s = std::dynamic_pointer_cast<rt::Shape>(c))
            n += static_cast<int>(s->strokes().size());
    return n;
}

class AccessScenario : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        before = fs::current_path();
        fs::current_path(scratch.root());
        fs::create_directories("docs/screens");
    }
    void TearDown() override {
        fs::current_path(before);
        tadpole::Common::destroyInstance();
    }
    testsupport::TempContent scratch;
    fs::path before;
};

TEST_P(AccessScenario, PlaysAsWritten) {
    const fs::path file = kScenarios / (std::string("access-") + GetParam() + ".scn");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    rt::PlayerOptions options;
    options.contentRoot = TADPOLE_DEMO_ROOT;
    options.registerClasses = tadpole::registerClasses;
    options.prepareStage = tadpole::prepareStage;
    rt::Harness h(options);
    std::ostringstream err;
    EXPECT_EQ(rt::runScript(h, in, err, file.filename().string()), 0) << err.str();
    EXPECT_TRUE(fs::exists(std::string("docs/screens/access-") + GetParam() + ".png"));
    if (std::string(GetParam()) == "board") {
        EXPECT_EQ(strokesBeside(h.find("mcBoard")), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, AccessScenario,
                         ::testing::Values("game", "stickers", "board", "lock"));

// A number card carried goes to the box alone: not to its own label, nor to
// the other cards' labels, which the screen declares beside its places.
TEST(AccessGuide, ACardsPlacesAreTheBoxesNotTheLabels) {
    rt::PlayerOptions options;
    options.contentRoot = TADPOLE_DEMO_ROOT;
    options.registerClasses = tadpole::registerClasses;
    options.prepareStage = tadpole::prepareStage;
    rt::Harness h(options);
    std::istringstream script("wait 1100 ms\nclick btn6\nwait 3 frames\nclick a4\nwait 3 frames\n");
    std::ostringstream err;
    ASSERT_EQ(rt::runScript(h, script, err, "lesson7"), 0) << err.str();
    auto card = h.find("btn0");
    ASSERT_TRUE(card);
    std::vector<std::string> places;
    for (const auto& p : tadpole::LessonAccessGuide().dropPlaces(*card))
        places.push_back(p->name());
    EXPECT_EQ(places, std::vector<std::string>{"area0"});
    tadpole::Common::destroyInstance();
}

}  // namespace
