// Drawing only the damaged rectangles must give the very pixels of a whole
// redraw, frame after frame, whatever changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"
#include "runtime/render/DamageTracker.h"
#include "runtime/render/SoftwareRenderer.h"

namespace fs = std::filesystem;

namespace {

// Builds a one-rectangle SVG in memory, so a test needs no art file. The rounded corners and an
// opacity below 1 give pixels that blend with what lies beneath, which a repaint over stale pixels
// would get wrong.
std::string svgRect(double w, double h, const char* fill, double opacity = 1) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' rx='3' fill='" + fill + "' fill-opacity='" +
           std::to_string(opacity) + "'/></svg>";
}

// Keeps one tracker and two renderers for the whole test. The tracker and `partial` carry state
// from one compare() to the next, so each change is judged against the frame before it, while
// `whole` redraws everything as the reference.
class DamageTest : public ::testing::Test {
  protected:
    // Clears what an interrupted earlier run may have left, then points the runtime's content at
    // the empty directory.
    DamageTest() : dir(fs::temp_directory_path() / "tadpole-damage") {
        fs::remove_all(dir);
        fs::create_directories(dir);
        runtime.content = rt::ContentRoot(dir);
    }
    ~DamageTest() override { fs::remove_all(dir); }

    std::shared_ptr<rt::Picture> picture(double w, double h, const char* fill, double opacity = 1) {
        const std::string key = fill + std::to_string(w) + "x" + std::to_string(h);
        auto art = runtime.art->fromSvgText(svgRect(w, h, fill, opacity), key);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot stand in a function that returns one. The key reads like
        // "red30.000000x20.000000".
        EXPECT_TRUE(art) << key;
        return std::make_shared<rt::Picture>(art);
    }

    // Draws the stage both ways and says where they differ.
    void compare(const std::string& step) {
        // The tracker is asked once per frame and its answer goes straight to `partial`. A second
        // update() for the same frame would find nothing changed and leave `partial` with old
        // pixels.
        const auto damaged = tracker.update(*stage, width, height);
        partial.renderDamaged(*stage, width, height, damaged);
        whole.render(*stage, width, height);
        // Fatal, since the loop below indexes both buffers with one index. It only leaves
        // compare(), so callers have to check for failure themselves.
        ASSERT_EQ(partial.pixels().size(), whole.pixels().size()) << step;
        std::int64_t area = 0;
        for (const auto& r : damaged) area += r.area();
        // Stored before the pixels are compared, so a test can check how much was redrawn as well
        // as whether it was right.
        lastArea = area;

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (partial.pixels()[i] != whole.pixels()[i]) {
                    // Reports the first differing pixel only, as one wrong rectangle could
                    // otherwise print thousands of lines. This failure is not fatal, unlike the
                    // size check.
                    ADD_FAILURE() << step << ": pixel " << x << "," << y << " is " << std::hex
                                  << partial.pixels()[i] << ", a whole redraw gives "
                                  << whole.pixels()[i];
                    return;
                }
            }
    }

    fs::path dir;
    // Declared before the stage, so it is built before it and destroyed after it.
    rt::Runtime runtime;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(160, 100);
    // The scale is the smaller of 250/160 and 150/100, so 1.5. The stage is then 240 pixels wide,
    // leaving 5 on each side. Tests may change both numbers before their first compare().
    int width = 250, height = 150;  // scale 1.5 and letterbox bands left and right
    rt::DamageTracker tracker;
    rt::SoftwareRenderer partial, whole;
    std::int64_t lastArea = 0;
};

TEST_F(DamageTest, EveryKindOfChangeMatchesAWholeRedraw) {
    stage->setBackground(0x336699);
    auto outer = std::make_shared<rt::Container>();
    auto inner = std::make_shared<rt::Container>();
    auto red = picture(30, 20, "red");
    auto blue = picture(25, 25, "blue", 0.6);
    inner->addChild(red);
    inner->setPosition(5, 5);
    outer->addChild(inner);
    outer->setPosition(10, 10);
    stage->addChild(outer);
    blue->setPosition(30, 15);
    stage->addChild(blue);
    auto text = std::make_shared<rt::TextField>();
    text->setText("abc");
    text->setPosition(90, 5);
    stage->addChild(text);
    auto line = std::make_shared<rt::Shape>();
    line->lineStyle(3, 0xFFFF00, 0.7);
    line->moveTo(10, 80);
    line->lineTo(30, 85);
    stage->addChild(line);
    // The base and the pen share one cached layer, so later steps can change a child inside the
    // cache without touching the layer itself.
    auto layer = std::make_shared<rt::Container>();
    layer->setRasterCached(true);
    auto base = picture(20, 20, "green");
    base->setPosition(100, 50);
    layer->addChild(base);
    auto pen = std::make_shared<rt::Shape>();
    pen->lineStyle(4, 0x000000);
    pen->moveTo(100, 90);
    pen->lineTo(110, 80);
    layer->addChild(pen);
    stage->addChild(layer);
    auto spare = picture(12, 12, "white");

    // The steps build on each other: each starts from the scene the one before it left, so
    // reordering or dropping one changes what the later ones test. The lambdas hold references to
    // the locals above.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"nothing changed", [] {}},
        {"move", [&] { blue->setPosition(33.3, 17.6); }},
        {"hide", [&] { blue->setVisible(false); }},
        {"show", [&] { blue->setVisible(true); }},
        {"alpha", [&] { blue->setAlpha(0.4); }},
        {"rotate", [&] { blue->setRotation(20); }},
        {"frame change",
         [&] {
             // The old picture is 30x20 and the new one 18x28. Neither covers the other, so both
             // places have to be repainted.
             inner->removeChild(red);
             inner->addChild(picture(18, 28, "orange"));
         }},
        {"text", [&] { text->setText("a longer line"); }},
        {"text turned", [&] { text->setRotation(15); }},
        {"add",
         [&] {
             spare->setPosition(60, 60);
             stage->addChild(spare);
         }},
        {"to the bottom", [&] { stage->setChildIndex(spare, 0); }},
        {"above the others again", [&] { stage->setChildIndex(spare, 3); }},
        {"remove", [&] { stage->removeChild(spare); }},
        {"nested move", [&] { inner->setPosition(8.5, 2); }},
        {"outer scale", [&] { outer->setScaleX(1.3); }},
        {"fade the group as one",
         [&] {
             // The purple picture overlaps the orange one, so fading the group as one gives other
             // pixels than fading each child by itself.
             inner->addChild(picture(10, 10, "purple"));
             outer->setAlpha(0.5);
         }},
        {"inside the faded group", [&] { inner->setY(9); }},
        {"tint", [&] { outer->setTint(0x00FF00); }},
        {"glow", [&] { blue->setGlow(rt::Glow{}); }},
        {"line grows", [&] { line->lineTo(50, 70); }},
        {"line grows again",
         [&] {
             line->lineTo(52, 95);
             line->lineTo(70, 90);
         }},
        {"new stroke",
         [&] {
             line->lineStyle(0, 0xFF00FF);
             line->lineTo(80, 60);
         }},
        {"line turned and grows",
         [&] {
             // Turning and scaling move the strokes already drawn, so repainting just the new
             // segment would not be enough here.
             line->setRotation(-5);
             line->setScaleY(1.1);
             line->lineTo(90, 75);
         }},
        {"pen grows in its layer", [&] { pen->lineTo(130, 85); }},
        {"the layer's base moves", [&] { base->setX(104); }},
        {"pen cleared", [&] { pen->clear(); }},
        {"pen starts again",
         [&] {
             pen->moveTo(120, 60);
             pen->lineTo(140, 70);
         }},
        {"line cleared", [&] { line->clear(); }},
        {"background", [&] { stage->setBackground(0x112233); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        compare(name);
        // Stops only on a size mismatch; after a wrong pixel the remaining steps still run.
        if (HasFatalFailure()) return;
    }
}

// A line following the pointer across the stage is damaged along itself, in
// bands, not over its whole box; bands that reach the stage's bottom row,
// which the stage covers only in part, draw it as a whole redraw does.
TEST_F(DamageTest, ALongSlantedLineIsDamagedAlongItself) {
    // The width decides the scale: 1601/160 is 10.00625, against 10.03 for the height. The stage
    // is 1000.625 pixels high and, centred, ends at about 1001.8.
    width = 1601, height = 1003;  // scale 10.006: the stage ends inside pixel row 1001
    stage->setBackground(0x336699);
    // Half transparent, so a band painted over its old pixels without the background first would
    // come out too light.
    auto backdrop = picture(160, 100, "white", 0.5);
    stage->addChild(backdrop);
    auto line = std::make_shared<rt::Shape>();
    stage->addChild(line);
    auto follow = [&](double x, double y) {
        line->clear();
        line->lineStyle(3, 0xFF0000);
        line->moveTo(10, 5);
        line->lineTo(x, y);
    };
    follow(150, 90);
    compare("first frame");
    struct Step {
        double x, y;
        bool slanted;  // far from level or upright: its bands are a fraction of its box
    } steps[] = {
        {140, 95, true}, {120, 99.9, true}, {30, 99.5, false}, {150, 10, false}, {152, 12, false}};
    for (const Step& s : steps) {
        // Taken before follow() clears the line, because the damage has to cover the old stroke as
        // well as the new one.
        const auto before = line->localBounds();
        follow(s.x, s.y);
        const auto both = before.united(line->localBounds());
        // Squares the scale to turn stage units into pixels. For the first step, leaving out the
        // stroke's width, the box is 140 by 90 units or about 1.26 million pixels, so the damage
        // must stay below about 0.63 million.
        const double box = both.width * both.height * 10.006 * 10.006;
        compare("to " + std::to_string(s.x) + "," + std::to_string(s.y));
        if (HasFailure()) return;
        if (s.slanted) {
            EXPECT_LT(static_cast<double>(lastArea), 0.5 * box) << s.x << "," << s.y;
        }
    }
}

TEST_F(DamageTest, SmallChangesDamageLittle) {
    width = 320, height = 200;
    auto dot = picture(10, 10, "red");
    stage->addChild(dot);
    auto board = std::make_shared<rt::Container>();
    board->setRasterCached(true);
    auto line = std::make_shared<rt::Shape>();
    line->lineStyle(2, 0);
    line->moveTo(0, 50);
    // A zigzag between y 50 and 56 that ends at (149,52), since 149 % 7 is 2.
    for (int x = 1; x < 150; ++x) line->lineTo(x, 50 + (x % 7));
    board->addChild(line);
    stage->addChild(board);
    compare("first");
    // Nothing has been drawn yet, so the first frame damages the whole window.
    EXPECT_EQ(lastArea, std::int64_t{width} * height);
    compare("still");
    EXPECT_EQ(lastArea, 0);
    dot->setPosition(1, 1);  // old and new place: 12 + 2 stage units square at scale 2
    compare("moved");
    EXPECT_GT(lastArea, 0);
    EXPECT_LE(lastArea, 32 * 32);
    line->lineTo(151, 52);  // one segment of a long line on a board
    compare("grown");
    EXPECT_GT(lastArea, 0);
    // The new segment is 2 units long, 4 pixels at scale 2. The whole line spans about 298x12
    // pixels, far over this limit of 256, so redrawing all of it would fail.
    EXPECT_LE(lastArea, 16 * 16);
}

TEST(MergeRects, OverlapsJoinAndTheCheapestPairsJoinFirst) {
    using rt::PixelRect;
    // Rectangles are x, y, width, height. In the third case joining the two near ones adds 2
    // pixels of area, 10 against 4 + 4, while joining either with the far one adds thousands. The
    // last case shows that an empty rectangle is dropped.
    const std::vector<std::pair<std::vector<PixelRect>, std::vector<PixelRect>>> cases = {
        {{{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {{{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},  // touching only
        {{{0, 0, 2, 2}, {3, 0, 2, 2}, {100, 100, 2, 2}}, {{0, 0, 5, 2}, {100, 100, 2, 2}}},
        {{{0, 0, 0, 5}, {1, 1, 1, 1}}, {{1, 1, 1, 1}}},
    };
    // With a limit of 2, three separate rectangles must lose one, yet overlapping ones join even
    // when the count already fits. The comparison also fixes the order of the result.
    for (const auto& [in, out] : cases) EXPECT_EQ(rt::mergeRects(in, 2), out);
}

}  // namespace
