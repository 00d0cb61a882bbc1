/*
 * Plays clicks and drags on linkable elements and compares the links, lines and verdict of two
 * mechanics: Link_Single4, where an element records one partner, and Link_MultiV3, where it
 * records a list. Init binds a mechanic to a name prefix, an answer key and a colour picker; given
 * a picker, no line starts until it is clicked. A click or drag starts a line, and reaching
 * another element finishes it and records the link at both ends. Tables write the steps as "c" for
 * the picker, "0" for a click on btn0 and "0>1" for a drag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "framework/Games/Link_MultiV3.h"
#include "framework/Games/Link_Single4.h"

namespace {

using tadpole::Link_MultiV3;
using tadpole::Link_Single4;

constexpr auto none = std::nullopt;

// Linkable elements btn0 ... in a row and the colour picker color0 below them.
class ColouredLinkTest : public linktest::LinkScreen {
  protected:
    void addScreen(int n) {
        addElements(n);
        addElementAt("color0", 100, 500);
    }

    // Reads the raw link lists with order and duplicates, so a case can tell a pair joined twice,
    // {1, 1}, from one joined once.
    std::vector<std::vector<int>> listLinks(int n) const {
        std::vector<std::vector<int>> out;
        for (int i = 0; i < n; ++i) {
            std::vector<int> l;
            for (const rt::Value& v : btn(i)->prop("link").asList()) l.push_back(v.asInt());
            out.push_back(l);
        }
        return out;
    }
};

using Single4Case = linktest::PairCase;

// A key entry names the partner's index, -1 accepts the element paired or not, and -2 wants it
// unpaired. A pair counts only if both records agree. After the clicks 0, 1, 1, 2 the records are
// 1, 2, 1: element 0 still names 1, but 1 names 2. So key {-2, 2, 1} passes, with 0 taken as
// unpaired, while {1, 0, -1} fails on the same records. The first line is gone too, which leaves
// one shown.
const Single4Case kSingle4Cases[] = {
    {"before the colour picker, clicks change nothing",
     {1, 0},
     {"0", "1"},
     false,
     {none, none},
     0,
     -1},
    {"before the colour picker, drags change nothing",
     {-2, -2},
     {"0>1"},
     true,
     {none, none},
     0,
     -1},
    {"after the colour picker, two clicks pair",
     {1, 0, -2},
     {"c", "0", "1"},
     true,
     {1, 0, none},
     1,
     -1},
    {"after the colour picker, a drag pairs", {1, 0, -2}, {"c", "0>1"}, true, {1, 0, none}, 1, -1},
    {"-2 fails while paired", {-2, -1}, {"c", "0", "1"}, false, {1, 0}, 1, -1},
    {"-2 passes while unpaired, -1 passes paired or not",
     {-2, 2, 1, -1},
     {"c", "1", "2"},
     true,
     {none, 2, 1, none},
     1,
     -1},
    {"a line moved on from the partner leaves no pair behind",
     {-2, 2, 1},
     {"c", "0", "1", "1", "2"},
     true,
     {1, 2, 1},
     1,
     -1},
    {"a stale record does not count as the pair the key asks for",
     {1, 0, -1},
     {"c", "0>1", "1>2"},
     false,
     {1, 2, 1},
     1,
     -1},
    {"a line finished on a paired element breaks that pair for both",
     {-2, 2, 1},
     {"c", "0", "1", "2", "1"},
     true,
     {1, 2, 1},
     1,
     -1},
    {"a check while linking counts the start as unpaired",
     {-2, -1},
     {"c", "0"},
     true,
     {none, none},
     1,
     0},
    {"an entry below -2 is never satisfied", {-3, -1}, {"c"}, false, {none, none}, 0, -1},
};

class Single4Steps : public ColouredLinkTest, public ::testing::WithParamInterface<Single4Case> {};

TEST_P(Single4Steps, GateStepsAndCheck) {
    const Single4Case& c = GetParam();
    const int n = static_cast<int>(c.key.size());
    addScreen(n);
    Link_Single4 game;
    game.Init("btn", c.key, screen.get(), el("color0"));
    play(c.steps);
    EXPECT_EQ(game.Check(), c.check);
    // Compares the records as they stand, stale ones included, whereas Check judges only mutual
    // pairs.
    EXPECT_EQ(pairLinks(n), c.links);
    EXPECT_EQ(linesShown(), c.linesShown);
    EXPECT_EQ(game.CrtBtn(), c.crtBtn);
}

// gtest wants unique names of letters, digits and underscores, so each sentence goes through
// caseName and no two cases may share a name.
INSTANTIATE_TEST_SUITE_P(Table, Single4Steps, ::testing::ValuesIn(kSingle4Cases),
                         [](const ::testing::TestParamInfo<Single4Case>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

// key[i] lists the partners allowed for element i, links[i] what it should have recorded after the
// steps, and crtBtn is the element whose line is still in progress, or -1.
struct MultiCase {
    const char* name;
    std::vector<std::vector<int>> key;
    std::vector<std::string> steps;
    bool check;
    std::vector<std::vector<int>> links;
    int linesShown;
    int crtBtn;
};

void PrintTo(const MultiCase& c, std::ostream* os) { *os << c.name; }

// Clicks work in pairs. In "one element joined to several", 0 starts and 1 finishes, then 2 starts
// and 0 finishes, so element 0 records {1, 2} in the order of joining. In "clicking the start
// again", the third element click starts a new line from 0 and the fourth, on the same element,
// takes it away, while the finished line stays. A drag released over nothing, "0>_", keeps its
// line on the screen with no link recorded.
const MultiCase kMultiCases[] = {
    {"before the colour picker, clicks change nothing",
     {{1}, {0}},
     {"0", "1"},
     false,
     {{}, {}},
     0,
     -1},
    {"empty entries pass unlinked", {{}, {}}, {}, true, {{}, {}}, 0, -1},
    {"one element joined to several",
     {{1, 2}, {0}, {0}},
     {"c", "0", "1", "2", "0"},
     true,
     {{1, 2}, {0}, {0}},
     2,
     -1},
    {"drags join like clicks",
     {{1, 2}, {0}, {0}},
     {"c", "0>1", "2>0"},
     true,
     {{1, 2}, {0}, {0}},
     2,
     -1},
    {"only some allowed partners pass at that end, a missing partner fails at its own",
     {{1, 2}, {0}, {0}},
     {"c", "0", "1"},
     false,
     {{1}, {0}, {}},
     1,
     -1},
    {"a partner outside the list fails",
     {{1}, {0}, {}},
     {"c", "0", "2"},
     false,
     {{2}, {}, {0}},
     1,
     -1},
    {"joined twice: two lines, each link recorded twice, judged as one",
     {{1}, {0}},
     {"c", "0", "1", "1", "0"},
     true,
     {{1, 1}, {0, 0}},
     2,
     -1},
    {"-2 fails with a link", {{-2}, {}}, {"c", "0", "1"}, false, {{1}, {0}}, 1, -1},
    {"-2 passes without one", {{-2}, {2}, {1}}, {"c", "1>2"}, true, {{}, {2}, {1}}, 1, -1},
    {"clicking the start again removes only the line in progress",
     {{1}, {0}, {}},
     {"c", "0", "1", "0", "0"},
     true,
     {{1}, {0}, {}},
     1,
     -1},
    {"a drag to nowhere leaves the line following",
     {{1}, {0}},
     {"c", "0>_"},
     false,
     {{}, {}},
     1,
     0},
};

class MultiSteps : public ColouredLinkTest, public ::testing::WithParamInterface<MultiCase> {};

TEST_P(MultiSteps, GateStepsAndCheck) {
    const MultiCase& c = GetParam();
    const int n = static_cast<int>(c.key.size());
    addScreen(n);
    Link_MultiV3 game;
    game.Init("btn", c.key, screen.get(), el("color0"));
    play(c.steps);
    EXPECT_EQ(game.Check(), c.check);
    EXPECT_EQ(listLinks(n), c.links);
    EXPECT_EQ(linesShown(), c.linesShown);
    EXPECT_EQ(game.CrtBtn(), c.crtBtn);
    // An element may have several lines here, so none is recorded in its line property.
    for (int i = 0; i < n; ++i) EXPECT_TRUE(btn(i)->prop("line").isNull());
}

INSTANTIATE_TEST_SUITE_P(Table, MultiSteps, ::testing::ValuesIn(kMultiCases),
                         [](const ::testing::TestParamInfo<MultiCase>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

TEST_F(ColouredLinkTest, RestartKeepsTheGateOpenAndClearsEveryRecord) {
    addScreen(3);
    Link_Single4 pairs;
    pairs.Init("btn", {1, 0, -1}, screen.get(), el("color0"));
    Link_MultiV3 multi;
    addElements(3, -1, "Btn", 400);
    addElementAt("Color0", 300, 500);
    multi.Init("Btn", {{1}, {0}, {}}, screen.get(), el("Color0"));
    EXPECT_FALSE(pairs.ColorSelected());
    EXPECT_FALSE(multi.ColorSelected());

    click("color0");
    click("Color0");
    play({"0", "1", "2"});
    drag("Btn0", centreOf("Btn1"));
    click("Btn2");
    ASSERT_EQ(linesShown(), 4) << "a pair each and a line in progress each";

    // Each InitState takes away its own mechanic's finished and unfinished lines, two on each
    // side. A link record goes back to no partner for the pairs and to an empty list, not null,
    // for the other.
    pairs.InitState();
    multi.InitState();
    EXPECT_EQ(linesShown(), 0);
    EXPECT_EQ(pairLinks(3), (std::vector<std::optional<int>>{none, none, none}));
    EXPECT_TRUE(el("Btn0")->prop("link").isList());
    EXPECT_TRUE(el("Btn0")->prop("link").asList().empty());
    EXPECT_EQ(multi.CrtBtn(), -1);
    EXPECT_TRUE(pairs.ColorSelected());
    EXPECT_TRUE(multi.ColorSelected());

    // The pickers are not clicked again, so these drags link only because the gates stayed open.
    // Btn1 is now dragged to Btn0, the reverse of before, and passes the same key, as both ends
    // are recorded.
    play({"0>1"});
    drag("Btn1", centreOf("Btn0"));
    EXPECT_TRUE(pairs.Check());
    EXPECT_TRUE(multi.Check());
    ASSERT_EQ(multi.Btns().size(), 3u);
    EXPECT_EQ(multi.Btns()[1]->prop("index").asInt(), 1);
}

TEST_F(ColouredLinkTest, TwoMechanicsOnOneScreenKeepToTheirOwnElements) {
    addScreen(2);
    addElements(2, -1, "Btn", 400);
    addElementAt("Color0", 300, 500);
    Link_Single4 lower;
    lower.Init("btn", {1, 0}, screen.get(), el("color0"));
    Link_Single4 upper;
    upper.Init("Btn", {1, 0}, screen.get(), el("Color0"));

    click("color0");
    EXPECT_TRUE(lower.ColorSelected());
    EXPECT_FALSE(upper.ColorSelected()) << "each gate has its own picker";
    click("Color0");

    drag("btn0", centreOf("Btn1"));  // let go over the other mechanic's element
    // The foreign element neither finishes the line nor starts one of its own; the lower line
    // keeps following from btn0 until btn1 is clicked.
    EXPECT_EQ(lower.CrtBtn(), 0);
    EXPECT_EQ(upper.CrtBtn(), -1);
    EXPECT_TRUE(el("Btn1")->prop("link").isNull());
    click("btn1");
    click("Btn0");
    click("Btn1");
    EXPECT_TRUE(lower.Check());
    EXPECT_TRUE(upper.Check());
    EXPECT_EQ(linesShown(), 2);
}

struct BadContentCase {
    const char* name;
    bool multi;
    std::vector<std::vector<int>> key;  // one value per entry for Link_Single4
    int skip;                           // element left out of the movie, or -1
    bool picker;
    const char* trace;
};

void PrintTo(const BadContentCase& c, std::ostream* os) { *os << c.name; }

// An entry number such as 1/1 in a trace means entry 1, position 1: key {{1}, {0, 7}} has 7 there,
// while two elements allow only 0 and 1. Entries 1 and -2 disagree because element 0 asks for 1
// while element 1 must stay unpaired.
const BadContentCase kBadContent[] = {
    {"pair key entry out of range",
     false,
     {{5}, {-1}},
     -1,
     true,
     "test/game.movie: Link_Single4 btn: answer key entry 0 is 5, not an element index 0..1, -1 "
     "or -2"},
    {"pair key entries that disagree",
     false,
     {{1}, {-2}},
     -1,
     true,
     "test/game.movie: Link_Single4 btn: answer key entry 0 is 1 but entry 1 is -2"},
    {"multi key value out of range",
     true,
     {{1}, {0, 7}},
     -1,
     true,
     "test/game.movie: Link_MultiV3 btn: answer key entry 1/1 is 7, not an element index 0..1"},
    {"missing element", true, {{1}, {0}}, 1, true, "test/game.movie: missing element btn1"},
    {"missing colour picker",
     false,
     {{1}, {0}},
     -1,
     false,
     "test/game.movie: Link_Single4 btn: no colour picker, so linking needs no colour chosen"},
};

class ColouredLinkBadContent : public ColouredLinkTest,
                               public ::testing::WithParamInterface<BadContentCase> {};

TEST_P(ColouredLinkBadContent, OneTraceLineAndTheRestKeepsWorking) {
    const BadContentCase& c = GetParam();
    addElements(static_cast<int>(c.key.size()), c.skip);
    if (c.picker) addElementAt("color0", 100, 500);
    auto picker = c.picker ? el("color0") : nullptr;
    std::unique_ptr<tadpole::LinkBase> game;
    if (c.multi) {
        auto m = std::make_unique<Link_MultiV3>();
        m->Init("btn", c.key, screen.get(), picker);
        game = std::move(m);
    } else {
        std::vector<int> key;
        // The table holds lists for both mechanics; a pair key takes the first value of each, so
        // no entry of a pair case may be empty.
        for (auto& e : c.key) key.push_back(e.front());
        auto p = std::make_unique<Link_Single4>();
        p->Init("btn", key, screen.get(), picker);
        game = std::move(p);
    }
    // The whole trace is compared, so an extra line fails as well as a missing one.
    EXPECT_EQ(runtime.trace.lines(), std::vector<std::string>{c.trace});
    // With no picker there is no gate, and the click on btn0 has to start a line at once. btn0 is
    // there in each case, as the only index skipped is 1.
    if (c.picker) click("color0");
    click(0);
    EXPECT_EQ(game->CrtBtn(), 0) << "linking still works";
    EXPECT_EQ(linesShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ColouredLinkBadContent, ::testing::ValuesIn(kBadContent),
                         [](const ::testing::TestParamInfo<BadContentCase>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

}  // namespace
