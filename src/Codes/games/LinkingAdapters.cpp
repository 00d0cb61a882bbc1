/*
 * Turns the options of three linking mechanics into MechanicUse records: use() declares the
 * elements to look up and stores a prepare step that runs later. prepare reads the key and returns
 * an empty maker when it is missing or unsound; otherwise the maker it returns carries its own
 * copy of options and key. Running that maker creates the mechanic and calls Init, so no params
 * are read at that stage.
 */
#include "Codes/games/LinkingAdapters.h"

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Link_MultiV3.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Link_Single4.h"

namespace tadpole {

using namespace adapters;

MechanicUse use(const LinkSingle& o) {
    MechanicUse m;
    m.name = "Link_Single";
    m.elements = LinkBase::elements(o.prefix, size(o.count));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !partnersSound(keys, o.key, *key, -1000000, false)) return {};
        return make<Link_Single>(
            [o, key = *key](Link_Single& g, rt::Clip& screen) { g.Init(o.prefix, key, &screen); });
    };
    return m;
}

MechanicUse use(const LinkSingle4& o) {
    MechanicUse m;
    m.name = "Link_Single4";
    m.elements = LinkBase::elements(o.prefix, size(o.count));
    m.elements.add(o.picker, ElementKind::Any);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !partnersSound(keys, o.key, *key, -2, true)) return {};
        return make<Link_Single4>(
            [o, key = *key](Link_Single4& g, rt::Clip& screen, const FoundElements& found) {
                // The picker is taken from the elements already looked up for the screen, so its
                // name has to stay among m.elements above.
                g.Init(o.prefix, key, &screen, found.element(o.picker));
            });
    };
    return m;
}

MechanicUse use(const LinkMultiV3& o) {
    MechanicUse m;
    m.name = "Link_MultiV3";
    m.elements = LinkBase::elements(o.prefix, size(o.count));
    m.elements.add(o.picker, ElementKind::Any);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto lists = keys.intLists(o.key, size(o.count));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i) {
            const auto& list = (*lists)[i];
            // -2 counts only as a whole list: [-2, 1] goes on to the loop and fails at its first
            // entry.
            if (list.size() == 1 && list[0] == -2) continue;  // no line at all
            // With count 4, list 1 may hold 0, 2 and 3, while 1 would link the element to itself.
            // An empty list passes untested.
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k] < 0 || list[k] >= o.count || list[k] == static_cast<int>(i)) {
                    keys.fail(KeyReader::pointer(o.key, i, k) + " is " + std::to_string(list[k]) +
                              ", not another element 0.." + std::to_string(o.count - 1) +
                              " (or the list [-2] alone)");
                    return {};
                }
        }
        return make<Link_MultiV3>(
            [o, lists = *lists](Link_MultiV3& g, rt::Clip& screen, const FoundElements& found) {
                g.Init(o.prefix, lists, &screen, found.element(o.picker));
            });
    };
    return m;
}

}  // namespace tadpole
