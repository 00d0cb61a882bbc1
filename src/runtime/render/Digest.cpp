/*
 * Folds what decides how an object looks into a running digest: identity, visibility, transform,
 * effects, then content, with a container going through its children in turn. Each value is mixed
 * into the result of those before it, so their order counts.
 */
#include "runtime/render/Digest.h"

#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace rt {

void digestTree(const DisplayObject& o, Digest& d, bool ownAlpha) {
    d.address(&o);
    d.bits(o.visible());
    // Nothing of a hidden object is read past this point, so changes inside it leave the digest as
    // it was.
    if (!o.visible()) return;
    d.matrix(o.localMatrix());
    digestEffects(o, d, ownAlpha);
    digestContent(o, d);
}

void digestEffects(const DisplayObject& o, Digest& d, bool ownAlpha) {
    if (ownAlpha) d.number(o.alpha());
    // Bit 32 marks a tint as set, so a black one (1 << 32) differs from none (0).
    d.bits(o.tint() ? (std::uint64_t{1} << 32) | *o.tint() : 0);
    if (const auto& g = o.glow()) {
        d.glows = true;
        d.bits(g->color);
        for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) d.number(v);
        d.bits(static_cast<std::uint64_t>(g->quality) << 2 | g->inner << 1 | g->knockout);
    }
}

void digestContent(const DisplayObject& o, Digest& d) {
    if (auto* picture = dynamic_cast<const Picture*>(&o)) {
        d.address(picture->art().get());
        d.number(picture->offset().x);
        d.number(picture->offset().y);
    } else if (auto* shape = dynamic_cast<const Shape*>(&o)) {
        // Counts stand in for the points: a change to the strokes shows only if it moves the erase
        // count, the stroke count or the length of the last stroke.
        d.bits(shape->eraseCount());
        d.bits(shape->strokes().size());
        if (!shape->strokes().empty()) d.bits(shape->strokes().back().points.size());
    } else if (auto* field = dynamic_cast<const TextField*>(&o)) {
        d.text(field->text());
        d.text(field->font());
        for (double v : {field->size(), field->width(), field->height()}) d.number(v);
        d.bits(field->color());
        d.bits(static_cast<std::uint64_t>(field->align()));
    } else if (auto* container = dynamic_cast<const Container*>(&o)) {
        d.bits(container->rasterCached());
        d.bits(static_cast<std::uint64_t>(container->numChildren()));
        // Children take the default ownAlpha, so only the root's own alpha can be left out.
        for (const auto& child : container->children())
            if (child) digestTree(*child, d);
    }
}

const Shape* growingShape(const Container& layer) {
    if (layer.children().empty()) return nullptr;
    // A null last child fails this cast too and gives null.
    const auto* shape = dynamic_cast<const Shape*>(layer.children().back().get());
    if (!shape || !shape->visible() || shape->alpha() != 1 || shape->tint() || shape->glow())
        return nullptr;
    return shape;
}

}  // namespace rt
