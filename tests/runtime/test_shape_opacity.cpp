/*
 * Checks rt::shapeOpacityAsPaintOpacity, which moves a shape's opacity onto its one fill or
 * stroke, first by the text it returns and then by the picture that text draws. The text test
 * wraps short SVG bodies with doc and compares whole documents, so untouched markup must come back
 * byte for byte. The picture test renders one drawing before and after the rewrite through drawn,
 * using librsvg on a cairo image, and compares the pixels.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/art/ShapeOpacity.h"

namespace {

std::string doc(const std::string& body) {
    // Size and viewBox match the image and viewport in drawn, so one user unit is one pixel.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='40' viewBox='0 0 60 40'>" +
           body + "</svg>";
}

// The premultiplied pixels librsvg draws for `svg` at 60x40.
std::vector<unsigned char> drawn(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so the failed parse also needs the early return below.
    EXPECT_TRUE(handle) << svg;
    if (!handle) return {};
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 40);
    cairo_t* cr = cairo_create(image);
    const RsvgRectangle viewport{0, 0, 60, 40};
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(image);
    const auto* data = cairo_image_surface_get_data(image);
    // The surface owns the data, so it is copied before the surface is destroyed. A row takes 60 *
    // 4 = 240 bytes, which makes 9600 in all.
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(image) * 40);
    cairo_surface_destroy(image);
    g_object_unref(handle);
    return pixels;
}

}  // namespace

// Shapes painting one paint take the paint's own opacity; whatever could
// paint more than the attributes show (both paints, inherited or styled
// paint, markers, filters, children, used elements) keeps its opacity.
TEST(ShapeOpacity, RewritesOnlyShapesThatPaintOnePaint) {
    // Two paints must keep the group opacity because the stroke's inner half covers the fill. With
    // red fill, blue stroke and opacity 0.5 that part is half blue; separate paint opacities would
    // let a further quarter of red show through.
    struct Case {
        std::string body, expected;  // expected "" = unchanged
    } cases[] = {
        {"<circle cx='9' cy='9' r='8' fill='#fff' opacity='0.2'/>",
         "<circle cx='9' cy='9' r='8' fill='#fff' fill-opacity='0.2'/>"},
        {"<ellipse cx='30' cy='20' rx='20' ry='9' fill='none' stroke='#fff' stroke-width='3' "
         "opacity=\"0.35\"/>",
         "<ellipse cx='30' cy='20' rx='20' ry='9' fill='none' stroke='#fff' stroke-width='3' "
         "stroke-opacity=\"0.35\"/>"},
        {"<line x1='0' y1='0' x2='50' y2='30' stroke='red' stroke-width='4' opacity='0.5'/>",
         "<line x1='0' y1='0' x2='50' y2='30' stroke='red' stroke-width='4' "
         "stroke-opacity='0.5'/>"},
        {"<g fill='none'><rect width='9' height='9' stroke='red' opacity='0.5'/></g>",
         "<g fill='none'><rect width='9' height='9' stroke='red' stroke-opacity='0.5'/></g>"},
        {"<rect width='9' height='9' fill='red' stroke='blue' opacity='0.5'/>", ""},
        {"<g stroke='blue'><rect width='9' height='9' fill='red' opacity='0.5'/></g>", ""},
        {"<g style='stroke:blue'><rect width='9' height='9' fill='red' opacity='0.5'/></g>", ""},
        {"<rect width='9' height='9' fill='red' opacity='0.5' fill-opacity='0.5'/>", ""},
        {"<rect width='9' height='9' fill='red' opacity='0.5' filter='url(#f)'/>", ""},
        {"<path d='M0 0 L9 9' stroke='red' fill='none' marker-end='url(#m)' opacity='0.5'/>", ""},
        {"<g marker-start='url(#m)'><path d='M0 0 L9 9' stroke='red' fill='none' "
         "opacity='0.5'/></g>",
         ""},
        {"<rect width='9' height='9' fill='red' opacity='0.5'><title>t</title></rect>", ""},
        {"<g opacity='0.5'><rect width='9' height='9' fill='red'/></g>", ""},
        {"<defs><rect id='r' width='9' height='9' fill='red' opacity='0.5'/></defs>"
         "<use href='#r' stroke='blue'/>",
         ""},
        {"<style>rect{stroke:blue}</style><rect width='9' height='9' fill='red' opacity='0.5'/>",
         ""},
        {"<!-- <rect opacity='0.5'/> --><rect width='9' height='9' opacity='0.5'/>",
         "<!-- <rect opacity='0.5'/> --><rect width='9' height='9' fill-opacity='0.5'/>"},
        {"<rect width='9' height='9' fill='red' opacity='0.5'", ""},  // cut short
    };
    for (const auto& c : cases) {
        const std::string in = doc(c.body);
        const std::string want = c.expected.empty() ? in : doc(c.expected);
        EXPECT_EQ(rt::shapeOpacityAsPaintOpacity(in), want) << c.body;
    }
}

// The rewritten drawing is the same picture, to rounding, including where
// translucent shapes overlap each other and a gradient.
TEST(ShapeOpacity, RewrittenArtDrawsTheSamePixels) {
    // The circles span x 5 to 35 and 15 to 45, so they blend with each other as well as with the
    // gradient behind them.
    const std::string svg =
        doc("<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
            "stop-color='#7fd1e6'/><stop offset='1' stop-color='#2e86c1'/></linearGradient></defs>"
            "<rect width='60' height='40' fill='url(#g)'/>"
            "<circle cx='20' cy='20' r='15' fill='#ffffff' opacity='0.35'/>"
            "<circle cx='30' cy='20' r='15' fill='url(#g)' opacity='0.6'/>"
            "<ellipse cx='30' cy='20' rx='25' ry='8' fill='none' stroke='#ff0000' stroke-width='5' "
            "opacity='0.5'/>"
            "<path d='M5 35 Q30 0 55 35' fill='none' stroke='#00aa00' stroke-width='6' "
            "stroke-linecap='round' opacity='0.7'/>");
    const std::string rewritten = rt::shapeOpacityAsPaintOpacity(svg);
    // Without a real change the pixel comparison would pass trivially.
    ASSERT_NE(rewritten, svg);
    // The leading space keeps fill-opacity and stroke-opacity from matching, so this holds only
    // once all four translucent shapes are rewritten.
    ASSERT_EQ(rewritten.find(" opacity="), std::string::npos) << rewritten;
    const auto before = drawn(svg), after = drawn(rewritten);
    // The loop indexes both buffers by the first one's size.
    ASSERT_EQ(before.size(), after.size());
    int worst = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        worst = std::max(worst, std::abs(int(before[i]) - int(after[i])));
    // The limit applies to each colour or alpha byte: 128 against 130 passes, 128 against 131
    // fails.
    EXPECT_LE(worst, 2);
}
