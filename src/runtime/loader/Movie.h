#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "runtime/content/MovieData.h"
#include "runtime/timeline/Clip.h"

namespace rt {

// One loaded content movie: its data, its root and what it made. Every object
// the movie creates points back to it, so unloading can silence all of them.
class Movie : public Origin, public std::enable_shared_from_this<Movie> {
  public:
    Movie(std::shared_ptr<const MovieData> data, std::string path);

    const MovieData& data() const { return *data_; }
    const std::string& path() const override { return path_; }  // content-relative file path
    std::string folder() const;  // content-relative folder, "" or ending in '/'
    std::uint64_t id() const { return id_; }
    ClipPtr root() const { return root_.lock(); }

    // Builds the root clip (the class bound to the movie, or a plain clip),
    // shows frame 1 and calls constructed(); frame 1 actions run next.
    ClipPtr instantiateRoot();
    // Builds a child for a timeline placement.
    DisplayObjectPtr instantiate(const Placement& placement) override;
    // A new instance of the symbol carrying this class, on its first frame with
    // default transform; an unknown or empty class gives an empty clip.
    ClipPtr newInstanceOfClass(const std::string& className);
    ClipPtr newInstanceOfSymbol(const std::string& symbolId);

    // Plays one of the movie's named sounds; it stops when the movie unloads.
    void playSound(const std::string& name) override;

    bool unloaded() const override { return unloaded_; }
    // Stops the timelines, sounds, per-frame callbacks, timers and listeners of
    // everything the movie made.
    void unload();

    // One content problem of this movie, in the checker's form "FILE:LINE:
    // POINTER: WHAT" (the line looked up when there is a pointer); written
    // once per load, however many copies of a placement trip over it.
    void problem(const std::string& pointer, const std::string& what);

  private:
    // The JSON pointer of a placement of this movie ("/timeline/placements/3").
    std::string pointerOf(const Placement& placement) const;
    ClipPtr makeClip(const std::string& className);
    // A symbol's clip: class, name and placement settings applied, frame 1
    // placed, constructed() called.
    ClipPtr buildSymbol(const SymbolData& symbol, const Placement* placement);
    // A new instance on its first frame; an empty clip when there is no symbol.
    ClipPtr newInstance(const SymbolData* symbol);
    void stamp(DisplayObject& object, const std::string& className, const std::string& symbolId);

    std::set<std::string> reported_;
    std::shared_ptr<const MovieData> data_;
    std::string path_;
    std::uint64_t id_;
    std::weak_ptr<Clip> root_;
    bool unloaded_ = false;
};

// Whether the object is the root a movie built.
bool isMovieRoot(const DisplayObject& o);
// Inert, or made by a movie that has been unloaded (a copy living outside its root).
bool dormant(const DisplayObject& o);
// The screen an object is on: the root of the nearest movie holding it (itself
// when it is one), or the top of its tree for objects made by code.
const DisplayObject* screenOf(const DisplayObject& o);

}  // namespace rt
