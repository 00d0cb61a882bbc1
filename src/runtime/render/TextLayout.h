#pragma once
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>

namespace rt {

class TextField;

// A text field laid out by Pango on a cairo context: fontconfig picks a font
// per script (a Chinese word inside an English sentence finds a font that has
// it), the text is shaped, and lines wrap where the field's width ends.
class TextLayout {
  public:
    // Text inside the field starts this far from its box.
    static constexpr double kGutter = 2;

    TextLayout(cairo_t* cr, const TextField& text);

    // Draws at the field's origin (the box's top left) in the context's colour.
    void draw(cairo_t* cr) const;
    int lineCount() const;
    // Characters no installed font could draw (shown as boxes).
    int unknownGlyphs() const;
    // Layouts made by the process so far: what a test of reuse counts.
    static std::uint64_t made();

  private:
    struct Free {
        void operator()(PangoLayout* l) const { g_object_unref(l); }
    };
    std::unique_ptr<PangoLayout, Free> layout_;
};

}  // namespace rt
