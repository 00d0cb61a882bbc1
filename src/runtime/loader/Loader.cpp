#include "runtime/loader/Loader.h"

#include <filesystem>

#include "runtime/content/MovieParser.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/loader/Movie.h"

namespace rt {

ClipPtr LoadingSlot::content() const {
    if (!loaded_ || loaded_->unloaded()) return nullptr;
    return loaded_->root();
}

void LoadingSlot::unload() {
    // Before arrival this cancels the load: it will never complete.
    cancelled_ = true;
    if (!loaded_) return;
    const std::shared_ptr<Movie> movie = std::move(loaded_);
    const ClipPtr root = movie->root();
    movie->unload();
    if (root && root->parent() == this) removeChild(root);
}

void LoadingSlot::makeInert() {
    cancelled_ = true;
    if (loaded_) loaded_->unload();
    Container::makeInert();
}

LoadingSlotPtr Loader::load(const std::string& path, Completion onComplete) {
    auto slot = std::make_shared<LoadingSlot>(path);
    // The slot is held weakly: a slot its owner dropped before arrival has
    // nowhere to show the movie, so the load is dropped with it.
    std::weak_ptr<LoadingSlot> weak = slot;
    runtime().clock.post([this, weak, done = std::move(onComplete)] {
        if (auto s = weak.lock()) complete(s, done);
    });
    return slot;
}

std::optional<std::string> readMovieFile(const std::string& normalisedPath) {
    Runtime& rt = runtime();
    const auto file = rt.content.resolve(normalisedPath, rt.trace);
    if (!file) return std::nullopt;
    std::string source, problem;
    if (!ContentFile::read(*file, source, problem)) {
        rt.trace.content(shortened(normalisedPath, 200) + ": cannot read movie: the file " +
                         problem);
        return std::nullopt;
    }
    return source;
}

std::shared_ptr<const MovieData> Loader::parsed(const std::string& normalisedPath) {
    if (auto kept = cache_.find(normalisedPath)) return kept;
    Runtime& rt = runtime();
    const auto read = readMovieFile(normalisedPath);
    if (!read) return nullptr;
    const std::string& source = *read;
    auto result = parseMovie(source, normalisedPath);
    if (const auto* error = std::get_if<ContentError>(&result)) {
        rt.trace.content(error->line());
        return nullptr;
    }
    auto data = std::make_shared<const MovieData>(std::move(std::get<MovieData>(result)));
    cache_.put(normalisedPath, data, source.size() * kParsedPerFileByte);
    return data;
}

// Order on arrival: the root joins the slot (hearing "added" when the slot is
// on the display, where screens start), then frame 1 is entered, so its
// actions run with the root already in place; the completion comes last. Any
// of these steps may unload the slot, which ends the arrival there.
void Loader::complete(const LoadingSlotPtr& slot, const Completion& onComplete) {
    if (slot->cancelled_) return;
    Runtime& rt = runtime();
    const auto normalised = ContentRoot::normalise(slot->path());
    if (!normalised) {
        rt.content.resolve(slot->path(), rt.trace);  // writes why it is refused
        return;
    }
    const auto data = parsed(*normalised);
    if (!data || slot->cancelled_) return;

    auto movie = std::make_shared<Movie>(data, *normalised);
    ClipPtr root = movie->instantiateRoot();
    if (!root) return;
    slot->loaded_ = movie;
    slot->addChild(root);
    if (slot->cancelled_ || movie->unloaded()) return;
    root->enterFirstFrame();
    if (slot->cancelled_ || movie->unloaded()) return;
    if (onComplete) onComplete(root);
}

}  // namespace rt
