/*
 * Tests Drag_FillNum, in which labelled cards are dropped into boxes and Check both writes the
 * resting card's label into each box's text and compares the texts with the key. Init puts the
 * labels on the cards; Restart brings back the cards' places and the boxes' first texts. With its
 * last argument true, Init also makes cards take over the turn and scale of the box they land in.
 * The fixture's constructor builds the screen, so it is ready before Init.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DragFixture.h"
#include "framework/Games/Drag_FillNum.h"

namespace frameworktest {

using Placement = std::map<std::string, std::string>;  // card -> box it sits on
using Values = std::vector<rt::Value>;

// screen (the movie test/drag.movie)
//  ├─ area0 (100,300) 60x60, txt "?"
//  ├─ area1 (300,300) 60x60, txt "?", turned 30 degrees and scaled 1.5
//  └─ btn0 ... btn2 at (100 + 100 i, 100), 40x40, each with a txt
class DragFillNumTest : public DragTest {
  protected:
    DragFillNumTest() {
        // The "?" differs from the empty text that Check writes for an empty box, so a restored
        // box can be told from one left blank.
        add("area0", 100, 300, 60, 60, "?");
        auto turned = add("area1", 300, 300, 60, 60, "?");
        turned->setRotation(30);
        turned->setScaleX(1.5);
        turned->setScaleY(1.5);
        for (int i = 0; i < 3; ++i)
            add("btn" + std::to_string(i), 100 + 100.0 * i, 100, 40, 40, "");
    }
    void place(const Placement& placement) {
        for (const auto& [card, box] : placement) {
            const rt::Point p = at(box);
            el(card)->setPosition(p.x, p.y);
        }
    }
    std::vector<std::string> boxTexts() const { return {textOf("area0"), textOf("area1")}; }
    // Same order as the list stored in a card's trans property: x, y, scaleX, scaleY, rotation.
    std::vector<double> transformOf(const std::string& name) const {
        auto e = el(name);
        return {e->x(), e->y(), e->scaleX(), e->scaleY(), e->rotation()};
    }
};

TEST_F(DragFillNumTest, ChecksWriteTheTopCardsLabelIntoEachBoxAndCompareAsText) {
    tadpole::Drag_FillNum game;
    game.Init("btn", "area", {4, "7", 2.5}, {4, "2.5"}, screen.get());
    EXPECT_EQ((std::vector<std::string>{textOf("btn0"), textOf("btn1"), textOf("btn2")}),
              (std::vector<std::string>{"4", "7", "2.5"}));
    // The number 2.5 and the text "2.5" are equal here because entries are compared as text. With
    // btn0 and btn1 both on area0, btn1's label "7" is written and fails the key's 4.
    struct Case {
        const char* what;
        Placement placement;
        std::optional<Values> key;
        bool expected;
        std::vector<std::string> texts;
    } cases[] = {
        {"number and text entries", {{"btn0", "area0"}, {"btn2", "area1"}}, {}, true, {"4", "2.5"}},
        {"entries the other way round",
         {{"btn0", "area0"}, {"btn2", "area1"}},
         Values{"4", 2.5},
         true,
         {"4", "2.5"}},
        {"two cards on area0: the higher-numbered one counts",
         {{"btn0", "area0"}, {"btn1", "area0"}, {"btn2", "area1"}},
         {},
         false,
         {"7", "2.5"}},
        {"an empty box holds the empty text", {{"btn0", "area0"}}, {}, false, {"4", ""}},
        {"which an empty entry asks for", {{"btn0", "area0"}}, Values{4, ""}, true, {"4", ""}},
    };
    for (const auto& c : cases) {
        game.Restart();
        place(c.placement);
        EXPECT_EQ(c.key ? game.Check(*c.key) : game.Check(), c.expected) << c.what;
        EXPECT_EQ(boxTexts(), c.texts) << c.what;
    }
    // The last case left btn0 on area0 and area1 empty, which passed with {4, ""}; the stored key
    // wants "2.5" in area1.
    EXPECT_FALSE(game.Check());  // the stored key is still {4, "2.5"}
}

TEST_F(DragFillNumTest, CardsSnapOrStayAndRestartClearsTheBoxesTexts) {
    tadpole::Drag_FillNum game;
    game.Init("btn", "area", {1, 2, 3}, {1, 2}, screen.get());
    dropAt("btn0", {110, 310});
    EXPECT_EQ(at("btn0"), at("area0"));
    dropAt("btn1", {600, 500});  // beside every box
    EXPECT_EQ(at("btn1"), (rt::Point{600, 500}));
    EXPECT_EQ(el("btn0")->rotation(), 0);
    // Called for what it writes into the boxes; the verdict does not matter here.
    game.Check();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", ""}));
    game.Restart();
    EXPECT_EQ(at("btn0"), (rt::Point{100, 100}));
    EXPECT_EQ(at("btn1"), (rt::Point{200, 100}));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"?", "?"}));
}

TEST_F(DragFillNumTest, TakingOverTheTransformAndRestoringIt) {
    // Turned and scaled before Init, so that these values are the ones it records and later
    // restores.
    el("btn2")->setRotation(10);
    el("btn2")->setScaleX(0.8);
    tadpole::Drag_FillNum game;
    game.Init("btn", "area", {1, 2, 3}, {1, 3}, screen.get(), true);
    EXPECT_TRUE(game.IsTransform());
    EXPECT_EQ(el("btn2")->prop("trans"), rt::Value(rt::Value::List{300, 100, 0.8, 1, 10}));

    dropAt("btn2", {310, 310});
    EXPECT_EQ(transformOf("btn2"), (std::vector<double>{300, 300, 1.5, 1.5, 30}));
    EXPECT_TRUE(game.Check({"", 3}));
    // Out of the box onto nothing: its own turn and size again, where it lies.
    player.stage->pointerMove({320, 320});
    // The press lies 20 right of and below the card's origin and that offset is kept, so the
    // release at (620,520) puts the origin at (600,500).
    player.stage->pointerDown({320, 320});
    player.stage->pointerMove({620, 520});
    player.stage->pointerUp({620, 520});
    EXPECT_EQ(transformOf("btn2"), (std::vector<double>{600, 500, 0.8, 1, 10}));

    dropAt("btn2", {310, 310});
    game.Restart();
    EXPECT_EQ(transformOf("btn2"), (std::vector<double>{300, 100, 0.8, 1, 10}));
}

TEST_F(DragFillNumTest, MissingTextsAndBadEntriesGiveOneLineAndTheRestWorks) {
    add("btn3", 400, 100);  // no txt
    tadpole::Drag_FillNum game;
    game.Init("btn", "area", {1, true, 3, 4}, {1, rt::Value()}, screen.get());
    for (const char* line : {"test/drag.movie: element btn3 has no text field txt",
                             "test/drag.movie: label 1 is neither a number nor a text",
                             "test/drag.movie: answer key entry 1 is neither a number nor a text"})
        EXPECT_EQ(traceLinesWith(line), 1) << line;
    dropAt("btn3", {110, 310});
    EXPECT_EQ(at("btn3"), at("area0"));
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check({4, ""}));  // btn3's label counts though it cannot show it
    // A key needs one entry per box; a shorter one fails as a whole and is reported.
    EXPECT_FALSE(game.Check({4}));
    EXPECT_EQ(traceLinesWith("answer key of length 1 for 2 elements area0 ..."), 1);
}

}  // namespace frameworktest
