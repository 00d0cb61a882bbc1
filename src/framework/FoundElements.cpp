/*
 * Takes one snapshot of a screen's declared clips at construction and answers later lookups from
 * it, so children added afterwards are not seen.
 */
#include "framework/FoundElements.h"

#include <algorithm>
#include <stdexcept>

namespace tadpole {

FoundElements::FoundElements(const rt::Container& screen, const ElementNeeds& needs) {
    for (const auto& need : needs.list()) {
        auto clip = screen.childAs<rt::Clip>(need.name);
        // Tested before the move below empties clip; the null entry is still stored, which keeps a
        // missing element distinct from an undeclared one.
        if (!clip) missing_.push_back(need.name);
        found_.emplace_back(need.name, std::move(clip));
    }
}

rt::ClipPtr FoundElements::clip(const std::string& name) const {
    const auto it = std::find_if(found_.begin(), found_.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    if (it == found_.end())
        throw std::logic_error("element " + name + " is looked up but not declared");
    return it->second;
}

std::vector<rt::ClipPtr> FoundElements::clips(const ElementRun& run) const {
    std::vector<rt::ClipPtr> out;
    // Missing clips stay as nulls, so index i always matches run.name(i).
    for (int i = 0; i < run.count; ++i) out.push_back(clip(run.name(i)));
    return out;
}

}  // namespace tadpole
