/*
 * Turns painting options into a MechanicUse: a name, the elements needed on the screen, and a
 * prepare step that yields the Maker. Where there is an answer key, prepare reads and range-checks
 * it first and returns an empty Maker if that fails, so the painter is set up only with a key that
 * passed. The lambdas capture options and key by value, because they outlive the call that built
 * them.
 */
#include "Codes/games/PaintingAdapters.h"

#include <optional>

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Print_Color.h"
#include "framework/Games/Print_Color2.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"

namespace tadpole {

using namespace adapters;

namespace {

// Paint keys of both frame painters: 1 (unpainted) up to the last colour's frame.
std::optional<std::vector<int>> frameKey(KeyReader& keys, const std::string& field, int count,
                                         int colours) {
    auto key = keys.ints(field, size(count));
    // With 3 colours the accepted frames are 1 to 4: 1 is unpainted and 4 is palette colour 2.
    if (!key || !entriesWithin(keys, field, *key, 1, colours + 1, "a frame")) return std::nullopt;
    return key;
}

// Both frame painters: one frame per colour after the unpainted one; a chosen
// palette element shows frame 2.
template <class M, class Options>
MechanicUse framePainter(const char* name, const Options& o) {
    MechanicUse m;
    m.name = name;
    m.elements = Print_Jump::elements(o.prefix, o.count, o.palette.count, o.palette.prefix);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
            // Decided at compile time: only PrintJumpV3 has `paintAtStart`, so only its InitGame
            // call carries the extra argument.
            if constexpr (requires { o.paintAtStart; })
                g.InitGame(o.prefix, o.count, o.palette.count, key, &screen, o.palette.prefix,
                           o.paintAtStart);
            else
                g.InitGame(o.prefix, o.count, o.palette.count, key, &screen, o.palette.prefix);
        });
    };
    return m;
}

}  // namespace

MechanicUse use(const PrintJump& o) { return framePainter<Print_Jump>("Print_Jump", o); }

MechanicUse use(const PrintJumpV3& o) { return framePainter<Print_JumpV3>("Print_JumpV3", o); }

MechanicUse use(const PrintColor& o) {
    MechanicUse m;
    m.name = "Print_Color";
    m.elements = ColorFill::elements(o.prefix, o.count, o.colours.size());
    m.prepare = keyless<Print_Color>([o](Print_Color& g, rt::Clip& screen) {
        g.Init(o.prefix, o.count, o.colours, std::nullopt, &screen, o.unpainted);
    });
    return m;
}

MechanicUse use(const PrintColor2& o) {
    MechanicUse m;
    m.name = "Print_Color2";
    const int colours = static_cast<int>(o.colours.size());
    m.elements = ColorFill::elements(o.prefix, o.count, o.colours.size());
    m.prepare = [o, colours](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        // With 3 colours the entries run from -2 to 2; the two negative values are the special
        // cases, not palette indices.
        if (!key || !entriesWithin(keys, o.key, *key, -2, colours - 1, "a colour index or"))
            return {};
        return make<Print_Color2>([o, key = *key](Print_Color2& g, rt::Clip& screen) {
            g.Init(o.prefix, o.count, o.colours, key, &screen, o.unpainted);
        });
    };
    return m;
}

}  // namespace tadpole
