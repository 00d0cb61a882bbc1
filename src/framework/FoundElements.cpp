/*
 * Looks up a screen's declared elements and sounds once, in the constructor, and answers later
 * requests from that stored result. Accessors go through declared(), which throws for an
 * undeclared name, while content that is absent or of the wrong kind gives null. The constructor,
 * report and noteLeftOut share fits and holderMissing, so one missing holder does not bring a
 * complaint for each element inside it. currentElement skips the stored result and searches the
 * tree again.
 */
#include "framework/FoundElements.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Elements.h"
#include "runtime/core/Runtime.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

bool fits(const rt::DisplayObjectPtr& e, ElementKind kind) {
    switch (kind) {
        case ElementKind::Clip:
            return dynamic_cast<const rt::Clip*>(e.get()) != nullptr;
        case ElementKind::Text:
            return dynamic_cast<const rt::TextField*>(e.get()) != nullptr;
        case ElementKind::Any:
            return e != nullptr;
    }
    return false;
}

[[noreturn]] void undeclared(const std::string& what, const std::string& name) {
    throw std::logic_error(what + " " + name + " is looked up but not declared");
}

}  // namespace

rt::DisplayObjectPtr elementAt(const rt::Container& in, const std::string& path) {
    const rt::Container* at = &in;
    // For "mc/b1" the first round finds "mc" and moves `from` to 3; the second finds "b1", sees no
    // further slash and returns it. A part that is absent, or a holder that is no container, ends
    // the search with null.
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        auto e = at->childByName(
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (!e || slash == std::string::npos) return e;
        at = dynamic_cast<const rt::Container*>(e.get());
        if (!at) return nullptr;
        from = slash + 1;
    }
}

rt::DisplayObjectPtr currentElement(const rt::Container& screen, const ElementNeeds& needs,
                                    const std::string& path) {
    const auto& list = needs.list();
    // The declaration is checked before the search, so a forgotten one throws even when the screen
    // does hold the element.
    if (std::none_of(list.begin(), list.end(),
                     [&](const ElementNeed& n) { return n.name == path; }))
        undeclared("element", path);
    return elementAt(screen, path);
}

FoundElements::FoundElements(const rt::Container& screen, const ElementNeeds& needs) {
    for (const auto& need : needs.list()) found_.push_back({need, elementAt(screen, need.name)});
    // This needs a loop of its own: holderMissing searches found_, and a holder may be declared
    // after the elements inside it.
    for (const auto& f : found_)
        if (!f.need.optional && !fits(f.element, f.need.kind) && !holderMissing(f.need.name))
            missing_.push_back(f.need.name);
    // The climb to the movie is skipped when no sounds are declared. A sound the movie lacks is
    // stored with an empty file name, which keeps it apart from an undeclared one, for which
    // sound() throws.
    const auto movie = needs.sounds().empty() ? nullptr : movieOf(screen);
    for (const auto& name : needs.sounds()) {
        std::string file;
        if (movie) {
            const auto& sounds = movie->data().sounds;
            if (auto it = sounds.find(name); it != sounds.end()) file = it->second;
        }
        sounds_.emplace_back(name, std::move(file));
    }
}

// Tries each holder from the outside in: for "a/b/c" first "a", then "a/b". Only declared holders
// count, so an element in an undeclared missing holder is named itself. An optional holder left
// out silences its contents too.
bool FoundElements::holderMissing(const std::string& path) const {
    for (std::size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string holder = path.substr(0, slash);
        for (const auto& f : found_)
            if (f.need.name == holder && !fits(f.element, f.need.kind)) return true;
    }
    return false;
}

const FoundElements::Found& FoundElements::declared(const std::string& name) const {
    const auto it = std::find_if(found_.begin(), found_.end(),
                                 [&](const Found& f) { return f.need.name == name; });
    if (it == found_.end()) undeclared("element", name);
    return *it;
}

rt::ClipPtr FoundElements::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::Clip>(declared(name).element);
}

std::vector<rt::ClipPtr> FoundElements::clips(const ElementRun& run) const {
    std::vector<rt::ClipPtr> out;
    // Missing clips stay in the list as null, so index i still means run.name(i); callers must
    // check each entry.
    for (int i = 0; i < run.count; ++i) out.push_back(clip(run.name(i)));
    return out;
}

rt::DisplayObjectPtr FoundElements::element(const std::string& name) const {
    return declared(name).element;
}

std::vector<rt::DisplayObjectPtr> FoundElements::elements(const ElementRun& run) const {
    std::vector<rt::DisplayObjectPtr> out;
    for (int i = 0; i < run.count; ++i) out.push_back(element(run.name(i)));
    return out;
}

std::shared_ptr<rt::TextField> FoundElements::text(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::TextField>(declared(name).element);
}

std::string FoundElements::sound(const std::string& name) const {
    const auto it = std::find_if(sounds_.begin(), sounds_.end(),
                                 [&](const auto& s) { return s.first == name; });
    if (it == sounds_.end()) undeclared("sound", name);
    return it->second;
}

void FoundElements::report(const rt::DisplayObject& where) const {
    for (const auto& [need, e] : found_) {
        // An optional element left out is no problem: the code works without it.
        if (fits(e, need.kind) || (!e && need.optional) || holderMissing(need.name)) continue;
        // An element that is there but does not fit was declared Clip or Text, since Any accepts
        // whatever is found; two words therefore cover the wrong kinds.
        contentProblem(where, e ? "element " + need.name + " is not a " +
                                      (need.kind == ElementKind::Text ? "text field" : "clip")
                                : "missing element " + need.name);
    }
}

void FoundElements::noteLeftOut(const rt::DisplayObject& where) const {
    const std::string file = movieFileOf(where);
    for (const auto& [need, e] : found_)
        if (need.optional && !e && !holderMissing(need.name))
            rt::runtime().trace.note((file.empty() ? "" : file + ": ") + "no " + need.name +
                                     " (it is optional)");
}

}  // namespace tadpole
