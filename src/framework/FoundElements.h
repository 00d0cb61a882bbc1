#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/ElementNeeds.h"
#include "runtime/display/Container.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The clips a screen declared it needs, looked up once. A screen takes its
// elements from here and nowhere else, so what it uses is exactly what the
// content checker is told; asking for a name the declaration lacks is a fault
// of the code, not of the content, and throws std::logic_error.
class FoundElements {
  public:
    FoundElements(const rt::Container& screen, const ElementNeeds& needs);

    // The declared element, null when the content lacks it.
    rt::ClipPtr clip(const std::string& name) const;
    std::vector<rt::ClipPtr> clips(const ElementRun& run) const;
    // The declared names the screen has no clip for, in declaration order.
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    std::vector<std::pair<std::string, rt::ClipPtr>> found_;
    std::vector<std::string> missing_;
};

}  // namespace tadpole
