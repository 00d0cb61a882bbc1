// A slot, region or box that draws nothing has an empty box at the window's
// corner: it must catch nothing there, whatever mechanic asks.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DragFixture.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_FillNum.h"
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

namespace frameworktest {
namespace {

TEST(EmptyBox, ContainsNoPointAndIntersectsNothing) {
    const rt::Rect nothing{}, line{50, 50, 0, 20}, box{0, 0, 40, 40};
    EXPECT_FALSE(nothing.contains({0, 0}));
    EXPECT_FALSE(line.contains({50, 60}));
    EXPECT_TRUE(box.contains({0, 0}));
    EXPECT_TRUE(box.contains({40, 40}));
    EXPECT_FALSE(nothing.intersects(box));
    EXPECT_FALSE(box.intersects(line));
}

// The piece btn0 dropped with its origin on the window's corner, beside area0
// (at 300,300, drawing nothing) and a drawn area1 far away.
struct EmptyCase {
    const char* mechanic;
    // Sets the mechanic up on the screen; returns its verdict.
    std::function<std::function<bool()>(rt::Clip& screen)> start;
    bool verdict;  // with btn0 left where it was dropped
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.mechanic; }

class EmptyBoxTest : public DragTest, public ::testing::WithParamInterface<EmptyCase> {
  protected:
    void SetUp() override {
        auto empty = std::make_shared<rt::Clip>();
        empty->setName("area0");
        empty->setPosition(300, 300);
        // A box of a number game holds its text field, sized to nothing.
        auto txt = std::make_shared<rt::TextField>();
        txt->setName("txt");
        txt->setBox(0, 0);
        empty->addChild(txt);
        screen->addChild(empty);
        add("area1", 600, 300, 80, 80, "?");
        add("btn0", 100, 100, 40, 40, "7");
    }
};

TEST_P(EmptyBoxTest, APieceAtTheWindowsCornerStaysOutOfIt) {
    const auto verdict = GetParam().start(*screen);
    dropAt("btn0", {0, 0});
    EXPECT_EQ(at("btn0"), (rt::Point{0, 0})) << "the piece jumped onto the empty element";
    EXPECT_EQ(verdict(), GetParam().verdict);
}

const EmptyCase kEmptyCases[] = {
    {"Drag_Fill",
     [](rt::Clip& screen) -> std::function<bool()> {
         auto game = std::make_shared<tadpole::Drag_Fill>();
         game->Init("btn", "area", {0, -1}, &screen, 1);
         return [game] { return game->Check(); };
     },
     false},
    {"Drag_Free_NoCopy_CountArea",
     [](rt::Clip& screen) -> std::function<bool()> {
         auto game = std::make_shared<tadpole::Drag_Free_NoCopy_CountArea>();
         game->InitGame("btn", "area", 1, 2, {0, 0}, &screen);
         return [game] { return game->Check(); };
     },
     true},
    {"Drag_FillNum",
     [](rt::Clip& screen) -> std::function<bool()> {
         auto game = std::make_shared<tadpole::Drag_FillNum>();
         game->Init("btn", "area", {7}, {"", ""}, &screen);
         return [game] { return game->Check(); };
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Mechanics, EmptyBoxTest, ::testing::ValuesIn(kEmptyCases),
                         [](const auto& param) { return std::string(param.param.mechanic); });

}  // namespace
}  // namespace frameworktest
