#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "runtime/display/Geometry.h"

namespace rt {

// A 64-bit digest of the values that decide how something is drawn, to tell
// whether it looks as it did.
class Digest {
  public:
    // Every bit of every value reaches every bit of the digest (a plain
    // multiply carries a difference only upwards, so two differences in the
    // high bits of doubles, such as x and y both moving from 0 to 2, cancel).
    void bits(std::uint64_t v) {
        std::uint64_t x = h_ ^ (v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2));
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        h_ = x ^ (x >> 31);
    }
    void number(double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        bits(v);
    }
    void address(const void* p) { bits(reinterpret_cast<std::uintptr_t>(p)); }
    void text(const std::string& t) { bits(std::hash<std::string>{}(t)); }
    void matrix(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) number(v);
    }
    std::uint64_t value() const { return h_; }
    bool glows = false;  // some object has a glow, which reaches beyond its bounds

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

class Container;
class DisplayObject;
class Shape;

// What decides how `o` and its subtree look: its identity, visibility, place
// in its parent, effects (its own alpha too, unless `ownAlpha` is false) and
// content, its children's included.
void digestTree(const DisplayObject& o, Digest& d, bool ownAlpha = true);
// Its effects only: alpha, tint, glow (a glow also sets `d.glows`).
void digestEffects(const DisplayObject& o, Digest& d, bool ownAlpha = true);
// Its content only: the art, strokes or text it draws, or its children.
void digestContent(const DisplayObject& o, Digest& d);

// The shape on top of a raster-cached layer that its raster can grow with:
// drawn plainly (no alpha, tint or glow), so new segments simply go on top.
// The renderer draws it so and the damage tracker damages only its growth.
const Shape* growingShape(const Container& layer);

}  // namespace rt
