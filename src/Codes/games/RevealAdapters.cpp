#include "Codes/games/RevealAdapters.h"

#include "Codes/games/MechanicTask.h"
#include "framework/Elements.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"

namespace tadpole {

using namespace adapters;

MechanicUse use(const ClickGuoHe& o) {
    MechanicUse m;
    m.name = "Click_GuoHe";
    m.elements.add(o.stones);
    m.elements.add(o.pieces);
    m.elements.add(o.mover);
    m.prepare = keyless<Click_GuoHe>([o](Click_GuoHe& g, rt::Clip& screen) {
        g.Init(o.stones.prefix, o.pieces.prefix, o.mover, o.stones.count, o.pieces.count,
               o.stones.first, o.pieces.first, &screen);
    });
    return m;
}

MechanicUse use(const ClickShowPicV2& o) {
    MechanicUse m;
    m.name = "Click_ShowPicV2";
    m.elements.add(o.dots);
    m.elements.add(o.segments);
    m.elements.add(o.picker);
    m.prepare = keyless<Click_ShowPicV2>([o](Click_ShowPicV2& g, rt::Clip& screen) {
        g.Init(o.dots.prefix, o.segments.prefix, o.dots.count, o.segments.count, o.dots.first,
               o.segments.first, &screen, findElement(screen, o.picker));
    });
    return m;
}

}  // namespace tadpole
