#include "runtime/core/Nearest.h"

#include <algorithm>

namespace rt {

int editDistance(std::string_view a, std::string_view b) {
    // Optimal string alignment: the swap of two neighbours counts once, as a
    // typist's slip does.
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

std::string nearest(std::string_view word, const std::vector<std::string>& candidates, int most) {
    // Names are short; a long word is no slip of a known one.
    constexpr std::size_t kLongest = 64;
    if (word.size() > kLongest) return "";
    std::string best;
    int bestDistance = most + 1;
    for (const auto& c : candidates) {
        if (c == word) return "";
        if (c.size() > kLongest) continue;
        const std::size_t gap =
            c.size() > word.size() ? c.size() - word.size() : word.size() - c.size();
        if (gap > static_cast<std::size_t>(most)) continue;
        const int d = editDistance(word, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace rt
