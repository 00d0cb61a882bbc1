#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "runtime/content/MovieData.h"

namespace rt {

// Where and what: "games/game1.movie: /symbols/Btn/timeline/placements/2/depth: expected an
// integer".
struct ContentError {
    std::string file;
    std::string where;  // JSON pointer into the document, or "line L, column C" for syntax
    std::string what;
    int lineNumber = 0;  // where the author finds it (0: not known)
    int column = 0;
    // "FILE:LINE:COLUMN: WHAT" for syntax, "FILE:LINE: POINTER: WHAT" otherwise.
    std::string line() const;
};

using ParseResult = std::variant<MovieData, ContentError>;

// Total: every input gives a movie or an error, never a crash or a hang.
ParseResult parseMovie(std::string_view text, const std::string& fileName);

}  // namespace rt
