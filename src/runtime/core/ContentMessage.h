#pragma once
#include <string>

namespace rt {

// One thing wrong with content, as an author reads it, alike in the checker
// and in the player's trace: "FILE:LINE:COLUMN: POINTER: WHAT". FILE is the
// path inside the content root; the line and column (0: not known) and the
// JSON pointer ("": none) are left out where there are none.
struct ContentMessage {
    std::string file;
    int line = 0;
    int column = 0;
    std::string pointer;
    std::string what;

    // One printable line (rt::oneLine): "x?y.svg" for a name holding a newline.
    std::string text() const;
    // The parts of a line in that form; a line without a file ("url is
    // empty") is all `what`.
    static ContentMessage parse(const std::string& line);
};

}  // namespace rt
