/*
 * Gathers what a screen needs into one list without repeated names. The overloads for names, runs
 * and whole lists break their input into single needs, which end in add(const ElementNeed&); that
 * one appends a new name or merges it into the entry already there. Entries keep the place of
 * their first declaration.
 */
#include "framework/ElementNeeds.h"

#include <algorithm>

namespace tadpole {

void ElementNeeds::add(const std::string& name, int frames, const std::string& label) {
    add(ElementNeed{.name = name, .frames = frames, .label = label});
}

void ElementNeeds::addDropPlaces(const ElementRun& run, ElementKind kind) {
    for (int i = 0; i < run.count; ++i)
        add(ElementNeed{.name = run.name(i), .kind = kind, .catchesDrops = true});
}

void ElementNeeds::add(const ElementRun& run, int frames, const std::string& label) {
    for (int i = 0; i < run.count; ++i) add(run.name(i), frames, label);
}

void ElementNeeds::add(const ElementRun& run, ElementKind kind) {
    for (int i = 0; i < run.count; ++i) add(run.name(i), kind);
}

void ElementNeeds::add(const ElementNeed& need) {
    auto it = std::find_if(needs_.begin(), needs_.end(),
                           [&](const ElementNeed& n) { return n.name == need.name; });
    if (it == needs_.end()) {
        needs_.push_back(need);
        return;
    }
    // Merging only tightens an entry: frames 1 and then 4 leave 4, and a later 2 changes nothing.
    // The first label that is not empty stays, so a second, different one is dropped.
    it->frames = std::max(it->frames, need.frames);
    if (it->label.empty()) it->label = need.label;
    // A clip is stricter than a text field or a picture; whoever needs a
    // clip needs one whatever the others accept.
    if (need.kind == ElementKind::Clip || it->kind == ElementKind::Any) it->kind = need.kind;
    it->optional = it->optional && need.optional;
    it->catchesDrops = it->catchesDrops || need.catchesDrops;
}

void ElementNeeds::add(const ElementNeeds& other) {
    for (const auto& n : other.needs_) add(n);
    for (const auto& s : other.sounds_) addSound(s);
}

void ElementNeeds::addSound(const std::string& name) {
    if (std::find(sounds_.begin(), sounds_.end(), name) == sounds_.end()) sounds_.push_back(name);
}

}  // namespace tadpole
