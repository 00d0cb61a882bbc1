#include "framework/Games/Print_Color2.h"

namespace tadpole {

bool Print_Color2::Check(const std::optional<std::vector<int>>& key) const {
    if (!key) return Judge(Ans());
    CheckKey(*key);
    return Judge(*key);
}

bool Print_Color2::EntryHolds(int entry, int painted) const {
    return entry == -1 ? painted != -2 : painted == entry;
}

std::string Print_Color2::EntryProblem(int entry) const {
    if (entry < -2) return "not a colour index, -1 or -2";
    return ColorFill::EntryProblem(entry);
}

}  // namespace tadpole
