/*
 * Shows shared art shifted by a registration offset, so bounds add the offset and hit tests
 * subtract it.
 */
#include "runtime/display/Picture.h"

namespace rt {

Rect Picture::localBounds() const {
    if (!art_) return {};
    Rect b = art_->bounds();
    return {b.x + offset_.x, b.y + offset_.y, b.width, b.height};
}

bool Picture::hitShapeLocal(Point local) const {
    return art_ && art_->covers({local.x - offset_.x, local.y - offset_.y});
}

}  // namespace rt
