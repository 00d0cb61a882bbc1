/*
 * Builds a Pango layout from a text field once, in the constructor, and then only draws or queries
 * it, so a later change to the field needs a new object.
 */
#include "runtime/render/TextLayout.h"

#include <algorithm>

#include "runtime/display/TextField.h"

namespace rt {

namespace {

PangoAlignment alignmentOf(TextField::Align a) {
    switch (a) {
        case TextField::Align::Center:
            return PANGO_ALIGN_CENTER;
        case TextField::Align::Right:
            return PANGO_ALIGN_RIGHT;
        case TextField::Align::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

std::uint64_t layoutsMade = 0;

}  // namespace

std::uint64_t TextLayout::made() { return layoutsMade; }

TextLayout::TextLayout(cairo_t* cr, const TextField& text)
    : layout_(pango_cairo_create_layout(cr)) {
    ++layoutsMade;
    // Sizes under 1 are raised to 1.
    PangoFontDescription* font = pango_font_description_from_string(text.font().c_str());
    // The size is the em size in stage units, as the field's art was drawn for.
    pango_font_description_set_absolute_size(font, std::max(1.0, text.size()) * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font);
    // The layout keeps its own copy of the description.
    pango_font_description_free(font);
    // The gutter comes off both sides: a width of 100 wraps at 96. The floor of 1 matters because
    // Pango takes a negative width as no wrapping.
    const double width = std::max(1.0, text.width() - 2 * kGutter);
    pango_layout_set_width(layout_.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout_.get(), alignmentOf(text.align()));
    // The length is in UTF-8 bytes, not characters.
    pango_layout_set_text(layout_.get(), text.text().c_str(), static_cast<int>(text.text().size()));
}

void TextLayout::draw(cairo_t* cr) const {
    // Pango puts the layout's top left at the current point.
    cairo_move_to(cr, kGutter, kGutter);
    pango_cairo_show_layout(cr, layout_.get());
}

int TextLayout::lineCount() const { return pango_layout_get_line_count(layout_.get()); }

int TextLayout::unknownGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

}  // namespace rt
