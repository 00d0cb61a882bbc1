#include "framework/ElementNeeds.h"

#include <algorithm>

#include "runtime/timeline/Clip.h"

namespace tadpole {

void ElementNeeds::merge(const ElementNeed& need) {
    auto it = std::find_if(needs_.begin(), needs_.end(),
                           [&](const ElementNeed& n) { return n.name == need.name; });
    if (it == needs_.end()) {
        needs_.push_back(need);
        return;
    }
    it->frames = std::max(it->frames, need.frames);
    if (it->label.empty()) it->label = need.label;
    it->catchesDrops = it->catchesDrops || need.catchesDrops;
}

void ElementNeeds::add(const std::string& name, int frames, const std::string& label) {
    merge(ElementNeed{name, frames, label});
}

void ElementNeeds::addDropPlaces(const ElementRun& run) {
    for (int i = 0; i < run.count; ++i)
        merge(ElementNeed{.name = run.name(i), .catchesDrops = true});
}

void ElementNeeds::add(const ElementRun& run, int frames, const std::string& label) {
    for (int i = 0; i < run.count; ++i) add(run.name(i), frames, label);
}

void ElementNeeds::add(const ElementNeeds& other) {
    for (const auto& n : other.needs_) merge(n);
}

std::string ElementNeeds::missingFrom(const rt::Container& screen) const {
    std::string missing;
    for (const auto& n : needs_)
        if (!screen.childAs<rt::Clip>(n.name)) missing += (missing.empty() ? "" : ", ") + n.name;
    return missing;
}

}  // namespace tadpole
