#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tadpole {

// The listeners a mechanic adds to elements it does not own. They go with the
// mechanic, so a screen's handlers never outlive the mechanic they call into.
class Listeners {
  public:
    Listeners() = default;
    ~Listeners() { clear(); }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    void add(const rt::DisplayObjectPtr& on, const std::string& type, rt::Listener fn) {
        if (on) entries.emplace_back(on, on->addEventListener(type, std::move(fn)));
    }
    void clear() {
        for (auto& [object, token] : entries)
            if (auto o = object.lock()) o->removeEventListener(token);
        entries.clear();
    }

  private:
    std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerToken>> entries;
};

}  // namespace tadpole
