/*
 * Turns the options of the area-dragging mechanics into a MechanicUse: a name, the elements needed
 * and a prepare step. Prepare reads and checks the answer key from the params and gives back a
 * maker, or an empty one when the key is bad; the maker starts the mechanic once there is a
 * screen. Keys are thus judged before any drag begins.
 */
#include "Codes/games/AreaDragAdapters.h"

#include <algorithm>

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Drag_ClassifyV3.h"
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"
#include "framework/Games/Drag_Free_NoCopy_CountAreaV2.h"

namespace tadpole {

using namespace adapters;

namespace {

// The two counting mechanics differ only in their type M. The key has one entry per area, each
// bounded by the number of pictures, since no area can hold more than there are.
template <class M>
MechanicUse countingDrag(const char* name, const DragFreeNoCopyCountArea& o) {
    MechanicUse m = piecesAndAreas(name, run(o.prefix, o.count), run(o.areaPrefix, o.areaCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.areaCount));
        if (!key || !entriesWithin(keys, o.key, *key, 0, o.count, "a count")) return {};
        // Options and key are captured by copy, as the maker runs after the KeyReader's work is
        // done.
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
            g.InitGame(o.prefix, o.areaPrefix, o.count, o.areaCount, key, &screen);
        });
    };
    return m;
}

// Each entry an area index or -2 (in no area); `where` names the entry.
bool regionsSound(KeyReader& keys, const std::vector<int>& key, int areas,
                  const std::function<std::string(std::size_t)>& where) {
    // With 3 areas, 0, 2 and -2 pass while 3 and -1 fail. The first bad entry is reported and ends
    // the check.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] != Drag_ClassifyV3::noRegion && (key[i] < 0 || key[i] >= areas)) {
            keys.fail(where(i) + " is " + std::to_string(key[i]) + ", not an area 0.." +
                      std::to_string(areas - 1) + " or -2");
            return false;
        }
    return true;
}

}  // namespace

MechanicUse use(const DragFreeNoCopyCountArea& o) {
    return countingDrag<Drag_Free_NoCopy_CountArea>("Drag_Free_NoCopy_CountArea", o);
}

MechanicUse use(const DragFreeNoCopyCountAreaV2& o) {
    return countingDrag<Drag_Free_NoCopy_CountAreaV2>("Drag_Free_NoCopy_CountAreaV2", o);
}

MechanicUse use(const DragClassifyV3& o) {
    MechanicUse m;
    m.name = "Drag_ClassifyV3";
    m.elements = Drag_ClassifyV3::elements(o.prefix, o.count, o.areaPrefix, o.areaCount);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One entry per picture here, not per area as in the counting drags.
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !regionsSound(keys, *key, o.areaCount,
                                  [&](std::size_t i) { return KeyReader::pointer(o.key, i); }))
            return {};
        std::vector<std::vector<int>> others;
        if (!o.alternatives.empty()) {
            auto alts = keys.alternatives(o.alternatives, size(o.count));
            if (!alts) return {};
            // One bad alternative refuses the whole mechanic, even when the main key is good.
            for (std::size_t a = 0; a < alts->size(); ++a)
                if (!regionsSound(keys, (*alts)[a], o.areaCount, [&](std::size_t i) {
                        return KeyReader::pointer(o.alternatives, a, i);
                    }))
                    return {};
            others = std::move(*alts);
        }
        // Right by the key given at start-up, or else by any alternative.
        auto judge = [others](const Drag_ClassifyV3& g) {
            // Without alternatives the second half is false, so the main key alone decides.
            return g.Check() || std::any_of(others.begin(), others.end(),
                                            [&](const auto& k) { return g.Check(k); });
        };
        return make<Drag_ClassifyV3>(
            [o, key = *key](Drag_ClassifyV3& g, rt::Clip& screen) {
                g.InitGame(o.prefix, o.areaPrefix, o.areaCount, key, &screen);
            },
            std::function<bool(const Drag_ClassifyV3&)>(judge));
    };
    return m;
}

}  // namespace tadpole
