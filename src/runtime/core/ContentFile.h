#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace rt {

// Every content file (movies, lesson.json, art, sounds) is opened here, so
// that one place says why a file cannot be used and bounds what it may cost.
class ContentFile {
  public:
    // Largest file read whole: a movie, a lesson.json, an SVG or a PNG.
    static constexpr std::size_t kMaxReadBytes = 64u << 20;

    // Opens a regular file for reading; on failure fd() is -1 and problem()
    // says why ("is missing", "is a directory", "cannot be opened: ...").
    explicit ContentFile(const std::filesystem::path& file);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& problem() const { return problem_; }
    std::size_t size() const { return size_; }
    // The descriptor now belongs to the caller (a decoder that streams it).
    int release();

    // The whole file, or false with `problem` set (also when it holds more
    // than `maxBytes`).
    static bool read(const std::filesystem::path& file, std::string& bytes, std::string& problem,
                     std::size_t maxBytes = kMaxReadBytes);

    // For tests: a file the predicate accepts fails to open, as one the player
    // has no permission for (tests run as root, who may read anything).
    using OpenFailure = std::function<bool(const std::filesystem::path&)>;
    static void failOpenForTesting(OpenFailure predicate);

  private:
    int fd_ = -1;
    std::size_t size_ = 0;
    std::string problem_;
};

}  // namespace rt
