/*
 * Traces an element to its movie and files content problems there. The search climbs from the
 * element through its parents, so a problem found with no movie on the way up goes to the plain
 * trace instead. Apart from that, numberAfter reads the number out of an element's name.
 */
#include "framework/Elements.h"

#include <charconv>

#include "runtime/core/Runtime.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

std::shared_ptr<rt::Movie> movieOf(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent())
        if (auto movie = o->movie()) return movie;
    return nullptr;
}

std::string movieFileOf(const rt::DisplayObject& object) {
    const auto movie = movieOf(object);
    return movie ? movie->path() : "";
}

void contentProblem(const rt::DisplayObject& where, const std::string& what) {
    // An object no movie made is the code's own: the fault is the player's.
    const auto movie = movieOf(where);
    if (!movie) {
        rt::runtime().trace.fault("(no movie): " + what);
        return;
    }
    // "/params/answer has 9 entries, ...": the pointer leads, and finds the line.
    const auto space = what.find(' ');
    if (!what.empty() && what[0] == '/' && space != std::string::npos)
        movie->problem(what.substr(0, space), what.substr(space + 1));
    else
        movie->problem("", what);
}

int numberAfter(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    int n = -1;
    auto [end, err] = std::from_chars(first, last, n);
    // Parsing stops at the first character that is no digit, so "color3b" fails the end check. A
    // minus sign does parse, hence the test for n below 0.
    if (err != std::errc() || end != last || n < 0) return -1;
    return n;
}

}  // namespace tadpole
