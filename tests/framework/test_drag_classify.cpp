/*
 * Drives Drag_ClassifyV3 with simulated pointer input on a small screen of regions and pictures,
 * then reads back positions, rotations, the current picture and the verdict of Check. The fixture
 * draws the regions, lays out the pictures and turns a wanted landing point into pointer events.
 * Elements go on the screen before InitGame, which looks them up by prefix and index. A table
 * covers where a drop lands; separate tests cover keys, dragging, restarting, two games on one
 * screen and faulty content.
 */
#include <ostream>
#include <string>
#include <vector>

#include "MechanicScreen.h"
#include "framework/Games/Drag_ClassifyV3.h"
#include "runtime/display/Shape.h"

namespace frameworktest {

using tadpole::Drag_ClassifyV3;

// Regions drawn as two round blobs 120 apart (radius 20 around their ends),
// so the middle of a region's box is outside its drawn shape:
//   area0 at (300,150): box x 270-450, y 130-170
//   area1 at (300,300)
//   area2 at (440,180): its box overlaps area0's around (420,165)
// Pictures btn0 ... (40x40 boxes) wait in a row at y 450.
class DragClassifyTest : public MechanicScreen {
  protected:
    void addRegions(const std::string& prefix = "area") {
        region(prefix + "0", 300, 150);
        region(prefix + "1", 300, 300);
        region(prefix + "2", 440, 180);
    }
    void region(const std::string& name, double x, double y) {
        auto r = std::make_shared<rt::Clip>();
        r->setName(name);
        for (double from : {-10.0, 110.0}) {
            auto blob = std::make_shared<rt::Shape>();
            blob->lineStyle(40, 0x3366FF);
            blob->moveTo(from, 0);
            blob->lineTo(from + 20, 0);
            r->addChild(blob);
        }
        r->setPosition(x, y);
        screen->addChild(r);
    }
    void addPictures(int n, const std::string& prefix = "btn") { addRow(prefix, 0, n, 450); }

    // Grab a picture `grab` away from its origin and let go where its origin is at `to`.
    void drag(const std::string& name, rt::Point grab, rt::Point to) {
        const rt::Point from{el(name)->x() + grab.x, el(name)->y() + grab.y};
        player.stage->pointerMove(from);
        player.stage->pointerDown(from);
        // The grab offset is added again because the picture keeps its distance to the pointer:
        // with grab (35,5) and target (385,150) the pointer is released at (420,155).
        player.stage->pointerMove({to.x + grab.x, to.y + grab.y});
        player.stage->pointerUp({to.x + grab.x, to.y + grab.y});
    }
    rt::Point at(const std::string& name) const { return {el(name)->x(), el(name)->y()}; }
};

// Two flags are needed because the checks are not opposites: a picture in region 1 fails both the
// key {0} and the key {-2}.
struct DropCase {
    const char* what;
    rt::Point grab, to;
    bool isAutoPos;
    rt::Point landed;
    bool inRegion0, inNoRegion;  // Check() with the key {0}, Check({-2})
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }

class DragClassifyDrop : public DragClassifyTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DragClassifyDrop, ThePicturesOriginDecides) {
    const auto& c = GetParam();
    addRegions();
    addPictures(1);
    Drag_ClassifyV3 game;
    game.InitGame("btn", "area", 3, {0}, screen.get(), c.isAutoPos);
    drag("btn0", c.grab, c.to);
    EXPECT_EQ(at("btn0"), c.landed);
    EXPECT_EQ(game.CrtBtn(), el("btn0"));
    EXPECT_EQ(game.Check(), c.inRegion0);
    EXPECT_EQ(game.Check({-2}), c.inNoRegion);
}

// Without snapping, the drawn shape under the picture's origin counts: x 360 falls in the gap
// between area0's blobs, so the picture is in no region. With snapping the box decides and the
// picture moves to the region's origin. At (420,165) both area0's box (270-450, 130-170) and
// area2's (410-590, 160-200) match, and the lower index wins.
INSTANTIATE_TEST_SUITE_P(
    Table, DragClassifyDrop,
    ::testing::Values(
        DropCase{"on a blob", {5, 5}, {300, 150}, false, {300, 150}, true, false},
        DropCase{"origin on a blob, pointer beside",
                 {35, 35},
                 {300, 150},
                 false,
                 {300, 150},
                 true,
                 false},
        DropCase{"pointer on a blob, origin beside",
                 {35, 5},
                 {385, 150},
                 false,
                 {385, 150},
                 false,
                 true},
        DropCase{"inside the box, outside the shape",
                 {20, 20},
                 {360, 150},
                 false,
                 {360, 150},
                 false,
                 true},
        DropCase{
            "snapped from inside the box", {20, 20}, {360, 150}, true, {300, 150}, true, false},
        DropCase{"snapped where boxes overlap: lower index",
                 {5, 5},
                 {420, 165},
                 true,
                 {300, 150},
                 true,
                 false},
        DropCase{"snapped to another region", {5, 5}, {320, 310}, true, {300, 300}, false, false},
        DropCase{"dropped on nothing", {5, 5}, {100, 250}, true, {100, 250}, false, true}));

TEST_F(DragClassifyTest, EachPictureIsJudgedByItsOwnEntry) {
    addRegions();
    addPictures(3);
    Drag_ClassifyV3 game;
    game.InitGame("btn", "area", 3, {0, 0, -2}, screen.get());
    EXPECT_EQ(el("btn1")->prop("pos"), rt::Value(rt::Point{110, 450}));
    EXPECT_FALSE(game.Check());
    drag("btn0", {5, 5}, {300, 150});
    drag("btn1", {5, 5}, {420, 150});  // the other blob of the same region
    EXPECT_TRUE(game.Check()) << "btn2 left at its start lies in no region";
    EXPECT_FALSE(game.Check({1, 0, -2}));
    EXPECT_TRUE(game.Check()) << "a key given to Check is for that check only";
    drag("btn2", {5, 5}, {300, 300});
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check({0, 0, 1}));
}

TEST_F(DragClassifyTest, PressRaisesAndAnyReleaseEndsTheDragOnThePicture) {
    addRegions();
    addPictures(2);
    auto cover = clipOnStage("cover");  // stacked above the whole screen
    auto art = std::make_shared<rt::Shape>();
    // Thick enough to span x 150-450 and y 200-400, which hides the release point but leaves
    // btn0's start at (50,450) free to press.
    art->lineStyle(200, 0);
    art->moveTo(250, 300);
    art->lineTo(350, 300);
    cover->addChild(art);
    Drag_ClassifyV3 game;
    game.InitGame("btn", "area", 3, {1, -2}, screen.get(), true);

    player.stage->pointerDown({55, 455});
    EXPECT_EQ(screen->childIndex(*el("btn0")), screen->numChildren() - 1) << "raised on press";
    player.stage->pointerMove({325, 315});
    // Guards the premise: if the cover did not take the pointer here, the release below would not
    // test a release away from the picture.
    ASSERT_EQ(player.stage->pointerTarget({325, 315}), cover);
    player.stage->pointerUp({325, 315});  // over the cover, not the picture
    EXPECT_EQ(game.CrtBtn(), el("btn0"));
    EXPECT_EQ(at("btn0"), (rt::Point{300, 300})) << "snapped though released over the cover";
    player.stage->pointerMove({600, 500});
    EXPECT_EQ(at("btn0"), (rt::Point{300, 300})) << "no longer follows the pointer";
    EXPECT_TRUE(game.Check());
}

TEST_F(DragClassifyTest, RestartEndsADragAndUndoesScaleAndTurns) {
    addRegions();
    addPictures(2);
    add("btnRotate", 700, 50, 1);
    el("btn1")->setScaleX(0.5);
    el("btn1")->setRotation(30);
    Drag_ClassifyV3 game;
    game.InitGame("btn", "area", 3, {0, 1}, screen.get());
    EXPECT_EQ(el("btn1")->scaleX(), 1) << "shown at scale 1 from the start";
    EXPECT_EQ(el("btn1")->rotation(), 0);

    tap("btnRotate");
    EXPECT_EQ(el("btn0")->rotation(), 0) << "nothing released yet";
    drag("btn0", {5, 5}, {300, 150});
    drag("btn1", {5, 5}, {300, 300});
    // InitGame got no step, so each tap turns by the default -1; btn1 was released after btn0 and
    // takes both taps.
    taps({"btnRotate", "btnRotate"});
    EXPECT_EQ(el("btn1")->rotation(), -2) << "the picture last released, 1 degree anticlockwise";
    EXPECT_EQ(el("btn0")->rotation(), 0);
    el("btn1")->setScaleY(2);

    player.stage->pointerMove({305, 155});
    // The pointer stays down across Restart, so the later move and release would carry btn0 away
    // if the drag were still alive.
    player.stage->pointerDown({305, 155});  // btn0, held
    game.Restart();
    EXPECT_EQ(at("btn0"), (rt::Point{50, 450}));
    EXPECT_EQ(at("btn1"), (rt::Point{110, 450}));
    EXPECT_EQ(el("btn1")->rotation(), 0);
    EXPECT_EQ(el("btn1")->scaleY(), 1);
    player.stage->pointerMove({500, 500});
    player.stage->pointerUp({500, 500});
    EXPECT_EQ(at("btn0"), (rt::Point{50, 450})) << "restart ended the drag";
    // Restart also forgets the picture last released, so the tap that follows has none to turn.
    EXPECT_EQ(game.CrtBtn(), nullptr);
    tap("btnRotate");
    EXPECT_EQ(el("btn1")->rotation(), 0);
}

// Both games share one screen and one btnRotate, and their regions lie at the same places. One tap
// turns each game's own last released picture by that game's step: 90 for lower, the default -1
// for upper. Matching names without regard to case would mix up their pictures.
TEST_F(DragClassifyTest, RotationStepAndInstancesToldApartByCase) {
    addRegions();
    addRegions("Area");
    addPictures(1);
    addRow("Btn", 0, 1, 520);
    add("btnRotate", 700, 50, 1);
    Drag_ClassifyV3 lower, upper;
    lower.InitGame("btn", "area", 3, {0}, screen.get(), false, rt::Point{0.8, 0.8}, 90);
    upper.InitGame("Btn", "Area", 3, {-2}, screen.get(), true);
    drag("btn0", {5, 5}, {300, 150});
    drag("Btn0", {5, 5}, {320, 310});
    EXPECT_EQ(lower.CrtBtn(), el("btn0"));
    EXPECT_EQ(upper.CrtBtn(), el("Btn0"));
    EXPECT_EQ(at("btn0"), (rt::Point{300, 150}));
    tap("btnRotate");
    EXPECT_EQ(el("btn0")->rotation(), 90);
    EXPECT_EQ(el("Btn0")->rotation(), -1);
    EXPECT_TRUE(lower.Check());
    EXPECT_FALSE(upper.Check());
}

TEST_F(DragClassifyTest, BadContentGivesOneLineAndTheRestWorks) {
    region("area0", 300, 150);
    addPictures(3);
    screen->removeChild(el("btn1"));
    Drag_ClassifyV3 game;
    game.InitGame("btn", "area", 2, {0, 0, 4}, screen.get());
    EXPECT_TRUE(tracedOnce(std::string(kMovie) + ": missing element area1"));
    EXPECT_TRUE(tracedOnce("missing element btn1"));
    EXPECT_TRUE(tracedOnce("answer key entry 2 is 4, neither -2 nor a region 0 to 1"));
    drag("btn0", {5, 5}, {300, 150});
    EXPECT_EQ(at("btn0"), (rt::Point{300, 150}));
    EXPECT_FALSE(game.Check());
    EXPECT_FALSE(game.Check({0, 0}));
    EXPECT_TRUE(tracedOnce("answer key has 2 entries for 3 pictures"));
    // btn0 in region 0 and btn2 in none satisfy their entries, so the false comes from btn1: an
    // absent picture does not pass as one lying in no region.
    EXPECT_FALSE(game.Check({0, -2, -2})) << "the missing picture fails its entry";
}

}  // namespace frameworktest
