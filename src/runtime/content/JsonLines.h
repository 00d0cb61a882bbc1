#pragma once
#include <string>
#include <string_view>

namespace rt {

// The line (from 1) on which the value at a JSON pointer ("/params/answer/3")
// starts in a JSON text, so that a finding about a parsed document can name
// the line an author opens; 0 when the text has no such value.
int lineOfPointer(std::string_view text, std::string_view pointer);

}  // namespace rt
