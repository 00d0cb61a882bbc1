#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// How many single-character insertions, deletions, substitutions or swaps of
// neighbours turn one word into the other ("bnt1" and "btn1": 1).
int editDistance(std::string_view a, std::string_view b);

// The candidate closest to `word` within `most` edits, for a "did you mean"
// hint; "" when none is that close or the word is itself a candidate. Of two
// as close, the first listed.
std::string nearest(std::string_view word, const std::vector<std::string>& candidates,
                    int most = 2);

}  // namespace rt
