#pragma once
#include <string>
#include <vector>

namespace tadpole {

// The table from what the child does to the rows that do it
// (`tadpole --rows`, and the head of docs/authoring.md): one markdown line
// per activity, after the header lines, with the mechanics, elements and
// params of the activity's first row as the code's own rows have them.
// With a word, only the activities whose line holds it (in any letter case);
// the header lines come first either way.
std::vector<std::string> rowsTable(const std::string& word = "");

// The number of header lines rowsTable() starts with.
inline constexpr std::size_t kRowsTableHeader = 2;

}  // namespace tadpole
