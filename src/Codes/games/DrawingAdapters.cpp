/*
 * Offers the drawing board in the same form as the judged mechanics, but with no key to read and a
 * verdict that is right whatever was drawn.
 */
#include "Codes/games/DrawingAdapters.h"

#include "Codes/games/MechanicTask.h"
#include "framework/Games/DrawingBoard.h"

namespace tadpole {

MechanicUse use(const FreeDrawing&) {
    MechanicUse m;
    m.name = "DrawingBoard";
    m.elements = DrawingBoard::elements();
    m.prepare = adapters::keyless<DrawingBoard>(
        [](DrawingBoard& g, rt::Clip& screen) { g.InitDrawWithTools(&screen); },
        [](const DrawingBoard&) { return true; });  // a drawing is never wrong
    return m;
}

}  // namespace tadpole
