/*
 * Judges a painting grid by how many cells of each column are painted. InitGame reads the required
 * counts from the movie, and Check collects each cell's `ans`, counts per column and compares.
 */
#include "Codes/games/ColumnCountScreen.h"

#include "Codes/lessons/KeyReader.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {
const char* const kCountsField = "answer";

ElementRun cells(const ColumnGrid& grid) {
    return {.prefix = "btn", .count = std::max(grid.columns * grid.rows, 0)};
}
}  // namespace

ElementNeeds ColumnCountScreen::elements(const ColumnGrid& grid) {
    ElementNeeds needs;
    needs.add(cells(grid), ElementKind::Any);
    return needs;
}

std::vector<int> paintedPerColumn(const ColumnGrid& grid, const std::vector<int>& cellAns) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(grid.columns, 0)), 0);
    for (int j = 0; j < grid.columns; ++j)
        for (int i = 0; i < grid.rows; ++i) {
            // With 3 rows and erasing colour 2, the cells 0, -1, 2, 1, 1, 0 give the counts 1 and
            // 3. Cells beyond the end of the list count as unpainted.
            const auto cell = static_cast<std::size_t>(j * grid.rows + i);
            const int painted = cell < cellAns.size() ? cellAns[cell] : -1;
            if (painted >= 0 && painted != grid.erasing) ++counts[static_cast<std::size_t>(j)];
        }
    return counts;
}

ColumnCountScreen::ColumnCountScreen(GameBinding binding, ColumnGrid g)
    : GameScreen(std::move(binding)), grid(g) {}

void ColumnCountScreen::InitGame() {
    GameScreen::InitGame();
    if (!playable()) return;  // already named in the trace
    auto m = movie();
    const nlohmann::json params = m ? m->data().params : nlohmann::json::object();
    KeyReader keys(params);
    auto counts = keys.ints(kCountsField, static_cast<std::size_t>(grid.columns));
    if (counts && entriesWithin(keys, kCountsField, *counts, 0, grid.rows, "a count")) {
        ansCounts = *counts;
        return;
    }
    problem(keys.problem() + "; the " + binding().variant->mechanicNames() +
            " task cannot be played: the check shows nothing");
    // A bad key drops the tasks too, and ansCounts stays unfilled.
    games.clear();
}

void ColumnCountScreen::Check() {
    if (!playable()) return;
    std::vector<int> cellAns;
    // A missing cell still adds a -1; skipping it would shift later cells into the wrong column.
    for (const auto& cell : found().elements(cells(grid)))
        cellAns.push_back(cell ? cell->prop("ans").asInt() : -1);
    // The vectors must match in every column, so surplus in one cannot make up for another.
    ShowCheer(paintedPerColumn(grid, cellAns) == ansCounts);
}

}  // namespace tadpole
