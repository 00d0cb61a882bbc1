#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"
#include "runtime/render/FontCheck.h"
#include "runtime/render/SoftwareRenderer.h"
#include "runtime/render/TextLayout.h"

namespace fs = std::filesystem;

namespace {

// Plain ints rather than bytes, so that differences can go below zero and -1 can mark a pixel
// outside the image.
struct Rgba {
    int r, g, b, a;
};

// The SVG has no viewBox and its rectangle fills it exactly, so the art's edges are the
// rectangle's edges. Single quotes inside the markup keep the C++ string free of escapes.
std::string rect(double w, double h, const char* fill, double opacity = 1) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "' fill-opacity='" + std::to_string(opacity) +
           "'/></svg>";
}

// Each test gets its own directory, named after the test, as well as its own runtime and renderer,
// so cached art and trace lines do not pass from one test to another.
class RenderTest : public ::testing::Test {
  protected:
    // Removing the directory first clears what an interrupted run may have left, since the
    // destructor did not run then. The content root is set once the directory exists.
    RenderTest() : dir(fs::temp_directory_path() / ("tadpole-render-" + testName())) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        runtime.content = rt::ContentRoot(dir);
    }
    ~RenderTest() override { fs::remove_all(dir); }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::shared_ptr<rt::Stage> makeStage(double w, double h, std::uint32_t background) {
        auto stage = std::make_shared<rt::Stage>(w, h);
        stage->setBackground(background);
        return stage;
    }
    // Art is looked up by key, so different markup within one test needs a different key; a
    // repeated key gives back the first art. A failed decode is recorded but does not stop the
    // test, because EXPECT_TRUE carries on.
    std::shared_ptr<rt::Picture> picture(const std::string& svg, const std::string& key,
                                         rt::Point offset = {}) {
        auto art = runtime.art->fromSvgText(svg, key);
        EXPECT_TRUE(art) << key;
        return std::make_shared<rt::Picture>(art, offset);
    }
    // Straight (not premultiplied) colour of an output pixel.
    Rgba at(int x, int y) const {
        // Recording a failure and returning -1 keeps a wrong coordinate from reading past the
        // pixel buffer, and lets the remaining checks still run.
        if (x < 0 || y < 0 || x >= renderer.width() || y >= renderer.height()) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is outside the image";
            return {-1, -1, -1, -1};
        }
        // Pixels are stored row by row with no padding, as 0xAARRGGBB. Widening y first makes the
        // index arithmetic happen in size_t.
        const std::uint32_t p =
            renderer.pixels()[static_cast<std::size_t>(y) * renderer.width() + x];
        const int a = p >> 24;
        // Undoes premultiplication with rounding: alpha 128 and stored red 64 give (64 * 255 + 64)
        // / 128 = 128. Alpha 0 carries no colour, and returning 0 avoids dividing by it.
        auto un = [&](int v) { return a ? (v * 255 + a / 2) / a : 0; };
        return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), a};
    }

    fs::path dir;
    rt::Runtime runtime;
    rt::SoftwareRenderer renderer;
};

// Stores the pixel first so that the argument is evaluated once. Each channel may be off by 3,
// which absorbs rounding in blending; alpha is not compared.
#define EXPECT_RGB(px, R, G, B)             \
    do {                                    \
        const Rgba c_ = (px);               \
        EXPECT_NEAR(c_.r, R, 3) << "red";   \
        EXPECT_NEAR(c_.g, G, 3) << "green"; \
        EXPECT_NEAR(c_.b, B, 3) << "blue";  \
    } while (0)

}  // namespace

// The scale is the smaller of 200/100 and 200/50, so 2. The 100 rows of stage are centred with 50
// black rows above and below, which puts rows 10 and 190 in the bars. Going back, output (100,
// 100) becomes (100 / 2, (100 - 50) / 2) = (50, 25).
TEST_F(RenderTest, StageIsLetterboxedOnBlackWithItsBackground) {
    auto stage = makeStage(100, 50, 0x336699);
    renderer.render(*stage, 200, 200);  // scale 2: the stage is 200x100, centred
    ASSERT_EQ(renderer.width(), 200);
    EXPECT_RGB(at(100, 10), 0, 0, 0);
    EXPECT_RGB(at(100, 100), 0x33, 0x66, 0x99);
    EXPECT_RGB(at(100, 190), 0, 0, 0);
    const auto view = rt::SoftwareRenderer::fit(100, 50, 200, 200);
    const rt::Point p = view.toStage({100, 100});
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 25);
}

// A tint replaces red, green and blue and keeps each pixel's transparency:
// a half-transparent red square tinted green shows half green over the blue
// background, and the transparent rest of the art stays background.
TEST_F(RenderTest, TintKeepsEachPixelsTransparency) {
    auto stage = makeStage(40, 20, 0x0000FF);
    auto holder = std::make_shared<rt::Container>();
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
        "<rect width='20' height='20' fill='#ff0000' fill-opacity='0.5'/></svg>";
    holder->addChild(picture(svg, "half"));
    stage->addChild(holder);

    renderer.render(*stage, 40, 20);
    EXPECT_RGB(at(10, 10), 128, 0, 128);  // untinted: half red over blue

    holder->setTint(0x00FF00);
    renderer.render(*stage, 40, 20);
    EXPECT_RGB(at(10, 10), 0, 128, 128);
    // The right half of the art is fully transparent, so the tint must add nothing there.
    EXPECT_RGB(at(30, 10), 0, 0, 255);

    // The object's own alpha still applies on top of the tint.
    holder->setAlpha(0.5);
    renderer.render(*stage, 40, 20);
    // The two transparencies multiply: 0.5 * 0.5 leaves a quarter green, 255 / 4 = 64, over three
    // quarters blue, 191.
    EXPECT_RGB(at(10, 10), 0, 64, 191);
}

// Axis-aligned results of a rotation and scale: the drawn pixels fill the
// object's stage bounds exactly, at twice the stage size.
TEST_F(RenderTest, TransformedObjectLandsOnItsStageBounds) {
    // Angles are quarter turns, so the bounds stay upright rectangles that the art fills
    // completely. In the second case the 20x10 bar is scaled to 40x10 and turned clockwise about
    // (50, 10), landing on x 40 to 50 and y 10 to 50. The offsets shift the art away from the
    // point it turns about.
    struct Case {
        double x, y, rotation, scaleX, scaleY;
        rt::Point offset;
    } cases[] = {
        {10, 10, 0, 1, 1, {0, 0}},       {50, 10, 90, 2, 1, {0, 0}},
        {60, 40, 180, 1, 0.5, {-5, -5}}, {30, 35, -90, 1.5, 1.5, {-10, -4}},
        {70, 20, 270, 0.5, 2, {2, 3}},
    };
    for (const Case& c : cases) {
        auto stage = makeStage(100, 60, 0xFFFFFF);
        auto clip = std::make_shared<rt::Container>();
        // The key is the same in every case, so one piece of art is shared and only the picture's
        // offset differs.
        clip->addChild(picture(rect(20, 10, "#ff0000"), "bar", c.offset));
        clip->setPosition(c.x, c.y);
        clip->setRotation(c.rotation);
        clip->setScaleX(c.scaleX);
        clip->setScaleY(c.scaleY);
        stage->addChild(clip);
        renderer.render(*stage, 200, 120);

        const rt::Rect b = clip->stageBounds();
        SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " bounds " << b.x << ","
                                          << b.y << " " << b.width << "x" << b.height);
        // The casts round down, and rotation arithmetic can land just under a whole number, making
        // an edge one pixel too small. The probes below sit one or two pixels from each edge so
        // that they hold either way: if l is one low, l + 1 is still inside and l - 2 still
        // outside.
        const int l = static_cast<int>(b.x * 2), t = static_cast<int>(b.y * 2);
        const int r = static_cast<int>((b.x + b.width) * 2),
                  btm = static_cast<int>((b.y + b.height) * 2);
        EXPECT_RGB(at((l + r) / 2, (t + btm) / 2), 255, 0, 0);
        EXPECT_RGB(at(l + 1, t + 1), 255, 0, 0);
        EXPECT_RGB(at(r - 2, btm - 2), 255, 0, 0);
        EXPECT_RGB(at(l - 2, (t + btm) / 2), 255, 255, 255);
        EXPECT_RGB(at(r + 1, (t + btm) / 2), 255, 255, 255);
        EXPECT_RGB(at((l + r) / 2, t - 2), 255, 255, 255);
        EXPECT_RGB(at((l + r) / 2, btm + 1), 255, 255, 255);
    }
}

// The two black squares cover columns 0 to 30 and 10 to 40. Fading the group as a whole gives 128
// everywhere; fading each child separately would give about 64 where they overlap, at column 20.
TEST_F(RenderTest, AlphaFadesAContainerAsOneImage) {
    auto stage = makeStage(40, 20, 0xFFFFFF);
    auto group = std::make_shared<rt::Container>();
    group->addChild(picture(rect(30, 20, "#000000"), "a"));
    auto second = picture(rect(30, 20, "#000000"), "a");
    second->setX(10);
    group->addChild(second);
    group->setAlpha(0.5);
    stage->addChild(group);
    renderer.render(*stage, 40, 20);
    EXPECT_RGB(at(5, 10), 128, 128, 128);
    EXPECT_RGB(at(20, 10), 128, 128, 128);  // the overlap is not darker
    group->setVisible(false);
    renderer.render(*stage, 40, 20);
    EXPECT_RGB(at(20, 10), 255, 255, 255);
}

// At 3 output pixels a stage unit (3840x2160) the blur is worked out on
// cells of 2x2 pixels: the same glow, drawn at the finer grid.
TEST_F(RenderTest, GlowOuterInnerAndKnockout) {
    struct Case {
        const char* name;
        bool inner, knockout;
        bool glowOutside, objectInside, glowAtInnerEdge;
    } cases[] = {
        {"outer", false, false, true, true, false},
        {"outer knockout", false, true, true, false, false},
        {"inner", true, false, false, true, true},
        {"inner knockout", true, true, false, false, true},
    };
    std::map<std::string, int> greenJustOutside;  // by case and scale
    for (const int scale : {1, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            auto stage = makeStage(60, 60, 0xFFFFFF);
            auto box = std::make_shared<rt::Container>();
            box->addChild(picture(rect(20, 20, "#000000"), "box"));
            box->setPosition(20, 20);
            rt::Glow glow;
            glow.color = 0xFF0000;
            glow.blurX = glow.blurY = 8;
            glow.strength = 2;
            glow.inner = c.inner;
            glow.knockout = c.knockout;
            box->setGlow(glow);
            stage->addChild(box);
            renderer.render(*stage, 60 * scale, 60 * scale);

            // The output pixel at the middle of stage pixel (x, y).
            auto px = [&](int x, int y) {
                return at(x * scale + scale / 2, y * scale + scale / 2);
            };
            const Rgba outside = px(18, 30), centre = px(30, 30), innerEdge = px(21, 30);
            greenJustOutside[std::string(c.name) + std::to_string(scale)] = outside.g;
            EXPECT_EQ(outside.g < 200, c.glowOutside) << "just outside: green " << outside.g;
            EXPECT_EQ(outside.r > 200, true);  // white or red, never dark
            EXPECT_EQ(centre.r < 50 && centre.g < 50, c.objectInside) << "centre red " << centre.r;
            EXPECT_EQ(innerEdge.r > 100 && innerEdge.g < 100, c.glowAtInnerEdge)
                << "inner edge " << innerEdge.r << "," << innerEdge.g;
            EXPECT_RGB(px(2, 2), 255, 255, 255);  // far away: untouched
        }
    }
    for (const char* name : {"outer", "outer knockout"})
        EXPECT_NEAR(greenJustOutside[std::string(name) + "3"],
                    greenJustOutside[std::string(name) + "1"], 24)
            << name << ": as strong a glow at either scale";
}

TEST_F(RenderTest, ShapeStrokesAndText) {
    auto stage = makeStage(200, 100, 0xFFFFFF);
    auto line = std::make_shared<rt::Shape>();
    // A stroke 4 wide centred on y 80 covers rows 78 to 82, so row 80 is solid green and row 86 is
    // clear of it.
    line->lineStyle(4, 0x00FF00);
    line->moveTo(10, 80);
    line->lineTo(190, 80);
    stage->addChild(line);

    auto left = std::make_shared<rt::TextField>();
    left->setText("Hello");
    left->setSize(20);
    left->setBox(200, 30);
    stage->addChild(left);
    auto right = std::make_shared<rt::TextField>();
    right->setText("Hello");
    right->setSize(20);
    right->setBox(200, 30);
    right->setAlign(rt::TextField::Align::Right);
    right->setY(35);
    stage->addChild(right);
    renderer.render(*stage, 200, 100);

    EXPECT_RGB(at(100, 80), 0, 255, 0);
    EXPECT_RGB(at(100, 86), 255, 255, 255);
    // Counts dark pixels by their red channel. The green line has no red and would count as ink
    // too, so the regions asked about must stay above row 78; they end at row 65.
    auto inkIn = [&](int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += at(x, y).r < 128;
        return ink;
    };
    // More than 20 pixels rather than an exact count, because the glyph shapes depend on the font.
    EXPECT_GT(inkIn(0, 100, 0, 30), 20);  // left aligned: ink on the left
    EXPECT_EQ(inkIn(100, 200, 0, 30), 0);
    EXPECT_EQ(inkIn(0, 100, 35, 65), 0);  // right aligned: ink on the right
    EXPECT_GT(inkIn(100, 200, 35, 65), 20);
}

// A text field is laid out again only when its text, font, box or scale
// changes; moved or recoloured it is drawn from the layout it has, with the
// pixels a layout made afresh gives.
TEST_F(RenderTest, ATextFieldIsLaidOutOnceWhileWhatDecidesItsLayoutStays) {
    auto stage = makeStage(200, 100, 0xFFFFFF);
    auto text = std::make_shared<rt::TextField>();
    text->setText("Hello there, reader");
    text->setSize(16);
    text->setBox(120, 60);
    stage->addChild(text);
    renderer.render(*stage, 400, 200);
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::uint64_t layouts;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"moved", [&] { text->setPosition(31.5, 12); }, 0},
        {"recoloured", [&] { text->setColor(0xFF0000); }, 0},
        {"new text",
         [&] {
             // The font check lays a text out once of its own: not counted here.
             rt::FontCheck::problemOf(text->font(), "Hello again");
             text->setText("Hello again");
         },
         1},
        {"new font size", [&] { text->setSize(18); }, 1},
        {"new box", [&] { text->setBox(90, 60); }, 1},
        {"aligned", [&] { text->setAlign(rt::TextField::Align::Center); }, 1},
        {"scaled", [&] { text->setScaleX(1.5); }, 1},
        {"drawn at another output size", [] {}, 1},
    };
    int width = 400;
    for (const Case& c : cases) {
        c.apply();
        if (std::string(c.change) == "drawn at another output size") width = 600;
        const std::uint64_t before = rt::TextLayout::made();
        renderer.render(*stage, width, width / 2);
        EXPECT_EQ(rt::TextLayout::made() - before, c.layouts) << c.change;
        rt::SoftwareRenderer fresh;
        fresh.render(*stage, width, width / 2);
        EXPECT_TRUE(fresh.pixels() == renderer.pixels()) << c.change;
    }
}

TEST_F(RenderTest, ArtFromFilesIsCachedAndFailuresTraceOnce) {
    // A PNG: 10x10, left half opaque, right half transparent.
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(png);
    // A new ARGB surface starts transparent and cairo's default source is opaque black, so only
    // the filled left half gets alpha.
    cairo_rectangle(cr, 0, 0, 5, 10);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, (dir / "half.png").c_str());
    cairo_surface_destroy(png);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the art library reads it.
    std::ofstream(dir / "round.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200' viewBox='0 0 40 40'>"
           "<circle cx='20' cy='20' r='20'/></svg>";
    std::ofstream(dir / "broken.svg") << "<svg><circle";

    auto& art = *runtime.art;
    auto half = art.fromFile(dir / "half.png");
    ASSERT_TRUE(half);
    // Compares the pointers: the second request must return the very same object.
    EXPECT_EQ(half, art.fromFile(dir / "half.png"));
    EXPECT_EQ(half->bounds(), (rt::Rect{0, 0, 10, 10}));
    EXPECT_TRUE(half->covers({2, 5}));
    EXPECT_FALSE(half->covers({7, 5}));

    auto round = art.fromFile(dir / "round.svg");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->bounds(), (rt::Rect{0, 0, 40, 40}));  // the view box, not width/height
    EXPECT_TRUE(round->covers({20, 20}));
    // The corner point is about 25.5 from the centre at (20, 20), outside the radius of 20 though
    // within the bounds.
    EXPECT_FALSE(round->covers({2, 2}));
    EXPECT_FALSE(round->covers({50, 20}));
    // The hit mask is made on the first question; drawing first changes nothing.
    std::filesystem::copy_file(dir / "round.svg", dir / "drawn-first.svg");
    // Loaded from a copy under another name, because the path of the first file would return the
    // cached object whose hit mask has already been made. The cast reaches raster(), which the
    // type returned by fromFile does not offer here.
    auto drawnFirst =
        std::dynamic_pointer_cast<const rt::DrawableArt>(art.fromFile(dir / "drawn-first.svg"));
    ASSERT_TRUE(drawnFirst);
    EXPECT_TRUE(drawnFirst->raster(3).image);
    // The points include (34, 34), about 19.8 from the centre, and (39.9, 20), 19.9 from it: both
    // barely inside, where a mask made at another resolution would differ first.
    for (rt::Point p : {rt::Point{20, 20}, {2, 2}, {6, 20}, {34, 34}, {39.9, 20}, {50, 20}})
        EXPECT_EQ(drawnFirst->covers(p), round->covers(p)) << p.x << "," << p.y;

    // One file is malformed and the other two were never created. Each is asked for twice, and a
    // single trace line shows that the failure is remembered as well.
    for (const char* bad : {"broken.svg", "missing.png", "notes.txt"}) {
        runtime.trace.clear();
        EXPECT_FALSE(art.fromFile(dir / bad)) << bad;
        EXPECT_FALSE(art.fromFile(dir / bad)) << bad;
        // Must stop the test on a mismatch, since the next check reads the first line.
        ASSERT_EQ(runtime.trace.lines().size(), 1u) << bad;
        // Named by its path inside the content root, not where that lies on disk.
        EXPECT_EQ(runtime.trace.lines()[0].rfind(std::string(bad) + ": cannot decode art: ", 0), 0u)
            << runtime.trace.lines()[0];
    }
    // The key alone decides: the second call returns the 4x4 art even though its markup describes
    // an 8x8 one.
    EXPECT_EQ(art.fromSvgText(rect(4, 4, "red"), "k"), art.fromSvgText(rect(8, 8, "red"), "k"));
}

TEST_F(RenderTest, WritesThePngOfTheLastRender) {
    auto stage = makeStage(30, 20, 0x112233);
    renderer.render(*stage, 30, 20);
    const fs::path file = dir / "shot.png";
    ASSERT_TRUE(renderer.writePng(file.string()));
    cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer, so the status has to be checked before the size.
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 30);
    EXPECT_EQ(cairo_image_surface_get_height(back), 20);
    cairo_surface_destroy(back);
    EXPECT_FALSE(renderer.writePng((dir / "no-such-dir" / "x.png").string()));
}

TEST_F(RenderTest, MixedScriptTextFindsAFontForEveryCharacterAndWraps) {
    // Only lends the layouts a cairo context to measure with; nothing looks at its pixels.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(surface);
    rt::TextField field;
    field.setSize(24);
    field.setBox(160, 100);
    struct Case {
        const char* text;
        // A minimum, not an exact count, as the widths depend on the fonts found.
        int lines;
    } cases[] = {
        {"Cat 猫", 1},
        {"小猫 likes fish", 1},
        {"The cat 小猫 sees a fish 鱼 in the pond", 3},
    };
    for (const auto& c : cases) {
        field.setText(c.text);
        // Made afresh for each text and gone at the end of the loop body, before the context it
        // was given is destroyed.
        rt::TextLayout layout(cr, field);
        EXPECT_EQ(layout.unknownGlyphs(), 0) << c.text;
        EXPECT_GE(layout.lineCount(), c.lines) << c.text;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // Drawn, the Chinese word leaves ink where boxes would too, so look at
    // the whole field: ink on both of its lines.
    auto stage = makeStage(160, 100, 0xFFFFFF);
    auto text = std::make_shared<rt::TextField>();
    text->setText("Hello 你好 world");
    text->setSize(24);
    // At size 24 the text is wider than 100, so it has to wrap.
    text->setBox(100, 100);
    stage->addChild(text);
    renderer.render(*stage, 160, 100);
    int top = 0, second = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) (y < 30 ? top : second) += at(x, y).r < 128;
    EXPECT_GT(top, 20);
    EXPECT_GT(second, 20);
}

// A raster-cached layer must look exactly as one drawn directly while its
// strokes grow segment by segment, and follow every change beneath them, its
// own moves and an erase.
TEST_F(RenderTest, RasterCachedLayerLooksLikeADirectOne) {
    auto stage = makeStage(100, 100, 0xFFFFFF);
    // Both layers hold the same board and strokes at the same place on one stage; they differ only
    // in whether the layer is raster-cached.
    struct Layer {
        std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
        std::shared_ptr<rt::Picture> board;
        std::shared_ptr<rt::Shape> strokes = std::make_shared<rt::Shape>();
    };
    Layer cached, direct;
    for (Layer* l : {&cached, &direct}) {
        l->board = picture(rect(60, 60, "#0000ff"), "board");
        l->board->setPosition(20, 20);
        l->layer->addChild(l->board);
        l->layer->addChild(l->strokes);
        stage->addChild(l->layer);
    }
    cached.layer->setRasterCached(true);
    // A second renderer, so that both images exist at once for comparison.
    rt::SoftwareRenderer reference;
    std::vector<rt::Point> seams;  // output pixels where a stroke grew between renders
    // Pixels (outside the seams) where the cached layer differs from the direct one.
    auto differences = [&] {
        direct.layer->setVisible(false);
        renderer.render(*stage, 200, 200);
        cached.layer->setVisible(false);
        direct.layer->setVisible(true);
        reference.render(*stage, 200, 200);
        cached.layer->setVisible(true);
        int differing = 0;
        for (std::size_t i = 0; i < renderer.pixels().size(); ++i) {
            const std::uint32_t a = renderer.pixels()[i], b = reference.pixels()[i];
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) {
                    // Where two batches of one stroke meet, the edge of the
                    // round cap is laid down twice: a touch more ink there.
                    const double x = double(i % 200), y = double(i / 200);
                    bool nearSeam = false;
                    // The widest stroke is 6 at scale 2, so its round cap reaches 6 output pixels
                    // from the seam; 10 leaves room for smoothed edges.
                    for (const rt::Point& p : seams) nearSeam |= std::hypot(x - p.x, y - p.y) < 10;
                    differing += !nearSeam;
                    break;
                }
        }
        return differing;
    };
    // Makes the same edit to both layers, so any difference left comes from the caching.
    auto both = [&](auto&& fn) {
        fn(cached);
        fn(direct);
    };
    both([](Layer& l) {
        l.strokes->lineStyle(6, 0xFF0000);
        l.strokes->moveTo(10, 10);
        l.strokes->lineTo(50, 10);
    });
    EXPECT_EQ(differences(), 0);
    // No moveTo first, so the line goes on from (50, 10), which an earlier render has already
    // drawn. That joint is the seam at output (100, 20).
    both([](Layer& l) { l.strokes->lineTo(50, 60); });  // the open stroke grows
    seams.push_back({100, 20});
    both([](Layer& l) {
        l.strokes->lineStyle(3, 0x00FF00);  // a new stroke in a new style, same render
        l.strokes->moveTo(80, 80);
        l.strokes->lineTo(90, 20);
    });
    EXPECT_EQ(differences(), 0);
    EXPECT_RGB(at(100, 60), 255, 0, 0);  // (50, 30) at scale 2
    // Stage (70, 70) is on the board and clear of both strokes.
    EXPECT_RGB(at(140, 140), 0, 0, 255);

    seams.clear();                              // from here on each change draws the raster again
    both([](Layer& l) { l.board->setX(30); });  // beneath the strokes
    EXPECT_EQ(differences(), 0);
    // Stage (25, 25) was board while it began at 20; now that it begins at 30, a stale raster
    // would still show blue.
    EXPECT_RGB(at(50, 50), 255, 255, 255);
    both([](Layer& l) { l.layer->setY(5); });
    EXPECT_EQ(differences(), 0);
    // The layer moved down 5, so stage (50, 35) is the stroke's old point (50, 30).
    EXPECT_RGB(at(100, 70), 255, 0, 0);
    both([](Layer& l) {
        l.strokes->clear();
        l.strokes->lineStyle(2, 0x00FF00);
        l.strokes->moveTo(10, 90);
        l.strokes->lineTo(90, 90);
    });
    EXPECT_EQ(differences(), 0);
    EXPECT_RGB(at(100, 70), 0, 0, 255);  // erased: the board shows
    // The line from (10, 90) to (90, 90) is widened by half its thickness, 1, on every side. The
    // bounds are the shape's own, so the layer's move to y 5 does not enter into them.
    EXPECT_EQ(cached.strokes->localBounds(), (rt::Rect{9, 89, 82, 2}));
}

// A screen's opaque backdrop hides the screens under it: what it covers is
// neither drawn nor rasterised. A backdrop that lets anything through (faded,
// rounded corners, off by a pixel, letterboxed output left uncovered) hides
// nothing.
TEST_F(RenderTest, OpaqueBackdropHidesWhatIsUnderIt) {
    const std::string rounded =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
        "<rect width='40' height='20' rx='6' fill='#0000ff'/></svg>";
    struct Case {
        const char* name;
        std::string backdrop;
        double alpha, x;
        int outWidth, outHeight;
        bool hides;
    } cases[] = {
        {"opaque", rect(40, 20, "#0000ff"), 1, 0, 40, 20, true},
        {"at twice the size", rect(40, 20, "#0000ff"), 1, 0, 80, 40, true},
        {"letterboxed", rect(40, 20, "#0000ff"), 1, 0, 40, 40, true},
        {"faded", rect(40, 20, "#0000ff"), 0.99, 0, 40, 20, false},
        {"rounded corners", rounded, 1, 0, 40, 20, false},
        {"a pixel off", rect(40, 20, "#0000ff"), 1, 1, 40, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::ArtLibrary fresh;  // empty: only what is drawn gets rasters
        auto stage = makeStage(40, 20, 0xFFFFFF);
        auto under = std::make_shared<rt::Container>();
        // Built directly from the fresh library rather than through picture(), which would put the
        // rasters in the fixture's library, where rasterBytes() below would not see them.
        under->addChild(std::make_shared<rt::Picture>(
            fresh.fromSvgText(rect(40, 20, "#ff0000"), "red"), rt::Point{}));
        stage->addChild(under);
        auto screen = std::make_shared<rt::Container>();
        auto backdrop =
            std::make_shared<rt::Picture>(fresh.fromSvgText(c.backdrop, c.name), rt::Point{});
        backdrop->setAlpha(c.alpha);
        backdrop->setX(c.x);
        screen->addChild(backdrop);
        // Covers 18 to 22 by 8 to 12, so it lies over the centre of the stage, the point checked
        // after rendering.
        auto dot = std::make_shared<rt::Picture>(fresh.fromSvgText(rect(4, 4, "#00ff00"), "dot"),
                                                 rt::Point{});
        dot->setX(18);
        dot->setY(8);
        screen->addChild(dot);
        stage->addChild(screen);

        renderer.render(*stage, c.outWidth, c.outHeight);
        // Where the stage lands in the output: 80x40 gives scale 2 and top 0, while 40x40 gives
        // scale 1 with the stage starting at row 10.
        const int scale = c.outWidth / 40, top = (c.outHeight - 20 * scale) / 2;
        EXPECT_RGB(at(20 * scale, top + 10 * scale), 0, 255, 0);  // what is above still shows
        // Bytes of one full-stage raster at four bytes per pixel, 3200 at scale 1. The backdrop
        // needs that much and the dot only 64, so a total under 6400 means the red art was
        // skipped, and 6400 or more means it was rasterised too.
        const std::size_t red = 40u * scale * 20 * scale * 4;
        if (c.hides) {
            EXPECT_RGB(at(0, top), 0, 0, 255);
            EXPECT_LT(fresh.rasterBytes(), 2 * red);  // the red art never rasterised
        } else {
            EXPECT_GE(fresh.rasterBytes(), 2 * red);
            // Any red will do: the backdrop at alpha 0.99 lets only about 3 of 255 through.
            EXPECT_GT(at(0, top).r, 0);  // red shows at the corner or the free column
        }
    }
}
