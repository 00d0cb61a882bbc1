#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ElementNeeds.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The elements (and embedded sounds) a screen or mechanic declared it needs,
// looked up once. Code takes its elements from here and nowhere else, so what
// it uses is exactly what the content checker is told; asking for a name the
// declaration lacks is a fault of the code, not of the content, and throws
// std::logic_error.
class FoundElements {
  public:
    FoundElements(const rt::Container& screen, const ElementNeeds& needs);

    // The declared element, null when the content lacks it (or, for clip(),
    // when it is not a clip; for text(), not a text field).
    rt::ClipPtr clip(const std::string& name) const;
    std::vector<rt::ClipPtr> clips(const ElementRun& run) const;
    rt::DisplayObjectPtr element(const std::string& name) const;
    std::vector<rt::DisplayObjectPtr> elements(const ElementRun& run) const;
    std::shared_ptr<rt::TextField> text(const std::string& name) const;
    // The file a declared sound of the screen's movie names, "" when the
    // movie has no such sound.
    std::string sound(const std::string& name) const;

    // The required names the content has no fitting element for, in
    // declaration order; an element inside a missing holder goes unnamed.
    const std::vector<std::string>& missing() const { return missing_; }
    // One content line per missing required element, as `where`'s movie's
    // ("missing element NAME", "element NAME is not a clip").
    void report(const rt::DisplayObject& where) const;
    // A note (shown with --verbose) for each optional element left out:
    // "FILE: no NAME (it is optional)".
    void noteLeftOut(const rt::DisplayObject& where) const;

  private:
    struct Found {
        ElementNeed need;
        rt::DisplayObjectPtr element;
    };
    const Found& declared(const std::string& name) const;
    // Whether a declared element holding the one at `path` is itself missing
    // (or of the wrong kind): then only the holder is named.
    bool holderMissing(const std::string& path) const;

    std::vector<Found> found_;
    std::vector<std::pair<std::string, std::string>> sounds_;  // name, file ("" when absent)
    std::vector<std::string> missing_;
};

// The element a path names inside `in` ("mc/b1" is b1 inside mc), or null.
rt::DisplayObjectPtr elementAt(const rt::Container& in, const std::string& path);
// The declared element as the screen holds it now, for code that must look
// again at each use (a target its own timeline may place anew); an
// undeclared name throws std::logic_error, as FoundElements does.
rt::DisplayObjectPtr currentElement(const rt::Container& screen, const ElementNeeds& needs,
                                    const std::string& path);

}  // namespace tadpole
