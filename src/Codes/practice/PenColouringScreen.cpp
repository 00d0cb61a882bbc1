/*
 * Sets up the pen colouring on this screen and reports its missing elements.
 */
#include "Codes/practice/PenColouringScreen.h"

namespace tadpole {

void PenColouringScreen::InitGame() {
    const auto missing = colouring_.Init(*this, options_);
    reportMissing(missing, "pen colouring");
    ownTask(true);
}

}  // namespace tadpole
