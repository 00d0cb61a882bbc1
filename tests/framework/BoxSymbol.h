#pragma once
#include <string>

#include "runtime/content/MovieData.h"

namespace frameworktest {

// A content symbol of `frames` frames whose drawn extent is a size x size text
// box from its origin: something to click without any art.
inline rt::SymbolData boxSymbol(const std::string& id, int frames, double size) {
    rt::SymbolData s;
    s.id = id;
    s.timeline.totalFrames = frames;
    rt::Placement face;
    face.kind = rt::Placement::Kind::Text;
    face.depth = 1;
    face.from = 1;
    face.to = frames;
    face.text.width = size;
    face.text.height = size;
    s.timeline.placements.push_back(face);
    return s;
}

}  // namespace frameworktest
