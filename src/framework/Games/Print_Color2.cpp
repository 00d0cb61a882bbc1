/*
 * Judges a colouring by how its regions look, against the stored key or one passed in for a single
 * check.
 */
#include "framework/Games/Print_Color2.h"

namespace tadpole {

bool Print_Color2::Check(const std::optional<std::vector<int>>& key) const {
    if (!key) return Judge(Ans());
    CheckKey(*key);
    return Judge(*key);
}

bool Print_Color2::EntryHolds(int entry, int painted) const {
    // A colour equal to the unpainted tint looks unpainted, so it is judged so.
    auto looks = [this](int index) {
        const bool blank = index >= 0 && index < static_cast<int>(Colors().size()) &&
                           (Colors()[static_cast<std::size_t>(index)] & 0xFFFFFF) == DefaultColor();
        return blank ? -2 : index;
    };
    // -1 stays apart as "any colour". An entry k whose colour equals the default tint turns into
    // -2, so it then asks for a region that looks unpainted.
    entry = entry == -1 ? -1 : looks(entry);
    painted = looks(painted);
    return entry == -1 ? painted != -2 : painted == entry;
}

std::string Print_Color2::EntryProblem(int entry) const {
    if (entry < -2) return "not a colour index, -1 or -2";
    return ColorFill::EntryProblem(entry);
}

}  // namespace tadpole
