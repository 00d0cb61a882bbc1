#pragma once
#include <vector>

#include "Codes/games/GameScreen.h"

namespace tadpole {

// The painting grid of a column-count screen: cells btn0 ... numbered column
// by column, so cell j * rows + i is the i-th cell of column j.
struct ColumnGrid {
    int columns = 0;
    int rows = 0;
    // The palette colour that looks like an unpainted cell (-1: none). A cell
    // painted with it counts as unpainted, as the child sees it.
    int erasing = -1;
};

// How many cells of each column count as painted, given each cell's `ans`
// (-1 unpainted, else the palette index last painted).
std::vector<int> paintedPerColumn(const ColumnGrid& grid, const std::vector<int>& cellAns);

// A colour-fill screen judged by counts, not colours: the movie's `answer`
// gives, per column, how many of its cells must be painted, in any colour but
// the erasing one. More painted cells fail just as fewer do.
class ColumnCountScreen : public GameScreen {
  public:
    ColumnCountScreen(GameBinding binding, ColumnGrid grid);
    // The cells whose paint it counts.
    static ElementNeeds elements(const ColumnGrid& grid);

  protected:
    void InitGame() override;
    void Check() override;

  private:
    ColumnGrid grid;
    std::vector<int> ansCounts;
};

// A row's `screen` for a column-count grid.
inline OwnGameScreen columnCounts(ColumnGrid grid) {
    return {.make = [grid](GameBinding&& b) -> std::shared_ptr<rt::Clip> {
                return std::make_shared<ColumnCountScreen>(std::move(b), grid);
            },
            .elements = ColumnCountScreen::elements(grid)};
}

}  // namespace tadpole
