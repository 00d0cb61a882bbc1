/*
 * Builds live display objects from one movie's parsed data, reports what is wrong in that data,
 * and ends the movie's activity on unload. Placements become clips, pictures or text fields, each
 * stamped with a shared pointer to its movie, while the movie holds its root only weakly, so
 * objects keep the movie alive and not the reverse. Bad references are reported and replaced by
 * empty objects, so building goes on. Stamping needs shared_from_this, so a Movie must already be
 * owned by a shared_ptr before anything is instantiated. The helpers at the end tell other code
 * which movie root an object belongs to and whether it still counts as running.
 */
#include "runtime/loader/Movie.h"

#include <cctype>
#include <functional>

#include "runtime/art/ArtLibrary.h"
#include "runtime/audio/Audio.h"
#include "runtime/content/JsonLines.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Picture.h"
#include "runtime/display/TextField.h"
#include "runtime/loader/ClassRegistry.h"

namespace rt {

// The cast is unchecked, so origin_ may hold nothing but a Movie, as setMovie ensures; an object
// without one gives null.
std::shared_ptr<Movie> DisplayObject::movie() const {
    return std::static_pointer_cast<Movie>(origin_);
}

void DisplayObject::setMovie(std::shared_ptr<Movie> m) { origin_ = std::move(m); }

namespace {

// Ids start at 1 and go up by one per Movie, so two loads of the same file have different ids and
// stopping the sounds of one leaves the other's playing.
std::uint64_t nextMovieId = 1;

// Symbols being built inside one another right now. The parser refuses
// symbols that contain themselves; this keeps data made some other way from
// recursing without end.
int buildDepth = 0;
// Depths 0 to 63 are built, so 64 symbols can be nested; the 65th becomes an empty clip.
constexpr int maxBuildDepth = 64;

void applyPlacement(DisplayObject& o, const Placement& p) {
    o.setName(p.name);
    applyTransform(o, p.transform);
    o.setTint(p.tint);
    o.setGlow(p.glow);
    o.setMouseEnabled(p.mouseEnabled);
}

std::string lowerCased(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Any other text, empty included, aligns left.
TextField::Align alignOf(const std::string& a) {
    if (a == "center") return TextField::Align::Center;
    if (a == "right") return TextField::Align::Right;
    return TextField::Align::Left;
}

}  // namespace

Movie::Movie(std::shared_ptr<const MovieData> data, std::string path)
    : data_(std::move(data)), path_(std::move(path)), id_(nextMovieId++) {}

// Keeps the trailing slash: "ui/menu.json" gives "ui/", and a path without a slash gives an empty
// folder.
std::string Movie::folder() const {
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? "" : path_.substr(0, slash + 1);
}

void Movie::problem(const std::string& pointer, const std::string& what) {
    // Pointer and message together form the key, so a fault met by every copy of a symbol is
    // traced once per Movie, while a different fault at the same place still gets through.
    if (!reported_.insert(pointer + "\n" + what).second) return;
    Runtime& rt = runtime();
    int line = 0;
    // The parsed data keeps no text; a problem is rare, so read the file again.
    std::string text, why;
    // The line stays 0 when there is no pointer or the file can't be read again. The local Trace
    // keeps a failed resolve from adding a second message to the real one.
    if (!pointer.empty())
        if (Trace quiet; auto file = rt.content.resolve(path_, quiet))
            if (ContentFile::read(*file, text, why)) line = lineOfPointer(text, pointer);
    rt.trace.content(ContentMessage{path_, line, 0, pointer, what}.text());
}

// Finds the placement by its address, so it must be a reference into this movie's own data; a copy
// matches no timeline and gives an empty pointer.
std::string Movie::pointerOf(const Placement& placement) const {
    auto in = [&](const TimelineData& t, const std::string& prefix) -> std::string {
        const auto& ps = t.placements;
        // std::less: placements of other timelines are other arrays.
        const std::less<const Placement*> before;
        if (ps.empty() || before(&placement, &ps.front()) || before(&ps.back(), &placement))
            return "";
        // Uses the recorded sourceIndex, not the position in the array: index 3 in symbol "btn"
        // gives "/symbols/btn/timeline/placements/3".
        return prefix + "/timeline/placements/" + std::to_string(placement.sourceIndex);
    };
    if (auto p = in(data_->root, ""); !p.empty()) return p;
    for (const auto& [id, symbol] : data_->symbols)
        if (auto p = in(symbol.timeline, "/symbols/" + pointerToken(id)); !p.empty()) return p;
    return "";
}

void Movie::stamp(DisplayObject& o, const std::string& className, const std::string& symbolId) {
    o.setMovie(shared_from_this());
    o.setClassName(className);
    o.setSymbolId(symbolId);
}

// Falls back to a plain Clip when the name is empty, unregistered, or its factory returns null, so
// callers need no null check.
ClipPtr Movie::makeClip(const std::string& className) {
    ClipPtr clip;
    auto& classes = runtime().classes;
    if (!className.empty() && classes.has(className)) clip = classes.create(className, *this);
    if (!clip) clip = std::make_shared<Clip>();
    return clip;
}

ClipPtr Movie::instantiateRoot() {
    const std::string& cls = data_->className;
    // Checked before makeClip, whose fallback would hide the mistake. Names differing only in case
    // are suggested: "menu" with "Menu" registered adds "; did you mean Menu?".
    if (!cls.empty() && !runtime().classes.has(cls)) {
        std::string what = "unknown class " + cls;
        for (const auto& known : runtime().classes.names())
            if (lowerCased(known) == lowerCased(cls)) what += "; did you mean " + known + "?";
        problem("/class", what);
    }
    ClipPtr root = makeClip(cls);
    stamp(*root, cls, "");
    // Set before the timeline is attached, so isMovieRoot already holds for the root while its
    // content is built and constructed() runs.
    root_ = root;
    root->attachTimeline(&data_->root, shared_from_this());
    root->constructed();
    // Frame 1 is not entered yet; Loader::complete does that once the root is in its slot.
    return root;
}

// The placement is null for instances made by code, which then keep a new clip's own name and
// transform. Entering the first frame is left to others; newInstance does it for its clips.
ClipPtr Movie::buildSymbol(const SymbolData& symbol, const Placement* placement) {
    if (buildDepth >= maxBuildDepth) {
        problem("/symbols/" + pointerToken(symbol.id), "symbol " + symbol.id + " nested too deep");
        auto empty = std::make_shared<Clip>();
        stamp(*empty, symbol.className, symbol.id);
        return empty;
    }
    ClipPtr clip = makeClip(symbol.className);
    stamp(*clip, symbol.className, symbol.id);
    // Name and transform first: constructed() may look at them.
    if (placement) applyPlacement(*clip, *placement);
    ++buildDepth;
    // The timeline is passed as a raw pointer into data_, which this movie keeps alive. The depth
    // is raised just around this call, so symbols side by side don't add up, only nested ones.
    clip->attachTimeline(&symbol.timeline, shared_from_this());
    --buildDepth;
    clip->constructed();
    return clip;
}

DisplayObjectPtr Movie::instantiate(const Placement& placement) {
    switch (placement.kind) {
        case Placement::Kind::Symbol: {
            if (const SymbolData* s = data_->symbol(placement.ref))
                return buildSymbol(*s, &placement);
            problem(pointerOf(placement), "missing symbol " + placement.ref);
            auto empty = std::make_shared<Clip>();
            stamp(*empty, "", placement.ref);
            applyPlacement(*empty, placement);
            return empty;
        }
        case Placement::Kind::Art: {
            std::shared_ptr<const Art> art;
            auto it = data_->art.find(placement.ref);
            Point offset;
            if (it == data_->art.end()) {
                problem(pointerOf(placement), "missing art " + placement.ref);
            } else {
                const ArtData& a = it->second;
                offset = a.offset;
                Runtime& rt = runtime();
                // A file wins over inline SVG when both are given. Without an art library the
                // picture stays empty and nothing is reported.
                if (rt.art && !a.file.empty()) {
                    // A refused path is this movie's problem, said once for all its copies.
                    Trace refused;
                    if (auto file = rt.content.resolve(a.file, refused, folder()))
                        art = rt.art->fromFile(*file);
                    for (const auto& why : refused.lines())
                        problem("/art/" + pointerToken(a.id) + "/file", why);
                } else if (rt.art && !a.inlineSvg.empty()) {
                    // Joining path and id, as in "ui/menu.json#logo", keeps equal art ids of
                    // different movies apart.
                    art = rt.art->fromSvgText(a.inlineSvg, path_ + "#" + a.id);
                }
            }
            // A picture whose art failed still exists (empty), so code finds it by name.
            auto pic = std::make_shared<Picture>(std::move(art), offset);
            stamp(*pic, "", "");
            applyPlacement(*pic, placement);
            return pic;
        }
        case Placement::Kind::Text: {
            auto tf = std::make_shared<TextField>();
            const TextData& t = placement.text;
            tf->setText(t.text);
            tf->setFont(t.font);
            tf->setSize(t.size);
            tf->setColor(t.color);
            tf->setAlign(alignOf(t.align));
            tf->setBox(t.width, t.height);
            stamp(*tf, "", "");
            applyPlacement(*tf, placement);
            return tf;
        }
    }
    // Reached only for a kind outside the cases above.
    return nullptr;
}

// Never returns null: an unknown class is reported and gives an empty clip, an empty name gives
// one silently.
ClipPtr Movie::newInstanceOfClass(const std::string& className) {
    const SymbolData* s = className.empty() ? nullptr : data_->symbolOfClass(className);
    if (!s && !className.empty()) problem("", "no symbol of class " + className);
    return newInstance(s);
}

ClipPtr Movie::newInstanceOfSymbol(const std::string& symbolId) {
    const SymbolData* s = data_->symbol(symbolId);
    if (!s) problem("", "missing symbol " + symbolId);
    return newInstance(s);
}

ClipPtr Movie::newInstance(const SymbolData* symbol) {
    if (!symbol) {
        auto empty = std::make_shared<Clip>();
        stamp(*empty, "", "");
        return empty;
    }
    ClipPtr clip = buildSymbol(*symbol, nullptr);
    // No loader follows up on these clips, so frame 1 is entered here, before the caller has
    // placed the clip anywhere.
    clip->enterFirstFrame();
    return clip;
}

void Movie::playSound(const std::string& name) {
    if (unloaded_) return;
    auto it = data_->sounds.find(name);
    if (it == data_->sounds.end()) {
        problem("", "unknown sound " + name);
        return;
    }
    Runtime& rt = runtime();
    Trace refused;
    // Resolved here just to report a refusal against this movie's sound entry; play gets the
    // unresolved path and folder, plus the id by which unload stops it.
    if (!rt.content.resolve(it->second, refused, folder())) {
        for (const auto& why : refused.lines()) problem("/sounds/" + pointerToken(name), why);
        return;
    }
    runtime().sound.play(it->second, folder(), id_);
}

void Movie::unload() {
    if (unloaded_) return;
    // Set before anything is torn down, so a repeated call returns at once and dormant() is
    // already true for the movie's objects while the root goes inert.
    unloaded_ = true;
    // Timers and per-frame callbacks of the movie's objects are dropped where
    // they are kept (Clock, the per-frame list) by looking at unloaded().
    if (auto root = root_.lock()) root->makeInert();
    // Runs even if the root is already gone, since sounds are tied to the id and not to an object.
    runtime().sound.stopMovie(id_);
}

bool isMovieRoot(const DisplayObject& o) { return o.movie() && o.movie()->root().get() == &o; }

// The second test catches objects of an unloaded movie that sit outside its root, which making the
// root inert need not reach.
bool dormant(const DisplayObject& o) { return o.inert() || (o.movie() && o.movie()->unloaded()); }

// Climbs from the object itself, so a movie root is its own screen, and an object in a nested
// movie stops at the inner root. With no root above, the topmost ancestor is returned, never null.
const DisplayObject* screenOf(const DisplayObject& o) {
    const DisplayObject* at = &o;
    while (!isMovieRoot(*at) && at->parent()) at = at->parent();
    return at;
}

}  // namespace rt
