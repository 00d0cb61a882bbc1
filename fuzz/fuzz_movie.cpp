// libFuzzer target: parseMovie must be total. Besides crashes and hangs, it
// traps when a movie it accepted breaks a rule the rest of the runtime relies on.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "runtime/content/MovieParser.h"

namespace {

using fuzzing::require;

// Run on the root timeline and on each symbol's own. Frames count from 1 and ranges include both
// ends; the movie is passed along because placements and sounds refer to its tables by id.
void checkTimeline(const rt::MovieData& movie, const rt::TimelineData& tl) {
    require(tl.totalFrames >= 1);
    // Labels are in frame order, and two may share a frame. Starting at 1 lets an empty or
    // single-label list pass.
    for (std::size_t i = 1; i < tl.labels.size(); ++i) {
        require(tl.labels[i - 1].second <= tl.labels[i].second);
    }
    for (const auto& [label, frame] : tl.labels) require(frame >= 1 && frame <= tl.totalFrames);
    for (const auto& [frame, actions] : tl.actions) {
        require(frame >= 1 && frame <= tl.totalFrames);
        for (const auto& a : actions) {
            const bool isGoto =
                a.kind == rt::Action::Kind::GotoAndStop || a.kind == rt::Action::Kind::GotoAndPlay;
            if (isGoto && a.frame != 0) require(a.frame >= 1 && a.frame <= tl.totalFrames);
            // Frame 0 marks a goto by label: its text must match a label of this same timeline,
            // not of another symbol's.
            if (isGoto && a.frame == 0) {
                require(std::any_of(tl.labels.begin(), tl.labels.end(),
                                    [&](const auto& l) { return l.first == a.text; }));
            }
            if (a.kind == rt::Action::Kind::PlaySound) require(movie.sounds.count(a.text) == 1);
        }
    }
    for (std::size_t i = 0; i < tl.placements.size(); ++i) {
        const auto& p = tl.placements[i];
        require(p.depth >= 0 && p.from >= 1 && p.from <= p.to && p.to <= tl.totalFrames);
        if (i > 0) {
            const auto& q = tl.placements[i - 1];
            // Sorted by depth, then by frame, with no overlap at one depth: 1 to 5 followed by 6
            // to 9 passes, but 5 to 9 after 1 to 5 traps because 5 < 5 is false.
            require(q.depth < p.depth || (q.depth == p.depth && q.to < p.from));
        }
        if (p.kind == rt::Placement::Kind::Symbol) require(movie.symbol(p.ref) != nullptr);
        if (p.kind == rt::Placement::Kind::Art) require(movie.art.count(p.ref) == 1);
        for (const auto& k : p.keys) require(k.frame >= p.from && k.frame <= p.to);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = rt::parseMovie(text, "fuzz.movie");
    if (const auto* error = std::get_if<rt::ContentError>(&result)) {
        require(!error->where.empty() && !error->what.empty());
        // One short, printable trace line whatever the document holds.
        const std::string line = error->line();
        require(line.size() < 1000);
        // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8
        // text would trap as control characters.
        require(std::none_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
        return 0;
    }
    const auto& movie = std::get<rt::MovieData>(result);
    checkTimeline(movie, movie.root);
    for (const auto& [id, symbol] : movie.symbols) {
        require(symbol.id == id);
        checkTimeline(movie, symbol.timeline);
    }
    for (const auto& [id, art] : movie.art) {
        // An art may name a file or carry SVG text, but not both; having neither passes.
        require(art.id == id && (art.file.empty() || art.inlineSvg.empty()));
    }
    (void)movie.params.dump();
    // The text is thrown away: the call is here so that a crash or an uncaught exception while
    // writing out accepted params ends the run.
    return 0;
}
