#pragma once
#include <cairo.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/display/TextField.h"
#include "runtime/render/TextLayout.h"

namespace rt {

// The layouts of the text fields a renderer draws, each kept while its
// field's text, font, size, alignment and box and the output's scale stay the
// same: shaping and wrapping a text costs far more than drawing its glyphs.
class TextLayouts {
  public:
    // The layout of `field` for drawing on `cr`, made again only when what
    // decides it changed; `fresh` says whether it was.
    const TextLayout& layoutFor(cairo_t* cr, const TextField& field, bool& fresh);
    // `field` is still shown though not drawn this time (outside the damage).
    void keep(const TextField& field);
    // Lets go of the layouts of fields neither drawn nor kept since the last call.
    void dropUnused();

  private:
    struct Kept {
        std::weak_ptr<const DisplayObject> field;  // tells a reused address from the same field
        std::string text, font;
        double size = 0, width = 0;
        TextField::Align align = TextField::Align::Left;
        double xx = 0, yx = 0, xy = 0, yy = 0;  // the output transform without its offset
        std::unique_ptr<TextLayout> layout;
        bool used = false;
    };
    std::unordered_map<const TextField*, Kept> kept_;
};

}  // namespace rt
