/*
 * Moves pictures onto two overlapping regions and asks the game whether each region holds the
 * number of pictures its answer key gives. The fixture builds one screen; each test initialises
 * its game objects against that screen, moves pictures by drag or by direct placement, and then
 * calls Check. Several games can share the screen, told apart by the name prefix they were given.
 */
#include <map>
#include <string>
#include <vector>

#include "DragFixture.h"
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"
#include "framework/Games/Drag_Free_NoCopy_CountAreaV2.h"

namespace frameworktest {

using Origins = std::map<std::string, rt::Point>;

// screen (the movie test/drag.movie)
//  ├─ area0 (100,300) 200x150 ─┐ overlapping at x 250..300
//  ├─ area1 (250,300) 200x150 ─┘
//  ├─ btn0 ... btn3 at (100 + 100 i, 100), 40x40
//  └─ Btn0, Btn1 at (100 + 100 i, 500), 40x40
class CountAreaTest : public DragTest {
  protected:
    CountAreaTest() {
        add("area0", 100, 300, 200, 150);
        add("area1", 250, 300, 200, 150);
        for (int i = 0; i < 4; ++i) add("btn" + std::to_string(i), 100 + 100.0 * i, 100);
        for (int i = 0; i < 2; ++i) add("Btn" + std::to_string(i), 100 + 100.0 * i, 500);
    }
    // Sets coordinates without any pointer input, so Check has to count from where the pictures
    // are now, not from recorded drops.
    void place(const Origins& origins) {
        for (const auto& [name, p] : origins) el(name)->setPosition(p.x, p.y);
    }
    int depthOf(const std::string& name) const { return screen->childIndex(*el(name)); }
};

// Key {3, 2} needs five counts from four pictures: origins at x 120 and 140 lie in area0 alone,
// 400 in area1 alone, and 270 in both.
TEST_F(CountAreaTest, CheckCountsPicturesByTheirOriginInEachRegion) {
    tadpole::Drag_Free_NoCopy_CountArea game;
    game.InitGame("btn", "area", 4, 2, {3, 2}, screen.get());
    const Origins threeAndTwo{
        {"btn0", {120, 320}}, {"btn1", {140, 320}}, {"btn2", {270, 320}}, {"btn3", {400, 320}}};
    const Origins otherPictures{
        {"btn3", {120, 320}}, {"btn2", {140, 320}}, {"btn1", {270, 320}}, {"btn0", {400, 320}}};
    struct Case {
        const char* what;
        Origins origins;
        bool expected;
    } cases[] = {
        {"one picture in both regions", threeAndTwo, true},
        {"other pictures, same counts", otherPictures, true},
        {"half inside, origin outside",
         {{"btn0", {80, 320}}, {"btn1", {140, 320}}, {"btn2", {270, 320}}, {"btn3", {400, 320}}},
         false},
        {"start positions", {}, false},
    };
    for (const auto& c : cases) {
        // Restart puts the pictures back first, as a case moves only those it names; the last case
        // names none and so checks the start positions.
        game.Restart();
        place(c.origins);
        EXPECT_EQ(game.Check(), c.expected) << c.what;
    }
    tadpole::Drag_Free_NoCopy_CountArea idle;
    // Relies on the last case having left the pictures at their start, where both regions count 0.
    idle.InitGame("btn", "area", 4, 2, {0, 0}, screen.get());
    EXPECT_TRUE(idle.Check());
}

TEST_F(CountAreaTest, PicturesStayWhereDroppedAndMayBeRaisedOnPress) {
    tadpole::Drag_Free_NoCopy_CountArea flat, raised;
    flat.InitGame("btn", "area", 4, 2, {1, 1}, screen.get());
    raised.InitGame("Btn", "area", 2, 2, {0, 1}, screen.get(), true);
    const int btn0Depth = depthOf("btn0");
    dropAt("btn0", {130, 330});
    EXPECT_EQ(at("btn0"), (rt::Point{130, 330}));
    EXPECT_EQ(depthOf("btn0"), btn0Depth);

    // Pressed, Btn0 goes on top; released over btn3 stacked above its start, it
    // still lets go and stays where it was dropped.
    el("btn3")->setPosition(400, 300);
    // Held at (20, 20) and carried to (420, 320), so the origin lands at (400, 300). That is on
    // area1's top edge, which counts as inside.
    drag("Btn0", {20, 20}, {420, 320}, /*hold=*/true);
    EXPECT_EQ(depthOf("Btn0"), screen->numChildren() - 1);
    player.stage->pointerUp({420, 320});
    // This move would still carry the picture along if the release had not let go of it.
    player.stage->pointerMove({10, 10});
    EXPECT_EQ(at("Btn0"), (rt::Point{400, 300}));
    EXPECT_TRUE(raised.Check());
    EXPECT_TRUE(flat.Check());  // btn0 and btn3: Btn0 counts for its own instance only

    raised.Restart();
    EXPECT_EQ(at("Btn0"), (rt::Point{100, 500}));
    EXPECT_EQ(at("btn0"), (rt::Point{130, 330}));
}

TEST_F(CountAreaTest, V2KeepsAKeyGivenAtCheckTime) {
    tadpole::Drag_Free_NoCopy_CountAreaV2 game;
    game.InitGame("btn", "area", 4, 2, {0, 0}, screen.get());
    place({{"btn0", {120, 320}}});
    EXPECT_FALSE(game.Check());
    // One picture at x 120 makes the counts 1 and 0. The key passed here replaces {0, 0}, so the
    // next Check without arguments passes too.
    EXPECT_TRUE(game.Check({1, 0}));
    EXPECT_TRUE(game.Check());
    EXPECT_EQ(game.Ans(), (std::vector<int>{1, 0}));
}

TEST_F(CountAreaTest, MissingElementsAndShortKeysGiveOneLineAndTheRestWorks) {
    tadpole::Drag_Free_NoCopy_CountAreaV2 game;
    game.InitGame("btn", "area", 5, 3, {1, 0}, screen.get());
    for (const char* line :
         {"test/drag.movie: missing element btn4", "test/drag.movie: missing element area2",
          "test/drag.movie: answer key of length 2 for 3 elements area0 ..."})
        EXPECT_EQ(traceLinesWith(line), 1) << line;
    dropAt("btn0", {130, 330});
    EXPECT_EQ(at("btn0"), (rt::Point{130, 330}));
    EXPECT_FALSE(game.Check());
    EXPECT_FALSE(game.Check({1, 0, 0}));  // area2 is missing: nothing can be counted there
    EXPECT_EQ(game.AreaName(), "area");
}

}  // namespace frameworktest
