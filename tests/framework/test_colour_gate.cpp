// Every mechanic behind a colour picker keeps one rule: its elements wait for
// the picker's first click, and a screen that lacks the picker (faulty content)
// is named once and waits for nothing, so its task can still be done.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MechanicScreen.h"
#include "framework/Games/Click_ShowPicV2.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Click_Switch_CountV2.h"
#include "framework/Games/Link_MultiV3.h"
#include "framework/Games/Link_Single4.h"

namespace frameworktest {

namespace {

// Starts a mechanic on the screen with the picker (or none) and hands back its verdict.
using Judge = std::function<bool()>;
using Start = std::function<Judge(rt::Clip* screen, const rt::DisplayObjectPtr& picker)>;

template <class Mechanic>
Start start(std::function<void(Mechanic&, rt::Clip*, const rt::DisplayObjectPtr&)> init) {
    return [init](rt::Clip* screen, const rt::DisplayObjectPtr& picker) -> Judge {
        auto m = std::make_shared<Mechanic>();
        init(*m, screen, picker);
        return [m] { return m->Check(); };
    };
}

struct GateCase {
    const char* name;
    Start start;
    std::vector<std::string> taps;  // what makes the verdict right once the gate is open
    const char* trace;              // the one line for a screen without its picker
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

const GateCase kGated[] = {
    {"Link_Single4",
     start<tadpole::Link_Single4>([](auto& m, auto* s, auto& p) {
         m.Init("btn", {1, 0}, s, p);
     }),
     {"btn0", "btn1"},
     "test/game.movie: Link_Single4 btn: no colour picker, so linking needs no colour chosen"},
    {"Link_MultiV3",
     start<tadpole::Link_MultiV3>([](auto& m, auto* s, auto& p) {
         m.Init("btn", {{1}, {0}}, s, p);
     }),
     {"btn0", "btn1"},
     "test/game.movie: Link_MultiV3 btn: no colour picker, so linking needs no colour chosen"},
    {"Click_SwitchV2",
     start<tadpole::Click_SwitchV2>([](auto& m, auto* s, auto& p) { m.Init(1, 2, {2}, 1, s, p); }),
     {"btn0"},
     "test/game.movie: btn pictures: no colour picker, so marking pictures needs no colour "
     "chosen"},
    {"Click_Switch_CountV2",
     start<tadpole::Click_Switch_CountV2>(
         [](auto& m, auto* s, auto& p) { m.Init("btn", 1, 2, 0, 2, 1, s, p); }),
     {"btn1"},
     "test/game.movie: btn pictures: no colour picker, so marking pictures needs no colour "
     "chosen"},
    {"Click_ShowPicV2",
     start<tadpole::Click_ShowPicV2>(
         [](auto& m, auto* s, auto& p) { m.Init("btn", "line", 2, 1, 0, 0, s, p); }),
     {"btn0", "btn1"},
     "test/game.movie: Click_ShowPicV2 btn: no colour picker, so joining the dots needs no "
     "colour chosen"},
};

}  // namespace

// Elements btn0, btn1 in a row and the segment line0 below them.
class ColourGateRule : public MechanicScreen, public ::testing::WithParamInterface<GateCase> {
  protected:
    ColourGateRule() {
        addRow("btn", 0, 2, 200);
        addRow("line", 0, 1, 300);
    }
};

TEST_P(ColourGateRule, ShutUntilThePickerIsClicked) {
    const GateCase& c = GetParam();
    const Judge judge = c.start(screen.get(), add("color0", 50, 500, 2));
    taps(c.taps);
    EXPECT_FALSE(judge()) << "the elements wait for the picker";
    tap("color0");
    taps(c.taps);
    EXPECT_TRUE(judge());
    EXPECT_TRUE(player.trace.lines().empty());
}

TEST_P(ColourGateRule, WithoutAPickerOneLineAndNothingWaits) {
    const GateCase& c = GetParam();
    const Judge judge = c.start(screen.get(), nullptr);
    EXPECT_EQ(player.trace.lines(), std::vector<std::string>{c.trace});
    taps(c.taps);
    EXPECT_TRUE(judge()) << "a gate nothing can open would leave the task unplayable";
}

INSTANTIATE_TEST_SUITE_P(Table, ColourGateRule, ::testing::ValuesIn(kGated),
                         [](const ::testing::TestParamInfo<GateCase>& tp) {
                             return caseName(tp.param.name);
                         });

}  // namespace frameworktest
