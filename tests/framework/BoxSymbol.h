#pragma once
#include <string>

#include "RectSymbol.h"

namespace frameworktest {

// A content symbol of `frames` frames whose drawn extent is a size x size text
// box from its origin: something to click without any art.
inline rt::SymbolData boxSymbol(const std::string& id, int frames, double size) {
    return rectSymbol(id, frames, size, size);
}

}  // namespace frameworktest
