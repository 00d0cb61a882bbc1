#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/content/MovieData.h"
#include "runtime/core/BoundedCache.h"
#include "runtime/timeline/Clip.h"

namespace rt {

class Movie;

// The placeholder a load puts into its container at once; the movie's root
// joins it when the load completes.
class LoadingSlot : public Container {
  public:
    explicit LoadingSlot(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    ClipPtr content() const;
    const std::shared_ptr<Movie>& loadedMovie() const { return loaded_; }
    // Stops everything of the loaded movie and takes its root out of the slot;
    // before the movie has arrived, cancels the load.
    void unload();
    // A slot inside a movie being unloaded goes with it: the movie it holds is
    // unloaded too (its sounds stop) and a load still under way never arrives.
    void makeInert() override;

  private:
    friend class Loader;
    std::string path_;
    std::shared_ptr<Movie> loaded_;
    bool cancelled_ = false;
};

using LoadingSlotPtr = std::shared_ptr<LoadingSlot>;

// The text of a movie file as the loader reads it: confined to the content
// root and within ContentFile's bound; nothing, with the one trace line the
// loader writes, when it cannot be read.
std::optional<std::string> readMovieFile(const std::string& normalisedPath);

class Loader {
  public:
    using Completion = std::function<void(ClipPtr root)>;
    // Starts loading a content-relative path and returns the slot at once; the
    // caller puts it into its container. On a later loop turn the movie arrives:
    // the root joins the slot (hearing "added" if the slot is on the display),
    // then frame 1 is entered, then the completion runs. A movie that cannot be
    // loaded never completes; the trace says why. Unloading the slot before or
    // during arrival cancels what is left of it.
    LoadingSlotPtr load(const std::string& path, Completion onComplete = {});
    // Parsed movies are kept by file so that reloading a screen costs no parse,
    // the most recent ones within kParsedBytes (counted as their files' size
    // times kParsedPerFileByte); one still in use is never parsed twice.
    // Null (and one trace line) when the file cannot be read or is invalid.
    std::shared_ptr<const MovieData> parsed(const std::string& normalisedPath);
    void clearCache() { cache_.clear(); }
    std::size_t cachedBytes() const { return cache_.bytes(); }

    static constexpr std::size_t kParsedBytes = 8u << 20;
    // A parsed movie takes about this many bytes of memory per byte of its file.
    static constexpr std::size_t kParsedPerFileByte = 4;

  private:
    void complete(const LoadingSlotPtr& slot, const Completion& onComplete);
    BoundedCache<const MovieData> cache_{kParsedBytes};
};

}  // namespace rt
