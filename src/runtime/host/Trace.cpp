/*
 * Stores each written line, then hands it to the sink if one is set; searches scan the stored
 * lines.
 */
#include "runtime/host/Trace.h"

#include <algorithm>

namespace rt {

void Trace::write(const std::string& line) {
    lines_.push_back(line);
    if (sink_) sink_(line);
}

bool Trace::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace rt
