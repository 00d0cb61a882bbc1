/*
 * Tests four mechanics in which pieces are dropped on slots: Drag_Fill, Drag_Fill2, Drag_FillV3
 * and Drag_FillInClassifyOrder. Some tests send pointer events to exercise snapping and the end of
 * a drag; others write positions straight onto the pieces and then ask for a verdict, which works
 * because the checks go by where pieces sit. Answer keys are indexed by slot. Screens are built
 * before Init, and Restart returns pieces to their start between cases.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DragFixture.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/Drag_FillInClassifyOrder.h"
#include "framework/Games/Drag_FillV3.h"
#include "runtime/display/Picture.h"

namespace frameworktest {

using Placement = std::map<std::string, std::string>;  // piece -> slot it sits on

// Pieces placed on slots, then the stored key (no key) or the one given.
struct CheckCase {
    const char* what;
    Placement placement;
    // In the tables {} leaves this optional without a value, which selects the stored key; it does
    // not mean an empty key. A key for Check is therefore spelled out as std::vector<int>.
    std::optional<std::vector<int>> key;
    bool expected;
};

// screen (the movie test/drag.movie)
//  ├─ area0 (100,300) 80x80 ─┐ overlapping at x 150..180
//  ├─ area1 (150,300) 80x80 ─┘
//  ├─ area2 (400,300) 80x80, drawn as a disc filling its box (its origin, the
//  │                          box's corner, lies outside the disc)
//  ├─ btn0 ... btnN-1 at (100 + 100 i, 100), 40x40
//  └─ cover (420,320) 100x100, stacked above everything, over area2
class DragFillTest : public DragTest {
  protected:
    void addScreen(int pieces, const std::string& prefix = "btn", bool withCover = true) {
        add("area0", 100, 300, 80, 80);
        add("area1", 150, 300, 80, 80);
        auto round = std::make_shared<rt::Clip>();
        round->setName("area2");
        round->setPosition(400, 300);
        round->addChild(std::make_shared<rt::Picture>(
            std::make_shared<coretest::FakeArt>(80, 80, true), rt::Point{}));
        screen->addChild(round);
        addPieces(pieces, prefix);
        if (withCover) add("cover", 420, 320, 100, 100);
    }
    void addPieces(int n, const std::string& prefix, double y = 100) {
        for (int i = 0; i < n; ++i) add(prefix + std::to_string(i), 100 + 100.0 * i, y);
    }
    // Sets positions without pointer events, so no snapping takes part; pieces not named stay
    // where they are.
    void place(const Placement& placement) {
        for (const auto& [piece, slot] : placement) {
            const rt::Point p = at(slot);
            el(piece)->setPosition(p.x, p.y);
        }
    }
    template <class Game, std::size_t N>
    void expectChecks(Game& game, const CheckCase (&cases)[N]) {
        for (const auto& c : cases) {
            // Clears the placement of the case before, so that cases do not depend on their order.
            game.Restart();
            place(c.placement);
            EXPECT_EQ(c.key ? game.Check(*c.key) : game.Check(), c.expected) << c.what;
        }
    }
};

// The third argument of drag is where the pointer is released, so the origin ends at release minus
// grab. (180,330) with grab (20,20) gives (160,310), inside both area0 (x 100-180) and area1 (x
// 150-230), and area0 wins. (405,305) with grab (35,35) gives (370,270), outside area2, so the
// piece stays there.
TEST_F(DragFillTest, ADropSnapsByThePiecesOriginToTheLowestSlotOrStays) {
    addScreen(1);
    tadpole::Drag_Fill game;
    game.Init("btn", "area", {0, -1, -1}, screen.get());
    struct Case {
        const char* what;
        rt::Point grab, release, expected;
    } cases[] = {
        {"origin in area0 only", {20, 20}, {130, 330}, {100, 300}},
        {"origin where area0 and area1 overlap", {20, 20}, {180, 330}, {100, 300}},
        {"origin in area1 only", {20, 20}, {220, 330}, {150, 300}},
        {"pointer in area2, origin above it", {35, 35}, {405, 305}, {370, 270}},
        {"released over the cover, origin in area2", {20, 20}, {450, 350}, {400, 300}},
        {"on nothing", {20, 20}, {700, 100}, {680, 80}},
    };
    for (const auto& c : cases) {
        drag("btn0", c.grab, c.release);
        EXPECT_EQ(at("btn0"), c.expected) << c.what;
        player.stage->pointerMove({10, 590});  // the drag has ended
        EXPECT_EQ(at("btn0"), c.expected) << c.what;
        game.Restart();
        EXPECT_EQ(at("btn0"), (rt::Point{100, 100})) << c.what;
    }
    EXPECT_EQ(el("cover")->x(), 420);
}

TEST_F(DragFillTest, RestartEndsADragInProgress) {
    addScreen(1);
    tadpole::Drag_Fill game;
    game.Init("btn", "area", {0, -1, -1}, screen.get());
    drag("btn0", {20, 20}, {130, 330}, /*hold=*/true);
    // Over area0 but not yet moved to its (100,300): snapping waits for the release.
    EXPECT_EQ(at("btn0"), (rt::Point{110, 310}));
    game.Restart();
    // A drag still alive would bring the origin to (420,320), inside area2's disc, and the release
    // would snap the piece to (400,300).
    player.stage->pointerMove({440, 340});
    player.stage->pointerUp({440, 340});
    EXPECT_EQ(at("btn0"), (rt::Point{100, 100}));
    EXPECT_EQ(player.stage->dragged(), nullptr);
}

TEST_F(DragFillTest, CheckAsksWhichPieceSitsExactlyOnEachJudgedSlot) {
    addScreen(4);  // btn3 is a decoy
    tadpole::Drag_Fill game;
    // Entry i names the piece wanted on slot i, and -1 leaves a slot unjudged: {2, -1, 0} wants
    // btn2 on area0 and btn0 on area2. A further piece on a judged slot does no harm, as the case
    // with btn3 also on area0 shows.
    game.Init("btn", "area", {2, -1, 0}, screen.get(), 4);
    const CheckCase cases[] = {
        {"right pieces", {{"btn2", "area0"}, {"btn0", "area2"}}, {}, true},
        {"pieces swapped", {{"btn0", "area0"}, {"btn2", "area2"}}, {}, false},
        {"nothing placed", {}, {}, false},
        {"unjudged slot and decoy filled, two on area0",
         {{"btn2", "area0"}, {"btn0", "area2"}, {"btn1", "area1"}, {"btn3", "area0"}},
         {},
         true},
        {"key at check time", {{"btn1", "area1"}}, std::vector<int>{-1, 1, -1}, true},
        {"one piece cannot fill two slots", {{"btn0", "area0"}}, std::vector<int>{0, -1, 0}, false},
    };
    expectChecks(game, cases);
    // The check-time key did not replace the stored one.
    game.Restart();
    place({{"btn1", "area1"}});
    EXPECT_FALSE(game.Check());
    // The next line makes area0 right, so the false result rests on this one pixel at area2.
    el("btn0")->setPosition(401, 300);  // one pixel beside the slot does not sit on it
    place({{"btn2", "area0"}});
    EXPECT_FALSE(game.Check());
}

TEST_F(DragFillTest, ListKeysAcceptAlternativesAndCheck3KeepsEmptySlotsEmpty) {
    addScreen(4, "btn", false);
    tadpole::Drag_Fill2 fill2;
    tadpole::Drag_FillV3 fill3;
    fill2.Init("btn", "area", {0, 1, 2}, screen.get(), 4);
    fill3.Init("btn", "area", {0, 1, 2}, screen.get(), 4);
    place({{"btn1", "area0"}, {"btn3", "area2"}});  // btn3 is a decoy
    using Lists = std::vector<std::vector<int>>;
    // One placement serves the whole table: btn1 on area0, btn3 on area2, area1 empty. An inner
    // list holds the pieces accepted on its slot. Check2 skips a slot whose list is empty, while
    // Check3 wants that slot empty, so {{1}, {}, {}} fails there because of btn3.
    struct Case {
        bool third;
        Lists key;
        bool expected;
    } cases[] = {
        {false, {{0, 1}, {}, {}}, true},  // empty lists are unjudged
        {false, {{0}, {}, {}}, false},   {false, {{1}, {2}, {}}, false},
        {true, {{0, 1}, {}, {3}}, true},  // area1 holds nothing, as asked
        {true, {{1}, {}, {}}, false},     // the decoy on area2 fails its empty list
        {true, {{1}, {2}, {3}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.third ? fill3.Check3(c.key) : fill2.Check2(c.key), c.expected)
            << (c.third ? "Check3 " : "Check2 ") << c.key.size();
    EXPECT_FALSE(fill2.Check2());  // no key of its own: the stored one, as Check
    // btn3 is not moved and still shares area2 with btn2; both checks pass all the same, since the
    // wanted piece is there.
    place({{"btn0", "area0"}, {"btn1", "area1"}, {"btn2", "area2"}});
    EXPECT_TRUE(fill2.Check2());
    EXPECT_TRUE(fill3.Check3());
    EXPECT_EQ(fill3.Areas().size(), 3u);
}

TEST_F(DragFillTest, ClassifyOrderJudgesTypesWhereSnappingPutsThePieces) {
    addScreen(3, "btn", false);
    tadpole::Drag_FillInClassifyOrder game;
    // The first list gives the pieces' types, the second the type wanted on each slot. btn0 and
    // btn1 are both of type 0, so they may trade area0 and area2. A key that judges fewer slots
    // than there are pieces fails even when those slots are right: {0, 1, -1} judges two slots for
    // three pieces.
    game.Init("btn", "area", {0, 0, 1}, {0, 1, 0}, screen.get());
    EXPECT_EQ(el("btn2")->prop("btnType"), rt::Value(1));
    const CheckCase cases[] = {
        {"types right", {{"btn0", "area0"}, {"btn2", "area1"}, {"btn1", "area2"}}, {}, true},
        {"same types swapped", {{"btn1", "area0"}, {"btn2", "area1"}, {"btn0", "area2"}}, {}, true},
        {"wrong type", {{"btn2", "area0"}, {"btn0", "area1"}, {"btn1", "area2"}}, {}, false},
        {"two on one slot leave one judged slot empty",
         {{"btn0", "area0"}, {"btn1", "area0"}, {"btn2", "area1"}},
         {},
         false},
        {"fewer judged slots than pieces",
         {{"btn0", "area0"}, {"btn2", "area1"}, {"btn1", "area2"}},
         std::vector<int>{0, 1, -1},
         false},
    };
    expectChecks(game, cases);
    // Dragged, not placed: area2's corner lies outside its disc, yet the piece
    // snapped there counts as in it.
    game.Restart();
    dropAt("btn0", {110, 310});
    dropAt("btn2", {220, 310});
    dropAt("btn1", {430, 330});
    EXPECT_EQ(at("btn1"), at("area2"));
    EXPECT_TRUE(game.Check());
}

TEST_F(DragFillTest, InstancesByLetterCaseKeepToTheirOwnPieces) {
    addScreen(2, "btn", false);
    addPieces(1, "Btn", 200);
    tadpole::Drag_Fill lower, upper;
    lower.Init("btn", "area", {0, 1, -1}, screen.get());
    upper.Init("Btn", "area", {-1, -1, 0}, screen.get(), 1);
    dropAt("Btn0", {430, 330});
    dropAt("btn0", {110, 310});
    EXPECT_EQ(at("Btn0"), at("area2"));
    EXPECT_TRUE(upper.Check());
    // The games share their slots but not their pieces, so this must leave Btn0 on area2.
    lower.Restart();
    EXPECT_EQ(at("btn0"), (rt::Point{100, 100}));
    EXPECT_EQ(at("Btn0"), at("area2"));
}

TEST_F(DragFillTest, MissingElementsAndBadKeysGiveOneLineAndTheRestWorks) {
    add("area0", 100, 300, 80, 80);
    add("area2", 400, 300, 80, 80);
    addPieces(1, "btn");
    tadpole::Drag_Fill game;
    game.Init("btn", "area", {0, -1, 5}, screen.get(), 2);
    dropAt("btn0", {110, 310});
    EXPECT_EQ(at("btn0"), at("area0"));
    EXPECT_FALSE(game.Check());  // entry 2 names a piece that is not there
    // The missing area1 is unjudged and btn1 is not asked for, so the elements that exist can
    // still give a pass.
    EXPECT_TRUE(game.Check({0, -1, -1}));
    EXPECT_FALSE(game.Check({0}));
    for (const char* line :
         {"test/drag.movie: missing element area1", "test/drag.movie: missing element btn1",
          "test/drag.movie: answer key entry 2 names btn5, but there are 2 pieces",
          "test/drag.movie: answer key of length 1 for 3 elements area0 ..."})
        EXPECT_EQ(traceLinesWith(line), 1) << line;

    // Comes after the counting loop, because this Init meets the missing area1 again and could add
    // to those counts.
    tadpole::Drag_FillInClassifyOrder classify;
    classify.Init("btn", "area", {0, 0}, {0, -1, -1}, screen.get(), 1);
    EXPECT_EQ(traceLinesWith("type list has 2 entries for 1 pieces"), 1);
}

}  // namespace frameworktest
