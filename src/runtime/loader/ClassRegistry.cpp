/*
 * Keeps a map from class name to factory and runs the factory when a clip of that class is asked
 * for; defining a name again replaces its earlier factory.
 */
#include "runtime/loader/ClassRegistry.h"

namespace rt {

void ClassRegistry::define(const std::string& name, ClassFactory factory) {
    factories_[name] = std::move(factory);
}

bool ClassRegistry::has(const std::string& name) const { return factories_.count(name) != 0; }

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

ClipPtr ClassRegistry::create(const std::string& name, Movie& movie) const {
    auto it = factories_.find(name);
    // A name defined with an empty function also gives null, since calling it would throw.
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second(ClassContext{name, movie});
}

}  // namespace rt
