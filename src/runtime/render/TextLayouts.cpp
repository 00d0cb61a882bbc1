#include "runtime/render/TextLayouts.h"

namespace rt {

const TextLayout& TextLayouts::layoutFor(cairo_t* cr, const TextField& field, bool& fresh) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Kept& k = kept_[&field];
    k.used = true;
    // Pango lays a text out for the transform's scale and rotation (its
    // hinting and metrics); where it lands is only where it is drawn.
    fresh = !k.layout || k.field.lock().get() != &field || k.text != field.text() ||
            k.font != field.font() || k.size != field.size() || k.width != field.width() ||
            k.align != field.align() || k.xx != m.xx || k.yx != m.yx || k.xy != m.xy ||
            k.yy != m.yy;
    if (fresh) {
        k.field = field.weak_from_this();
        k.text = field.text();
        k.font = field.font();
        k.size = field.size();
        k.width = field.width();
        k.align = field.align();
        k.xx = m.xx, k.yx = m.yx, k.xy = m.xy, k.yy = m.yy;
        k.layout = std::make_unique<TextLayout>(cr, field);
    }
    return *k.layout;
}

void TextLayouts::keep(const TextField& field) {
    if (auto it = kept_.find(&field); it != kept_.end()) it->second.used = true;
}

void TextLayouts::dropUnused() {
    std::erase_if(kept_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [field, k] : kept_) k.used = false;
}

}  // namespace rt
