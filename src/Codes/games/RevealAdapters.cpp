/*
 * Builds the MechanicUse for the two mechanics that reveal pieces in order. Neither reads an
 * answer key, so prepare goes through keyless() with just a function that starts the game. The
 * same prefixes, counts and first indices go to elements() and to Init, which keeps the elements
 * asked for in step with those used.
 */
#include "Codes/games/RevealAdapters.h"

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"

namespace tadpole {

using namespace adapters;

MechanicUse use(const ClickGuoHe& o) {
    MechanicUse m;
    m.name = "Click_GuoHe";
    m.elements = Click_GuoHe::elements(o.stones.prefix, o.pieces.prefix, o.mover, o.stones.count,
                                       o.pieces.count, o.stones.first, o.pieces.first);
    m.prepare = keyless<Click_GuoHe>([o](Click_GuoHe& g, rt::Clip& screen) {
        g.Init(o.stones.prefix, o.pieces.prefix, o.mover, o.stones.count, o.pieces.count,
               o.stones.first, o.pieces.first, &screen);
    });
    return m;
}

MechanicUse use(const ClickShowPicV2& o) {
    MechanicUse m;
    m.name = "Click_ShowPicV2";
    m.elements = Click_ShowPicV2::elements(o.dots.prefix, o.segments.prefix, o.dots.count,
                                           o.segments.count, o.dots.first, o.segments.first);
    // The picker is not among the arguments of Click_ShowPicV2::elements, so it has to be added by
    // hand.
    m.elements.add(o.picker, ElementKind::Any);
    m.prepare = keyless<Click_ShowPicV2>(
        [o](Click_ShowPicV2& g, rt::Clip& screen, const FoundElements& found) {
            g.Init(o.dots.prefix, o.segments.prefix, o.dots.count, o.segments.count, o.dots.first,
                   o.segments.first, &screen, found.element(o.picker));
        });
    return m;
}

}  // namespace tadpole
