// Hot spots find their targets by name when the child clicks: a screen whose
// own timeline places a target again still moves the one shown.
#include <gtest/gtest.h>

#include "CodesFixture.h"

namespace codestest {
namespace {

// Lesson 3 (set 3): btnT0 plays mc from frame 2. The screen's timeline runs
// three frames and stops; mc of frame 1 gives way to a new mc on frame 2.
std::string replacingExploration() {
    json m = baseMovie();
    m["class"] = "tanmi1";
    addSteppedArt(m, "f", 6, 40, 40);
    m["symbols"]["Six"] = steppedSymbol("f", 6);
    auto spanned = [](json p, int from, int to) {
        p["from"] = from;
        p["to"] = to;
        return p;
    };
    json p = json::array();
    int d = 1;
    for (const char* name : {"btnIntro", "btnReturn", "btnRestart", "btnNext", "btnT0"})
        p.push_back(spanned(place(d, "Six", name, 20.0 + 60 * d, 600), 1, 3)), ++d;
    p.push_back(spanned(place(20, "Six", "mc", 400, 300), 1, 1));
    p.push_back(spanned(place(21, "Six", "mc", 400, 300), 2, 3));
    m["timeline"] = {{"frames", 3}, {"actions", {{"3", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

using HotSpots = PlayerTest;

TEST_F(HotSpots, ATargetPlacedAgainByTheScreenStillAnswers) {
    content.write("Volume2/lession3/tanmi1.movie", replacingExploration());
    start();
    click("btn2");
    ASSERT_TRUE(menuArrived());
    click("a2");
    ASSERT_TRUE(screenArrived("tanmi1"));
    auto first = screen()->childByName("mc");
    h().waitFrames(4);
    auto mc = std::dynamic_pointer_cast<rt::Clip>(screen()->childByName("mc"));
    ASSERT_TRUE(mc);
    ASSERT_NE(mc, first) << "the screen's timeline did not place mc again";
    click("btnT0");
    h().waitFrames(2);
    EXPECT_GT(mc->currentFrame(), 2);
    click("btnRestart");
    EXPECT_EQ(mc->currentFrame(), 1);
}

}  // namespace
}  // namespace codestest
