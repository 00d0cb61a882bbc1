#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

class Trace;

// Resolves content paths ("Volume2/lession3/../Shared/Sounds/x.mp3") against
// the content root. `..` may be used as long as the path stays inside.
class ContentRoot {
  public:
    ContentRoot() = default;
    explicit ContentRoot(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Lexically normalised path relative to the root ("Volume2/Shared/Sounds/x.mp3"),
    // or nothing for an absolute path or one that leaves the root. `base` is a
    // folder relative to the root that `path` is relative to.
    static std::optional<std::string> normalise(const std::string& path,
                                                const std::string& base = "");
    // The file on disk; a refused path writes one trace line naming it.
    std::optional<std::filesystem::path> resolve(const std::string& path, Trace& trace,
                                                 const std::string& base = "") const;
    // A file as an author names it in messages: its path inside the root
    // ("Volume2/lession3/art/a.svg"), never where the root lies on this
    // machine; other text is kept as it is.
    std::string nameOf(const std::string& file) const;

  private:
    std::filesystem::path root_;
};

}  // namespace rt
