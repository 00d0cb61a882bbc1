#pragma once
#include <memory>
#include <string>

#include "runtime/content/MovieData.h"
#include "runtime/loader/Movie.h"

namespace frameworktest {

// A content symbol of `frames` frames whose drawn extent is a w x h text box
// from its origin, optionally named (a `txt` child) and bound to a class.
inline rt::SymbolData rectSymbol(const std::string& id, int frames, double w, double h,
                                 const std::string& className = "",
                                 const std::string& textName = "") {
    rt::SymbolData s;
    s.id = id;
    s.className = className;
    s.timeline.totalFrames = frames;
    rt::Placement face;
    face.kind = rt::Placement::Kind::Text;
    face.depth = 1;
    face.to = frames;
    face.name = textName;
    face.text.width = w;
    face.text.height = h;
    s.timeline.placements.push_back(face);
    return s;
}

// A stopped new instance of one of the movie's symbols, named and placed.
inline rt::ClipPtr placedInstance(rt::Movie& movie, const std::string& symbol,
                                  const std::string& name, double x, double y) {
    auto e = movie.newInstanceOfSymbol(symbol);
    e->setName(name);
    e->setPosition(x, y);
    e->stop();
    return e;
}

}  // namespace frameworktest
