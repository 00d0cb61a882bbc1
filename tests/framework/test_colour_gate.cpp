// Every mechanic behind a colour picker keeps one rule: its elements wait for
// the picker's first click, the picker pulses until then and an early tap hears
// the instruction again; a screen that lacks the picker (faulty content) is
// named once and waits for nothing, so its task can still be done.
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MechanicScreen.h"
#include "framework/Base.h"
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

// Hides the mechanic's type so that one table can hold them all. Each call builds a fresh mechanic
// and runs init on it; the returned judge shares ownership, so the mechanic lives as long as the
// test keeps the judge. Mechanic is named explicitly by the caller, since it cannot be deduced
// from a lambda.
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
    // The same list also serves as the early taps, which must then leave the verdict wrong.
    std::vector<std::string> taps;  // what makes the verdict right once the gate is open
    const char* trace;              // the one line for a screen without its picker
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

// Each row sets up the smallest task its taps can solve: for Click_SwitchV2 one picture whose key
// is frame 2, so one tap solves it; for Click_Switch_CountV2 two pictures with one to be marked,
// so btn1 alone is enough.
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

// Elements btn0, btn1 in a row and the segment line0 below them, on a screen
// (a Base) whose instruction is lesson 3's Game3_Intro.
class ColourGateRule : public MechanicScreen, public ::testing::WithParamInterface<GateCase> {
  protected:
    // Must agree with the mainDir and crtLes set in the constructor, or the plays counted under
    // this path would stay at zero.
    static constexpr const char* kIntro = "Volume2/lession3/Sounds/Game3_Intro.mp3";

    // Replaces the fixture's plain screen with a Base, which can play an instruction. The swap
    // comes before the rows are added, so that they land on the new screen.
    ColourGateRule() {
        player.stage->removeChild(screen);
        auto base = std::make_shared<tadpole::Base>();
        base->crtLes = "Game3";
        base->setName("screen");
        base->setMovie(movie);
        player.stage->addChild(base);
        screen = base;
        // The length of 3000 ms matters: the tests step the clock by 3500 to be past its end.
        content.writeMp3(kIntro, 3000);
        common().mainDir = "Volume2/lession3/";
        addRow("btn", 0, 2, 200);
        addRow("line", 0, 1, 300);
    }
    // Counts the trace lines that are not mere notes; the comparison adds 1 or 0 for each line.
    int problems() const {
        int n = 0;
        for (std::size_t i = 0; i < player.trace.lines().size(); ++i)
            n += player.trace.kind(i) != rt::TraceKind::Note;
        return n;
    }
    // No glow reads as 0, so an expectation of more than 0 also fails when the glow is absent.
    double glowAlpha(const std::string& name) const {
        const auto& g = el(name)->glow();
        return g ? g->alpha : 0;
    }
};

TEST_P(ColourGateRule, ShutUntilThePickerIsClicked) {
    const GateCase& c = GetParam();
    // The picker is added by each test and not by the fixture, because one test needs a screen
    // without it.
    const Judge judge = c.start(screen.get(), add("color0", 50, 500, 2));
    taps(c.taps);
    EXPECT_FALSE(judge()) << "the elements wait for the picker";
    tap("color0");
    taps(c.taps);
    EXPECT_TRUE(judge());
    EXPECT_EQ(problems(), 0) << "only notes: the early taps played the instruction";
}

TEST_P(ColourGateRule, ThePickerPulsesUntilItsFirstClick) {
    const GateCase& c = GetParam();
    const Judge judge = c.start(screen.get(), add("color0", 50, 500, 2));
    std::vector<double> seen;
    // Samples before advancing, so the first value is the glow right after the start, before any
    // frame has passed.
    for (int i = 0; i < 24; ++i) {
        seen.push_back(glowAlpha("color0"));
        player.clock.advanceFrames(1);
    }
    const auto [faint, bright] = std::minmax_element(seen.begin(), seen.end());
    EXPECT_GT(*faint, 0) << "it glows from the start";
    EXPECT_GT(*bright - *faint, 0.5) << "the glow swells and fades";
    tap("color0");
    // Longer than the 24 frames sampled above, so a pulse still running would have time to show.
    player.clock.advanceFrames(30);
    EXPECT_FALSE(el("color0")->glow()) << "found once, it is left alone";
    // A second click must not start the pulse again.
    tap("color0");
    player.clock.advanceFrames(30);
    EXPECT_FALSE(el("color0")->glow());
}

TEST_P(ColourGateRule, AnEarlyTapPlaysTheInstructionAgain) {
    const GateCase& c = GetParam();
    auto toggle = add("btnIntro", 600, 500, 2);
    // The cast holds because the constructor made the screen a Base.
    std::static_pointer_cast<tadpole::Base>(screen)->AddBtnEvent(toggle);
    const Judge judge = c.start(screen.get(), add("color0", 50, 500, 2));
    taps(c.taps);
    taps(c.taps);
    // The clock has not moved between the two rounds, so the instruction is still speaking and all
    // these taps add up to one play.
    EXPECT_EQ(countPlays(kIntro), 1) << "taps while it speaks do not start it over";
    EXPECT_EQ(toggle->currentFrame(), 2) << "the narration toggle shows it playing";
    player.clock.advanceBy(3500);
    taps(c.taps);
    EXPECT_EQ(countPlays(kIntro), 2) << "once it has ended, an early tap asks again";
    // Lets the second play end as well. Otherwise a wrong replay after the gate opens could be
    // hidden by the rule that a speaking instruction is not started over.
    player.clock.advanceBy(3500);
    tap("color0");
    taps(c.taps);
    EXPECT_EQ(countPlays(kIntro), 2) << "an open gate lets the taps act";
    EXPECT_TRUE(judge());
}

TEST_P(ColourGateRule, WithoutAPickerOneLineAndNothingWaits) {
    const GateCase& c = GetParam();
    const Judge judge = c.start(screen.get(), nullptr);
    // Compares the whole trace before any tap, so a second line of any kind, or a repeated one,
    // fails too.
    EXPECT_EQ(player.trace.lines(), std::vector<std::string>{c.trace});
    taps(c.taps);
    EXPECT_TRUE(judge()) << "a gate nothing can open would leave the task unplayable";
    EXPECT_EQ(countPlays(kIntro), 0) << "nothing waits, so nothing is asked again";
}

INSTANTIATE_TEST_SUITE_P(Table, ColourGateRule, ::testing::ValuesIn(kGated),
                         [](const ::testing::TestParamInfo<GateCase>& tp) {
                             return caseName(tp.param.name);
                         });

}  // namespace frameworktest
