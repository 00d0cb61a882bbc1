/*
 * Tests the sticker mechanic, where pressing a source in a side panel creates a copy in the scene
 * that hangs on the pointer until the release. It covers limits per source, scales chosen by
 * labels, stacking, rotation of the current copy and the reset on Restart. A second group tests
 * the version with a panel that a menu button opens and its background scrolls. The fixture builds
 * the screen from plain rectangles at known places, so the expected coordinates can be worked out
 * from the pointer positions. Content has to be built by addScreen before InitGame looks it up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "RectSymbol.h"
#include "framework/Games/Drag_Free_CopyInHost.h"
#include "framework/Games/Drag_Free_Copy_Tanmi3.h"
#include "runtime/display/TextField.h"
#include "runtime/loader/Movie.h"

namespace {

using tadpole::Drag_Free_Copy_Tanmi3;
using tadpole::Drag_Free_CopyInHost;

// An 800x600 screen: the scene layer `host` fills the left; the panel
// `panelHost` at (600, 0) holds a 200-wide background `bg` of `panelHeight`
// and three 40x40 sources btn0..btn2 (two frames, a `txt` box) down its left;
// `mcCover` is 600 high; `btnRotate` and `btnMenu` sit bottom left.
class StickerTest : public frameworktest::FrameworkTest {
  protected:
    // Children are added from bottom to top, which decides what a press hits: sources lie above
    // the panel's background, and the panel above its frame. With the default height of 1000
    // against the cover's 600, the panel has 400 to scroll.
    void addScreen(double panelHeight = 1000) {
        rt::MovieData data;
        data.symbols["Sticker"] = frameworktest::rectSymbol("Sticker", 2, 40, 40, "Sticker", "txt");
        data.symbols["Box"] = frameworktest::rectSymbol("Box", 1, 200, panelHeight);
        data.symbols["Cover"] = frameworktest::rectSymbol("Cover", 1, 200, 600);
        data.symbols["Button"] = frameworktest::rectSymbol("Button", 1, 40, 40);
        data.symbols["Empty"] = frameworktest::rectSymbol("Empty", 1, 0, 0);
        // This path is the prefix expected in the trace messages of the bad-content test.
        movie = std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)),
                                            "test/tanmi2.movie");
        screen->setMovie(movie);
        player.stage->addChild(screen);
        auto host = element("Empty", "host", 0, 0);
        host->addChild(element("Button", "left by the content", 10, 10));
        screen->addChild(host);
        screen->addChild(element("Box", "menu", 600, 0));  // the panel's frame, beneath it
        auto panel = element("Empty", "panelHost", 600, 0);
        panel->addChild(element("Box", "bg", 0, 0));
        for (int i = 0; i < 3; ++i)
            panel->addChild(element("Sticker", "btn" + std::to_string(i), 0, 100.0 * i));
        screen->addChild(panel);
        screen->addChild(element("Cover", "mcCover", 600, 0));
        screen->childByName("mcCover")->setVisible(false);  // only its height counts
        screen->addChild(element("Button", "btnRotate", 0, 550));
        screen->addChild(element("Button", "btnMenu", 50, 550));
    }
    rt::ClipPtr element(const char* symbol, const std::string& name, double x, double y) {
        return frameworktest::placedInstance(*movie, symbol, name, x, y);
    }

    rt::ClipPtr source(int i) const {
        return screen->childAs<rt::Clip>("panelHost")->childAs<rt::Clip>("btn" + std::to_string(i));
    }
    rt::ContainerPtr host() const { return screen->childAs<rt::Container>("host"); }
    std::string textOf(const rt::Clip& c) const { return c.childAs<rt::TextField>("txt")->text(); }

    void press(rt::Point p) {
        player.stage->pointerMove(p);
        player.stage->pointerDown(p);
    }
    void release(rt::Point p) {
        player.stage->pointerMove(p);
        player.stage->pointerUp(p);
    }
    // The middle of a source on the stage. Going through localToGlobal keeps it right when the
    // panel has scrolled or the source is scaled: btn1 at full size gives (620, 120), at half
    // width (610, 120).
    rt::Point onSource(int i) const { return source(i)->localToGlobal({20, 20}); }
    void clickAt(rt::Point p) {
        press(p);
        release(p);
    }
    // The middle of btnRotate, which is 40x40 at (0, 550).
    void clickRotate() { clickAt({20, 570}); }
    // Press on the source and drop the copy at p.
    rt::ClipPtr copyTo(int i, rt::Point p) {
        press(onSource(i));
        release(p);
        // A press on a source that yields nothing adds no entry, so the result is then the
        // previous copy, or null when there is none yet.
        return copies.AddedBtns().empty() ? nullptr : copies.AddedBtns().back();
    }

    std::shared_ptr<rt::Movie> movie;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
    Drag_Free_CopyInHost copies;
};

// Walks one copy from press to release. The source is put on frame 2 and narrowed beforehand, so
// that a copy which took over the source's state could be told from a new instance.
TEST_F(StickerTest, PressMakesANewCopyThatHangsOnThePointerUntilAnyRelease) {
    addScreen();
    source(1)->gotoAndStop(2);
    source(1)->setScaleX(0.5);
    copies.InitGame(3, "btn", {5, 5, 5}, screen.get());
    EXPECT_EQ(host()->numChildren(), 0) << "Restart clears what the content put in the scene";
    EXPECT_EQ(source(1)->scaleX(), 0.5);
    // InitGame notes the source's scale and position as properties on it, before the screen has a
    // chance to move or turn it.
    EXPECT_EQ(source(1)->prop("oriScaleX").asNumber(), 0.5);
    EXPECT_EQ(source(1)->prop("pos").asPoint(), (rt::Point{0, 100}));
    EXPECT_EQ(source(1)->prop("scaleValue").asNumber(), 1);

    press(onSource(1));
    ASSERT_EQ(copies.AddedBtns().size(), 1u);
    auto copy = copies.AddedBtns()[0];
    EXPECT_EQ(copy->parent(), host().get());
    EXPECT_EQ(copy->name(), "");
    EXPECT_EQ(copy->className(), "Sticker");
    EXPECT_EQ(copy->currentFrame(), 1) << "a new instance, not a snapshot";
    EXPECT_EQ(copy->scaleX(), 1);
    EXPECT_EQ(copy->scaleY(), 1);
    // The source is at half width, so its middle is at 600 + 20 * 0.5 = 610, and the copy's origin
    // sits exactly there.
    EXPECT_EQ(copy->x(), 610);  // its origin locked to the pointer
    player.stage->pointerMove({300, 200});
    EXPECT_EQ(copy->x(), 300);
    EXPECT_EQ(copy->y(), 200);
    // A copy becomes the current one at its release, not while it is being held.
    EXPECT_EQ(copies.CrtBtn(), nullptr);

    release({310, 210});  // over the copy itself or anything else: the hold ends
    EXPECT_EQ(copies.CrtBtn(), copy);
    player.stage->pointerMove({100, 100});
    EXPECT_EQ(copy->x(), 310);
    // Counts are kept per source; the one press was on btn1.
    EXPECT_EQ(copies.Counts(), (std::vector<int>{0, 1, 0}));
}

// One run of presses with given limits. After it, counts holds the copies made per source and
// shown tells whether the source is still visible.
struct LimitCase {
    const char* name;
    std::vector<int> limits;
    std::vector<int> presses;  // sources pressed, one copy each at most
    std::vector<int> counts;
    std::vector<bool> shown;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class StickerLimits : public StickerTest, public ::testing::WithParamInterface<LimitCase> {};

// Checks the count, the list of copies and the scene's children against the same total, so a copy
// registered in one place but not in another is noticed. Restart must then empty all three and
// show the sources again.
TEST_P(StickerLimits, EachSourceYieldsItsLimitThenHidesAndRestartBringsItBack) {
    const LimitCase& c = GetParam();
    addScreen();
    copies.InitGame(3, "btn", c.limits, screen.get());
    for (int i : c.presses) copyTo(i, {100, 100});
    EXPECT_EQ(copies.Counts(), c.counts);
    int made = 0;
    for (int i = 0; i < 3; ++i) {
        made += c.counts[i];
        EXPECT_EQ(source(i)->visible(), c.shown[i]) << "source " << i;
    }
    EXPECT_EQ(static_cast<int>(copies.AddedBtns().size()), made);
    EXPECT_EQ(host()->numChildren(), made);

    copies.Restart();
    EXPECT_EQ(copies.Counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(copies.AddedBtns().empty());
    EXPECT_EQ(host()->numChildren(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(source(i)->visible());
}

// In "limit one" btn0 reaches its limit with its first copy and hides, while btn1 has made 1 of 3
// and stays. A limit of zero gives no copy and leaves the source visible, as hiding comes with the
// last permitted copy. In "short list" btn1 and btn2 have no limit entry and act as if theirs were
// zero.
INSTANTIATE_TEST_SUITE_P(
    Table, StickerLimits,
    ::testing::Values(LimitCase{"limit one", {1, 3, 3}, {0, 1}, {1, 1, 0}, {false, true, true}},
                      LimitCase{
                          "used up", {2, 1, 3}, {0, 0, 0, 1}, {2, 1, 0}, {false, false, true}},
                      LimitCase{"limit zero", {0, 1, 1}, {0}, {0, 0, 0}, {true, true, true}},
                      LimitCase{"short list", {1}, {1, 2}, {0, 0, 0}, {true, true, true}}));

TEST_F(StickerTest, LabelsPickTheScaleAndTravelWithTheCopy) {
    addScreen();
    // The first scale is for sources with a label and the second for those without. Two labels for
    // three sources leave btn2 unlabelled, so it gets 0.5.
    copies.InitGame(3, "btn", {3, 3, 3}, screen.get(), {2, 0.5}, -1, {"cat", "dog"});
    EXPECT_EQ(textOf(*source(0)), "cat");
    EXPECT_EQ(textOf(*source(1)), "dog");
    EXPECT_EQ(source(0)->prop("scaleValue").asNumber(), 2);
    EXPECT_EQ(source(2)->prop("scaleValue").asNumber(), 0.5);
    auto labelled = copyTo(1, {100, 100});
    EXPECT_EQ(textOf(*labelled), "dog");
    EXPECT_EQ(labelled->scaleX(), 2);
    auto plain = copyTo(2, {200, 100});
    EXPECT_EQ(plain->scaleY(), 0.5);
}

class StickerStacking : public StickerTest, public ::testing::WithParamInterface<bool> {};

// Runs the same clicks with and without raising on press, and compares the scene's order at the
// end.
TEST_P(StickerStacking, NewCopiesGoBeneathTheTopmostUnlessRaisedOnPress) {
    const bool setTop = GetParam();
    addScreen();
    copies.InitGame(3, "btn", {3, 3, 3}, screen.get(), {}, -1, {}, setTop);
    // 40 wide, 30 apart: each overlaps its neighbours.
    auto first = copyTo(0, {100, 100});
    auto second = copyTo(0, {130, 100});
    auto third = copyTo(0, {160, 100});
    using Order = std::vector<rt::DisplayObjectPtr>;
    // Children run from bottom to top. A new copy goes in just under the topmost: first; then
    // second, first; then second, third, first.
    EXPECT_EQ(host()->children(), (Order{second, third, first}));
    clickAt({165, 110});  // second and third there: third is above
    EXPECT_EQ(copies.CrtBtn(), third);
    clickAt({135, 110});  // first and second there: the first copy stays above
    EXPECT_EQ(copies.CrtBtn(), first);
    clickAt({150, 110});  // only the second
    EXPECT_EQ(copies.CrtBtn(), second);
    // With raising, the clicks on third, first and second move each to the top in turn: second,
    // first, third; then second, third, first; then third, first, second. Without it the order
    // stays as it was made.
    const Order raised{third, first, second}, kept{second, third, first};
    EXPECT_EQ(host()->children(), setTop ? raised : kept);
}

INSTANTIATE_TEST_SUITE_P(RaiseOnPress, StickerStacking, ::testing::Bool());

// Tells the held copy from the one under the pointer. The rotate button acts on the current copy,
// so its effect shows which of the two was chosen.
TEST_F(StickerTest, DraggingACopyKeepsItsOffsetAndTheHeldOneBecomesCurrent) {
    addScreen();
    copies.InitGame(3, "btn", {3, 3, 3}, screen.get(), {}, 15);
    clickRotate();  // no current copy yet: nothing to turn
    auto a = copyTo(0, {100, 100});
    auto b = copyTo(1, {300, 100});
    clickRotate();
    EXPECT_EQ(b->rotation(), 15);
    EXPECT_EQ(a->rotation(), 0);

    press({110, 105});  // 10, 5 from a's origin
    player.stage->pointerMove({200, 200});
    // The grab offset of (10, 5) is kept: 200 - 10 = 190 and 200 - 5 = 195.
    EXPECT_EQ(a->x(), 190);
    EXPECT_EQ(a->y(), 195);
    release({310, 110});  // over b: the hold ends and a, not b, is current
    EXPECT_EQ(a->x(), 300);
    EXPECT_EQ(copies.CrtBtn(), a);
    // Just the first copy turns now; the second keeps the 15 degrees it got while it was current.
    clickRotate();
    EXPECT_EQ(a->rotation(), 15);
    EXPECT_EQ(b->rotation(), 15);
}

// Without a step argument a click turns by -1, so two clicks make -2. The second half restarts
// while a new copy is still held.
TEST_F(StickerTest, DefaultStepTurnsOneDegreeAnticlockwiseAndRestartEndsAHold) {
    addScreen();
    copies.InitGame(3, "btn", {3, 3, 3}, screen.get());
    auto a = copyTo(0, {100, 100});
    clickRotate();
    clickRotate();
    EXPECT_EQ(a->rotation(), -2);

    source(2)->setRotation(30);  // the screen may have turned or moved a source
    source(2)->setPosition(100, 5);
    source(2)->setScaleY(3);
    press(onSource(1));
    copies.Restart();
    EXPECT_EQ(copies.Dragged(), nullptr);
    EXPECT_EQ(player.stage->dragged(), nullptr);
    EXPECT_EQ(copies.CrtBtn(), nullptr);
    // Restart puts the source back to the state noted at InitGame: btn2 at (0, 200), upright and
    // at its normal scale.
    EXPECT_EQ(source(2)->rotation(), 0);
    EXPECT_EQ(source(2)->x(), 0);
    EXPECT_EQ(source(2)->y(), 200);
    EXPECT_EQ(source(2)->scaleY(), 1);
    // The late release must not make the discarded copy current or bring it back, and the rotate
    // click after it has nothing to turn.
    release({100, 100});
    clickRotate();
    EXPECT_EQ(host()->numChildren(), 0);
}

TEST_F(StickerTest, BadContentIsTracedAndTheRestKeepsWorking) {
    addScreen();
    screen->childAs<rt::Clip>("panelHost")->removeChild(source(2));
    // Three faults at once: btn2 has been taken out, two limits are given for three sources, and
    // one scale where two are needed. Each has to be traced without stopping the setup.
    copies.InitGame(3, "btn", {2, 2}, screen.get(), {3}, -1, {"a"});
    EXPECT_TRUE(traced("test/tanmi2.movie: missing element panelHost/btn2"));
    EXPECT_TRUE(
        traced("test/tanmi2.movie: Drag_Free_CopyInHost: 2 limits for 3 sources; the "
               "others yield no copy"));
    EXPECT_TRUE(traced("test/tanmi2.movie: Drag_Free_CopyInHost: scales need 2 entries, got 1"));
    // The label "a" selects the first scale, which is present even though the list is too short.
    EXPECT_EQ(copyTo(0, {100, 100})->scaleX(), 3);
    EXPECT_EQ(copies.Btns().size(), 3u);
    // The absent source keeps its place as null, so the other indexes still match their limits and
    // labels.
    EXPECT_EQ(copies.Btns()[2], nullptr);

    // Renaming the scene layer makes the second mechanic's lookup by name fail, while the layer
    // itself stays on the screen.
    screen->childAs<rt::Container>("host")->setName("gone");
    Drag_Free_CopyInHost noHost;
    noHost.InitGame(1, "btn", {1}, screen.get());
    EXPECT_TRUE(traced("test/tanmi2.movie: missing element host"));
    press(onSource(1));  // the first mechanic still copies; the second has no scene
    EXPECT_EQ(noHost.AddedBtns().size(), 0u);
}

// The panel: a menu button, and scrolling by the background.
class StickerPanelTest : public StickerTest {
  protected:
    rt::ClipPtr panel() const { return screen->childAs<rt::Clip>("panelHost"); }
    rt::DisplayObjectPtr menu() const { return screen->childByName("menu"); }
    // The mechanic with the panel has a copier of its own, reached through Copier(); the fixture's
    // copies member takes no part in these tests.
    Drag_Free_Copy_Tanmi3 book;
};

TEST_F(StickerPanelTest, MenuOpensAndClosesThePanelAndRestartClosesIt) {
    addScreen();
    book.InitGame(3, "btn", {3, 3, 3}, screen.get());
    EXPECT_FALSE(panel()->visible());
    EXPECT_FALSE(menu()->visible());
    // The middle of btnMenu, which is 40x40 at (50, 550).
    clickAt({70, 570});
    EXPECT_TRUE(panel()->visible());
    EXPECT_TRUE(menu()->visible());
    menu()->setVisible(false);  // the menu frame leads
    // At this point the panel is open and its frame hidden. A toggle that went by the panel would
    // close it here; going by the frame shows both.
    clickAt({70, 570});
    EXPECT_TRUE(menu()->visible());
    press(onSource(0));
    release({100, 100});
    clickAt({70, 570});
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(host()->numChildren(), 1) << "closing the panel leaves the copies";
    ASSERT_NE(book.Copier(), nullptr);
    EXPECT_EQ(book.Copier()->AddedBtns().size(), 1u);

    clickAt({70, 570});
    book.Restart();
    EXPECT_FALSE(panel()->visible());
    EXPECT_FALSE(menu()->visible());
    EXPECT_EQ(host()->numChildren(), 0);
}

// One scroll gesture: a press, at least one move, and where the panel should be when the moves are
// done. The release happens at the last move.
struct ScrollCase {
    const char* name;
    double panelHeight;
    rt::Point press;               // on the background
    std::vector<rt::Point> moves;  // then
    double y;                      // the panel's y at the end
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class StickerScroll : public StickerPanelTest, public ::testing::WithParamInterface<ScrollCase> {};

// The panel is opened first, as it starts hidden. The moves in "up" drift sideways to x = 730, yet
// the panel has to stay at x = 600.
TEST_P(StickerScroll, BackgroundScrollsThePanelVerticallyWithinTheCover) {
    const ScrollCase& c = GetParam();
    addScreen(c.panelHeight);
    book.InitGame(3, "btn", {3, 3, 3}, screen.get());
    clickAt({70, 570});
    press(c.press);
    for (const rt::Point& p : c.moves) player.stage->pointerMove(p);
    EXPECT_EQ(panel()->x(), 600);
    EXPECT_EQ(panel()->y(), c.y);
    release(c.moves.back());
    EXPECT_FALSE(book.Scrolling());
}

// The panel moves by the pointer's vertical travel, held between cover height minus panel height
// and 0. "up" travels 300 - 550 = -250, which fits. "as far as the bottom" travels -530 and stops
// at 600 - 1000 = -400. "never below the top" ends 40 under its start and stops at 0. A panel no
// taller than the cover has no room to move. The 400-high one is pressed at y = 350 because its
// background ends at 400.
INSTANTIATE_TEST_SUITE_P(
    Table, StickerScroll,
    ::testing::Values(ScrollCase{"up", 1000, {700, 550}, {{710, 500}, {730, 300}}, -250},
                      ScrollCase{"as far as the bottom", 1000, {700, 550}, {{700, 20}}, -400},
                      ScrollCase{
                          "never below the top", 1000, {700, 550}, {{700, 450}, {700, 590}}, 0},
                      ScrollCase{"panel that fits stays put", 600, {700, 550}, {{700, 100}}, 0},
                      ScrollCase{"shorter panel stays put", 400, {700, 350}, {{700, 10}}, 0}));

// Goes through the ways a scroll ends: the pointer leaving the background, and a release. A later
// move has to leave the panel where it is in both cases.
TEST_F(StickerPanelTest, LeavingTheBackgroundOrReleasingStopsTheScroll) {
    addScreen();
    book.InitGame(3, "btn", {3, 3, 3}, screen.get());
    clickAt({70, 570});
    press(onSource(0));  // a source over the background copies, it does not scroll
    EXPECT_FALSE(book.Scrolling());
    release({100, 100});
    EXPECT_EQ(book.Copier()->AddedBtns().size(), 1u);

    press({700, 550});
    player.stage->pointerMove({700, 20});  // clamped at -400, still over the background
    EXPECT_TRUE(book.Scrolling());
    player.stage->pointerMove({500, 100});  // off it
    EXPECT_FALSE(book.Scrolling());
    // Back over the background with the button still down: the scroll doesn't resume without a new
    // press.
    player.stage->pointerMove({700, 300});
    EXPECT_EQ(panel()->y(), -400);
    player.stage->pointerUp({700, 300});

    press({700, 350});
    player.stage->pointerMove({700, 450});
    player.stage->pointerUp({700, 450});
    EXPECT_FALSE(book.Scrolling());
    player.stage->pointerMove({700, 550});
    // The new scroll began at -400 and went down by 450 - 350 = 100, giving -300. The move after
    // the release adds nothing.
    EXPECT_EQ(panel()->y(), -300);
}

}  // namespace
