#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

// A member name as one JSON pointer token: '~' and '/' escaped ("c/d" -> "c~1d").
std::string pointerToken(std::string_view name);

// The line (from 1) on which the value at a JSON pointer ("/params/answer/3")
// starts in a JSON text, so that a finding about a parsed document can name
// the line an author opens; 0 when the text has no such value.
int lineOfPointer(std::string_view text, std::string_view pointer);

// A byte offset into a text as a line and a column (from 1), the column
// counted in characters, so that an author's editor finds the spot.
std::pair<int, int> lineAndColumn(std::string_view text, std::size_t offset);

// How deep a content JSON text (a movie, a lesson.json) may nest. It is
// checked before the text is parsed: every later walk over a document (a
// dump that quotes a value, a destructor) costs stack for each level.
inline constexpr int kMaxJsonNesting = 64;
// The offset of the first bracket nested deeper than `levels`, or nothing.
std::optional<std::size_t> nestedBeyond(std::string_view text, int levels = kMaxJsonNesting);

}  // namespace rt
