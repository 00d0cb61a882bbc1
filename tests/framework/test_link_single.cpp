/*
 * Drives the pairing mechanic by simulated clicks and drags, then compares the partners the
 * elements have recorded with an answer key. A table of step lists feeds one parameterised test
 * that looks at the verdict, the recorded partners, the lines on screen and the element a line is
 * being drawn from. The separate tests cover what such a table can't show: a line in mid-drag, a
 * restart during a press or a drawing, stacking under the pointer, and an element absent from the
 * screen. Elements go on the screen before Init, which finds them by prefix and number and
 * attaches its records to them as properties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "framework/Games/Link_Single.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"

namespace {

using tadpole::Link_Single;

using linktest::kNowhere;

using LinkSingleTest = linktest::LinkScreen;
using StepCase = linktest::PairCase;

// In the expected lists this marks an element that has no partner recorded.
constexpr auto none = std::nullopt;

// The fields run: name, key, steps, expected Check result, expected partner per element, lines on
// screen, start element of a line in progress (-1 for none). A step "0" clicks btn0, "0>1" drags
// from btn0 to btn1 and "0>_" lets go over nothing. Records are one-sided, so they can go stale:
// after "0", "1" the partners are {1, 0, none}; clicking 0 again clears btn0's record and its
// line, but btn1 still says 0; clicking 2 then gives {2, 0, 0} with one line.
const StepCase kStepCases[] = {
    {"before any click, a judged entry fails", {1, 0}, {}, false, {none, none}, 0, -1},
    {"before any click, all entries negative pass", {-1, -7}, {}, true, {none, none}, 0, -1},
    {"a pair matching the key", {1, 0, -1}, {"0", "1"}, true, {1, 0, none}, 1, -1},
    {"pairs match in either direction", {2, -1, 0}, {"2", "0"}, true, {2, none, 0}, 1, -1},
    {"a key entry out of range never matches", {7, -1}, {"0", "1"}, false, {1, 0}, 1, -1},
    {"same element twice cancels and leaves it unpaired",
     {1, 0},
     {"0", "1", "0", "0"},
     false,
     {none, 0},
     0,
     -1},
    {"restarting from a paired element breaks only its own record",
     {1, 0, -1},
     {"0", "1", "0", "2"},
     false,
     {2, 0, 0},
     1,
     -1},
    {"finishing on a paired element: the old partner keeps its record",
     {-1, 2, 1},
     {"0", "1", "2", "1"},
     true,
     {1, 2, 1},
     1,
     -1},
    // The key asks only btn0's side of the pair: 0-1, then 2-1 moves btn1's
    // line on, so btn0 shows no line and its stale record no longer counts.
    {"a pair counts only while both ends name each other",
     {1, -1, -1},
     {"0", "1", "2", "1"},
     false,
     {1, 2, 1},
     1,
     -1},
    {"negative entries pass while paired",
     {-1, -1, 3, 2},
     {"2", "3", "1", "0"},
     true,
     {1, 0, 3, 2},
     2,
     -1},
    {"negative entries pass while unpaired",
     {-1, -1, 3, 2},
     {"2", "3"},
     true,
     {none, none, 3, 2},
     1,
     -1},
    {"check while linking: the start element counts as unpaired",
     {1, 0},
     {"0", "1", "0"},
     false,
     {none, 0},
     1,
     0},
    // Linking by dragging: the same records as the two clicks.
    {"drag from one element to another links them", {1, 0, -1}, {"0>1"}, true, {1, 0, none}, 1, -1},
    {"drag onto a paired element replaces its line, the old partner keeps its record",
     {-1, 2, 1},
     {"0>1", "2>1"},
     true,
     {1, 2, 1},
     1,
     -1},
    {"drag from a paired element breaks its own record",
     {1, 0, -1},
     {"0>1", "0>2"},
     false,
     {2, 0, 0},
     1,
     -1},
    {"drag to nowhere leaves the line following, a click finishes it",
     {2, -1, 0},
     {"0>_", "2"},
     true,
     {2, none, 0},
     1,
     -1},
    {"drag back onto the pressed element is one first click",
     {1, 0},
     {"0>0"},
     false,
     {none, none},
     1,
     0},
    {"drag back onto the pressed element, then a click on another",
     {1, 0},
     {"0>0", "1"},
     true,
     {1, 0},
     1,
     -1},
    {"while a line follows, a drag from another element finishes nothing",
     {1, 0, -1},
     {"0", "1>2", "1"},
     true,
     {1, 0, none},
     1,
     -1},
    {"while a line follows, a click on its start cancels it",
     {1, 0},
     {"0>_", "0"},
     false,
     {none, none},
     0,
     -1},
};

class LinkSingleSteps : public LinkSingleTest, public ::testing::WithParamInterface<StepCase> {};

// Runs one table row on a fresh screen. Check is called a second time after the other readings, so
// a Check that altered the records or the line in progress would show up as a changed answer.
TEST_P(LinkSingleSteps, ClickAndDragStepsAndCheck) {
    const StepCase& c = GetParam();
    const int n = static_cast<int>(c.links.size());
    // Takes the longer of the two lists, so that a key entry or an expected partner has its
    // element on the screen even in a row where the lists differ in length.
    addElements(std::max(n, static_cast<int>(c.key.size())));
    Link_Single game;
    game.Init("btn", c.key, screen.get());
    play(c.steps);
    EXPECT_EQ(game.Check(), c.check);
    EXPECT_EQ(pairLinks(n), c.links);
    EXPECT_EQ(linesShown(), c.linesShown);
    EXPECT_EQ(game.CrtBtn(), c.crtBtn);
    EXPECT_EQ(game.Check(), c.check) << "Check changes nothing";
}

// gtest accepts just letters, digits and underscores in a parameter name, and the names must
// differ, so the descriptive sentence goes through caseName first.
INSTANTIATE_TEST_SUITE_P(Table, LinkSingleSteps, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

// Follows one line object through a whole drag. It is fetched in mid-drag and examined again after
// the release, which shows that the line is redrawn in place and that btn0 ends up holding that
// same object.
TEST_F(LinkSingleTest, DraggedLineFollowsTheFingerAndEndsWhereLetGo) {
    addElements(3);
    Link_Single game;
    game.Init("btn", {1, 0, -1}, screen.get());
    const rt::Point from = centreOf(*btn(0)), to = centreOf(*btn(1));
    runtime.stage->pointerMove(from);
    runtime.stage->pointerDown(from);
    // An arbitrary stop on the way: the line already has to reach from the press point to here,
    // before anything is released.
    runtime.stage->pointerMove({180, 420});
    auto line = game.Lines().GetCrtLine();
    ASSERT_TRUE(line);
    // Asserted rather than expected, because the lines below index strokes()[0].
    ASSERT_EQ(line->strokes().size(), 1u);
    EXPECT_EQ(line->strokes()[0].points.front(), from);
    EXPECT_EQ(line->strokes()[0].points.back(), (rt::Point{180, 420}));
    runtime.stage->pointerMove(to);
    runtime.stage->pointerUp(to);
    EXPECT_EQ(line->strokes()[0].points.back(), to);
    EXPECT_FALSE(game.Lines().IsFollowing());
    EXPECT_EQ(btn(0)->prop("line").asObject(), line);
    EXPECT_TRUE(game.Check());
}

// A restart with the button still down has to forget the press as well as the line. If the press
// survived, the release over btn1 would finish the link and the partners would read {1, 0}.
TEST_F(LinkSingleTest, RestartWhileHeldEndsTheDrag) {
    addElements(2);
    Link_Single game;
    game.Init("btn", {1, 0}, screen.get());
    const rt::Point from = centreOf(*btn(0)), to = centreOf(*btn(1));
    runtime.stage->pointerMove(from);
    runtime.stage->pointerDown(from);
    game.InitState();
    runtime.stage->pointerMove(to);
    runtime.stage->pointerUp(to);
    EXPECT_EQ(game.CrtBtn(), -1);
    EXPECT_EQ(pairLinks(2), (std::vector<std::optional<int>>{none, none}));
    EXPECT_EQ(linesShown(), 0);
}

TEST_F(LinkSingleTest, ClicksWithoutAPressStillLink) {
    // Code that raises clicks itself (a screen's own script) goes the click way.
    addElements(2);
    Link_Single game;
    game.Init("btn", {1, 0}, screen.get());
    for (int i : {0, 1}) {
        // The event is built without a position, so the pointer is placed on the element
        // beforehand.
        runtime.stage->pointerMove(centreOf(*btn(i)));
        rt::Event e(rt::events::Click, true);
        btn(i)->dispatchEvent(e);
    }
    EXPECT_TRUE(game.Check());
}

// Pins down the three properties other code can read from an element: its index, its partner and
// its line. The last two are null until a link is made, and afterwards both ends hold the same
// line object.
TEST_F(LinkSingleTest, IndexAndSharedLineAreAttachedToElements) {
    addElements(3);
    Link_Single game;
    game.Init("btn", {1, 0, -1}, screen.get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(btn(i)->prop("index").asInt(), i);
        EXPECT_TRUE(btn(i)->prop("link").isNull());
        EXPECT_TRUE(btn(i)->prop("line").isNull());
    }
    click(0);
    click(1);
    // The cast gives null when the property holds something other than a Shape, so the assertion
    // covers both a missing line and one of the wrong type.
    auto line = std::dynamic_pointer_cast<rt::Shape>(btn(0)->prop("line").asObject());
    ASSERT_TRUE(line);
    EXPECT_EQ(btn(1)->prop("line").asObject(), line);
    EXPECT_EQ(line->parent(), screen.get());
    ASSERT_EQ(line->strokes().size(), 1u);
    const auto& pts = line->strokes()[0].points;
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts.front(), centreOf(*btn(0))) << "starts where the first click was";
    EXPECT_EQ(pts.back(), centreOf(*btn(1))) << "stops where the second click was";
    EXPECT_EQ(line->strokes()[0].color, 0xFF0000u);
    EXPECT_EQ(line->strokes()[0].thickness, 3);

    // Restart the pair from btn0: its line goes, btn1 still names it.
    click(0);
    EXPECT_TRUE(btn(0)->prop("line").isNull());
    EXPECT_EQ(btn(1)->prop("line").asObject(), line);
    // Without a parent the line is off the screen, yet the object lives on through btn1's
    // property.
    EXPECT_EQ(line->parent(), nullptr);
}

TEST_F(LinkSingleTest, InitStateWhileLinkingRemovesTheLineAndStopsFollowing) {
    addElements(3);
    Link_Single game;
    game.Init("btn", {1, 0, -1}, screen.get());
    click(0);
    click(1);
    click(2);  // a line in progress from btn2
    // The stage has a Move listener while a line follows the pointer. Its presence here makes the
    // later check that it has gone meaningful.
    ASSERT_TRUE(runtime.stage->hasEventListener(rt::events::Move));

    game.InitState();
    EXPECT_EQ(linesShown(), 0);
    EXPECT_FALSE(runtime.stage->hasEventListener(rt::events::Move));
    EXPECT_EQ(game.CrtBtn(), -1);
    EXPECT_EQ(pairLinks(3), (std::vector<std::optional<int>>{none, none, none}));
    EXPECT_TRUE(btn(0)->prop("line").isNull());
    EXPECT_TRUE(game.Lines().TempLines().empty());

    // InitState clears the state but leaves the click handlers working. This pair is drawn from
    // btn1 to btn0, the reverse of the earlier one, and still matches the key {1, 0, -1}.
    click(1);  // the next click starts a new line
    EXPECT_EQ(game.CrtBtn(), 1);
    EXPECT_EQ(linesShown(), 1);
    click(0);
    EXPECT_TRUE(game.Check());
}

TEST_F(LinkSingleTest, LinesNeverTakeThePointer) {
    // btn2 sits on the way from btn0 to btn1, so their line crosses it.
    addElementAt("btn0", 100, 300);
    addElementAt("btn1", 500, 300);
    addElementAt("btn2", 300, 300);
    Link_Single game;
    game.Init("btn", {1, 0, -1}, screen.get());
    click(0);
    click(1);
    ASSERT_EQ(linesShown(), 1);
    // A precondition of the hit test below: if the line were not above btn2, finding btn2 there
    // would prove nothing.
    EXPECT_EQ(screen->children().back(), btn(0)->prop("line").asObject()) << "line is topmost";

    const rt::Point onBtn2 = centreOf(*btn(2));
    auto target = runtime.stage->pointerTarget(onBtn2);
    ASSERT_TRUE(target);
    // The hit lands on a child drawn inside the element, hence the comparison with the target's
    // parent.
    EXPECT_EQ(target->parent(), btn(2).get()) << "btn2's face, not the line above it";
    runtime.stage->pointerDown(onBtn2);
    runtime.stage->pointerUp(onBtn2);
    EXPECT_EQ(game.CrtBtn(), 2) << "the click reached btn2 through the line";
}

TEST_F(LinkSingleTest, MissingElementIsTracedOnceAndLeftOut) {
    addElements(3, /*skip=*/1);
    {
        Link_Single game;
        game.Init("btn", {2, -1, 0}, screen.get());
        int missing = 0;
        // Counted by hand because one trace is required, neither none nor a repeat.
        for (auto& l : runtime.trace.lines())
            if (l.find("missing element btn1") != std::string::npos) ++missing;
        EXPECT_EQ(missing, 1);
        click(0);
        click(2);
        EXPECT_TRUE(game.Check()) << "a negative entry excuses the missing element";
    }
    // The first mechanic took its click handlers with it; a second one takes over.
    Link_Single judged;
    judged.Init("btn", {2, 1, 0}, screen.get());
    click(0);
    click(2);
    EXPECT_EQ(judged.CrtBtn(), -1);
    // The pair 0-2 agrees with the key {2, 1, 0}, so the failing verdict below comes from btn1's
    // entry alone.
    EXPECT_EQ(linkOf(*btn(0)), 2);
    EXPECT_FALSE(judged.Check()) << "a missing element fails a judged entry";
}

}  // namespace
