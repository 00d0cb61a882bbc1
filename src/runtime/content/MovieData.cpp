#include "runtime/content/MovieData.h"

namespace rt {

const SymbolData* MovieData::symbol(const std::string& id) const {
    auto it = symbols.find(id);
    return it == symbols.end() ? nullptr : &it->second;
}

// Several symbols may carry one class; the first by id is taken, so the choice
// does not depend on the order the file lists them in.
const SymbolData* MovieData::symbolOfClass(const std::string& wanted) const {
    if (wanted.empty()) return nullptr;
    for (const auto& [id, s] : symbols) {
        if (s.className == wanted) return &s;
    }
    return nullptr;
}

}  // namespace rt
