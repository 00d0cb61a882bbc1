// The draggable-pieces story on a story movie whose own timeline loops:
// restart puts the pieces back where they stood when the screen opened, not
// where they stood when the story last came round to frame 1.
#include <gtest/gtest.h>

#include "CodesFixture.h"

namespace {

using namespace codestest;

std::string loopingStory() {
    json m = baseMovie();
    m["class"] = "qingjing";
    addSteppedArt(m, "btn", 2, 60, 40);
    m["symbols"]["Btn"] = steppedSymbol("btn", 2);
    json p = json::array();
    int d = 1;
    auto span = [&](const std::string& name, double x, double y) {
        json e = place(d++, "Btn", name, x, y);
        e["to"] = 10;
        p.push_back(e);
    };
    for (int n = 1; n <= 5; ++n) {
        std::string piece = "a";
        span(piece += std::to_string(n), 100.0 * n, 200);
    }
    span("btnIntro", 100, 600);
    span("btnReturn", 200, 600);
    span("btnRestart", 300, 600);
    m["timeline"] = {{"frames", 10}, {"placements", p}};  // no stop: it loops
    return m.dump();
}

class StoryPieces : public PlayerTest {};

TEST_F(StoryPieces, RestartAfterLoopsPutsPiecesWhereTheyStartedAndSilenceNeverPlaysIntro) {
    content.write("Volume2/lession3/lesson.json", R"({"format": 1, "set": 4})");
    content.write("Volume2/lession3/qingjing.movie", loopingStory());
    content.writeMp3("Volume2/lession3/Sounds/Qingjing_Intro.mp3", 1000);
    start();
    h().waitMs(1100);
    click("btn2");
    ASSERT_TRUE(menuArrived());
    click("a1");
    ASSERT_TRUE(screenArrived("qingjing"));
    auto piece = screen()->childByName("a2");
    ASSERT_TRUE(piece);
    for (int round = 0; round < 2; ++round) {  // listeners must not pile up either
        ASSERT_TRUE(h().drag("a2", rt::Point{700, 450})) << h().lastError();
        EXPECT_NE(piece->x(), 200);
        h().waitFrames(25);  // the story comes round to frame 1 twice
        click("btnRestart");
        EXPECT_EQ(piece->x(), 200);
        EXPECT_EQ(piece->y(), 200);
    }
    const std::size_t mark = soundMark();
    click("btnIntro");
    click("btnIntro");
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"stopall", "stopall"}));
}

}  // namespace
