/*
 * Turns the typed options of each mechanic into a MechanicUse, which works in two stages. At
 * binding, prepare reads and checks the key and returns a maker, or an empty one once a check has
 * failed. Later the maker gets the screen, creates the game inside a GameTask and initialises it
 * there. Options and key are captured by value at both stages, so a maker depends neither on the
 * options object nor on the KeyReader it came from.
 */
#include "Codes/Mechanics.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Drag_FillV3.h"
#include "framework/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "framework/Games/Link_MultiV3.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Link_Single4.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/Print_Color.h"
#include "framework/Games/Print_Color2.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"
#include "runtime/events/Event.h"

namespace tadpole {

namespace {

// A mechanic held by the screen: linkers reset with InitState, the others with Restart.
template <class M>
class Task final : public GameTask {
  public:
    void Restart() override {
        // Decided at compile time for each M; a mechanic that had both methods would use
        // InitState.
        if constexpr (requires { game.InitState(); })
            game.InitState();
        else
            game.Restart();
    }
    bool Check() override { return game.Check(); }
    M game;
};

// A maker that creates M and hands it to `init` with the screen.
template <class M, class Init>
MechanicUse::Maker make(Init init) {
    return [init](rt::Clip& screen) -> std::unique_ptr<GameTask> {
        auto task = std::make_unique<Task<M>>();
        // The game is initialised where it will stay: moving the unique_ptr out does not move the
        // task, so an address taken during init remains good.
        init(task->game, screen);
        return task;
    };
}

// A mechanic judged without a key: its maker is ready at once.
template <class M, class Init>
std::function<MechanicUse::Maker(KeyReader&)> keyless(Init init) {
    // The reader is ignored, so this prepare step cannot end in an empty maker as the keyed ones
    // can.
    return [maker = make<M>(init)](KeyReader&) { return maker; };
}

// Sets only prefix and count; the run's other fields, such as its first index, keep their
// defaults.
ElementRun run(const std::string& prefix, int count) { return {.prefix = prefix, .count = count}; }

// A negative count becomes 0. Cast directly, -1 would turn into the largest size_t.
std::size_t size(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

MechanicUse use(const LinkSingle& o) {
    MechanicUse m;
    m.name = "Link_Single";
    m.elements.add(run(o.prefix, o.count));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        // The test for a missing key must stay first, since the next operand dereferences it. The
        // maker below then takes its own copy, because this local is gone by the time a screen
        // exists.
        if (!key || !partnersSound(keys, o.key, *key, -1000000, false)) return {};
        return make<Link_Single>(
            [o, key = *key](Link_Single& g, rt::Clip& screen) { g.Init(o.prefix, key, &screen); });
    };
    return m;
}

MechanicUse use(const LinkSingle4& o) {
    MechanicUse m;
    m.name = "Link_Single4";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !partnersSound(keys, o.key, *key, -2, true)) return {};
        return make<Link_Single4>([o, key = *key](Link_Single4& g, rt::Clip& screen) {
            // The picker can only be looked up here, since prepare has no screen. Until then it is
            // known by name alone, which is also what the element needs list.
            g.Init(o.prefix, key, &screen, findElement(screen, o.picker));
        });
    };
    return m;
}

namespace {

// Paint keys of both frame painters: 1 (unpainted) up to the last colour's frame.
std::optional<std::vector<int>> frameKey(KeyReader& keys, const std::string& field, int count,
                                         int colours) {
    auto key = keys.ints(field, size(count));
    // With three colours the frames 1 to 4 are accepted: 1 is unpainted and 4 is the last colour,
    // index 2.
    if (!key || !entriesWithin(keys, field, *key, 1, colours + 1, "a frame")) return std::nullopt;
    return key;
}

}  // namespace

namespace {

// Both frame painters: one frame per colour after the unpainted one; a chosen
// palette element shows frame 2.
template <class M, class Options>
MechanicUse framePainter(const char* name, const Options& o) {
    MechanicUse m;
    m.name = name;
    // The second argument is a frame number: three colours need elements that reach frame 4, one
    // frame beyond the number of colours.
    m.elements.add(run(o.prefix, o.count), o.palette.count + 1);
    m.elements.add(o.palette, 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
            // Only the PrintJumpV3 options have paintAtStart, so this compile-time test gives
            // Print_JumpV3 the longer InitGame call and Print_Jump the shorter one. Renaming the
            // field would silently select the shorter call.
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

MechanicUse use(const ClickSwitchV2& o) {
    MechanicUse m;
    m.name = "Click_SwitchV2";
    // Either option may hold the higher frame, so the larger one is asked for: frames 3 and 1 need
    // an element that reaches 3.
    m.elements.add(run(o.prefix, o.count), std::max(o.defaultFrame, o.jumpFrame));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        // The key names frames, not yes or no: with the default frames 1 and 2, an entry of 0 or 3
        // is refused.
        if (!key || !entriesOneOf(keys, o.key, *key, {o.defaultFrame, o.jumpFrame}, "frame"))
            return {};
        return make<Click_SwitchV2>([o, key = *key](Click_SwitchV2& g, rt::Clip& screen) {
            g.Init(o.defaultFrame, o.jumpFrame, key, o.count, &screen,
                   findElement(screen, o.picker), o.prefix);
        });
    };
    return m;
}

MechanicUse use(const ClickGuoHe& o) {
    MechanicUse m;
    m.name = "Click_GuoHe";
    m.elements.add(o.stones);
    m.elements.add(o.pieces);
    m.elements.add(o.mover);
    // Stones and pieces may start at different numbers, so each run's first index is passed on
    // beside its count. Within each pair the stones come first; the arguments share a type, so a
    // swap would still compile.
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
    // As with the stones above, both runs bring their own first index, dots before segments. The
    // picker is handed over as a found element, not by name.
    m.prepare = keyless<Click_ShowPicV2>([o](Click_ShowPicV2& g, rt::Clip& screen) {
        g.Init(o.dots.prefix, o.segments.prefix, o.dots.count, o.segments.count, o.dots.first,
               o.segments.first, &screen, findElement(screen, o.picker));
    });
    return m;
}

// Lesson sets 3-7 (g1): Print_Color, Print_Color2, Drag_FillV3, rival Click_SwitchV2,
// Drag_Free_NoCopy_CountAreaV2, Link_MultiV3.

namespace {

// The palette size follows from the colour list and the prefix is fixed, so a row that gains a
// colour also needs one more btnC element in its movie.
ElementRun colourPalette(const std::vector<std::uint32_t>& colours) {
    return run("btnC", static_cast<int>(colours.size()));
}

}  // namespace

MechanicUse use(const PrintColor& o) {
    MechanicUse m;
    m.name = "Print_Color";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(colourPalette(o.colours), 2);
    m.prepare = keyless<Print_Color>([o](Print_Color& g, rt::Clip& screen) {
        // nullopt is passed where Print_Color2 below passes its key, so nothing is read from the
        // params for this mechanic.
        g.Init(o.prefix, o.count, o.colours, std::nullopt, &screen, o.tint);
    });
    return m;
}

MechanicUse use(const PrintColor2& o) {
    MechanicUse m;
    m.name = "Print_Color2";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(colourPalette(o.colours), 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        // The size is cast before 1 is taken off, so an empty colour list gives -1 and not a
        // wrapped unsigned value. Four colours allow entries from -2 to 3; no colours leave only
        // -2 and -1.
        const int last = static_cast<int>(o.colours.size()) - 1;
        if (!key || !entriesWithin(keys, o.key, *key, -2, last, "a colour entry")) return {};
        return make<Print_Color2>([o, key = *key](Print_Color2& g, rt::Clip& screen) {
            g.Init(o.prefix, o.count, o.colours, key, &screen, o.tint);
        });
    };
    return m;
}

namespace {

using Arrangement = std::vector<std::vector<int>>;

// One or more arrangements of `areas` lists each, every entry a piece index.
std::optional<std::vector<Arrangement>> arrangements(KeyReader& keys, const DragFillV3& o,
                                                     const nlohmann::json& params) {
    // The expected shape is spelled out once for the messages below. The first problem found goes
    // to keys.fail and ends the reading with nullopt, so the caller gets either every arrangement
    // or none.
    const std::string form = "an array of arrangements, each " + std::to_string(o.areas) +
                             " lists of pieces 0.." + std::to_string(o.count - 1);
    // This must come before the lookup below: operator[] on a const json object may not be given a
    // missing key.
    if (!params.is_object() || !params.contains(o.key)) {
        keys.fail("missing " + KeyReader::pointer(o.key) + " (" + form + ")");
        return std::nullopt;
    }
    const auto& all = params[o.key];
    if (!all.is_array() || all.empty()) {
        keys.fail(KeyReader::pointer(o.key) + " must be " + form);
        return std::nullopt;
    }
    std::vector<Arrangement> out;
    for (std::size_t a = 0; a < all.size(); ++a) {
        const auto& lists = all[a];
        // A list's position is its slot, so an empty slot still needs its own []. With three areas
        // [[0],[],[2]] is accepted, while [[0],[2]] is refused because 2 could belong to either
        // remaining slot.
        if (!lists.is_array() || lists.size() != size(o.areas)) {
            keys.fail(KeyReader::pointer(o.key, a) + " must be " + std::to_string(o.areas) +
                      " lists of pieces");
            return std::nullopt;
        }
        Arrangement arrangement;
        for (std::size_t s = 0; s < lists.size(); ++s) {
            const std::string where = KeyReader::pointer(o.key, a, s);
            if (!lists[s].is_array()) {
                keys.fail(where + " must be a list of pieces");
                return std::nullopt;
            }
            std::vector<int> pieces;
            for (std::size_t p = 0; p < lists[s].size(); ++p) {
                const auto& v = lists[s][p];
                // The type is tested first because get would throw on a string. The range is
                // tested as long long, before the narrowing to int below: 4294967296 cut to 32
                // bits would pass as piece 0. An unsigned value too big for long long turns
                // negative and is refused as well.
                if (!v.is_number_integer() || v.get<long long>() < 0 ||
                    v.get<long long>() >= o.count) {
                    keys.fail(where + "/" + std::to_string(p) + " is " + v.dump() +
                              ", not a piece 0.." + std::to_string(o.count - 1));
                    return std::nullopt;
                }
                pieces.push_back(v.get<int>());
            }
            arrangement.push_back(std::move(pieces));
        }
        out.push_back(std::move(arrangement));
    }
    return out;
}

// Holds the game together with the alternatives it is judged by, which Restart leaves alone.
class ArrangementsTask final : public GameTask {
  public:
    explicit ArrangementsTask(std::vector<Arrangement> a) : alternatives(std::move(a)) {}
    void Restart() override { game.Restart(); }
    bool Check() override {
        // Stops at the first arrangement that holds. An empty list would make this false for good,
        // but arrangements() refuses an empty key.
        return std::any_of(alternatives.begin(), alternatives.end(),
                           [this](const Arrangement& a) { return game.Check3(a); });
    }
    Drag_FillV3 game;

  private:
    std::vector<Arrangement> alternatives;
};

}  // namespace

MechanicUse use(const DragFillV3& o) {
    MechanicUse m;
    m.name = "Drag_FillV3";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run(o.areaPrefix, o.areas));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto alternatives = arrangements(keys, o, keys.params());
        if (!alternatives) return {};
        // make<> is not used because its Task has no place for the arrangements. Each task gets a
        // copy of them, so the maker keeps its own and can be run again.
        return [o, alternatives = *alternatives](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<ArrangementsTask>(alternatives);
            // The slots' own key judges nothing here: the arrangements do.
            task->game.Init(o.prefix, o.areaPrefix, std::vector<int>(size(o.areas), -1), &screen,
                            o.count);
            return task;
        };
    };
    return m;
}

namespace {

// The toggle group and the listener by which the rival picker disarms it.
class RivalTogglesTask final : public GameTask {
  public:
    // Only the toggles restart; the rival listener stays attached.
    void Restart() override { game.Restart(); }
    bool Check() override { return game.Check(); }
    Click_SwitchV2 game;
    // Declared after game and so destroyed before it, which matters because the handler added here
    // refers to game.
    Listeners rival;
};

}  // namespace

MechanicUse use(const RivalToggles& o) {
    // Name and elements come from the plain toggle group, but its prepare is replaced below, as
    // the task must also hold the rival listener. The key check is therefore written out again: a
    // change to it in use(ClickSwitchV2) has to be made here too.
    MechanicUse m = use(o.toggles);
    m.elements.add(o.rival);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        const ClickSwitchV2& t = o.toggles;
        auto key = keys.ints(t.key, size(t.count));
        if (!key || !entriesOneOf(keys, t.key, *key, {t.defaultFrame, t.jumpFrame}, "frame"))
            return {};
        return [o, key = *key](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            const ClickSwitchV2& g = o.toggles;
            auto task = std::make_unique<RivalTogglesTask>();
            task->game.Init(g.defaultFrame, g.jumpFrame, key, g.count, &screen,
                            findElement(screen, g.picker), g.prefix);
            // Refers into the heap-allocated task, so the handler's reference outlives this
            // function and the move of the pointer.
            auto& game = task->game;
            // Without the rival element no listener is added, and the toggles work as a plain
            // group.
            if (auto rival = findElement(screen, o.rival))
                task->rival.add(rival, rt::events::Click,
                                [&game](rt::Event&) { game.setSelectedColor(false); });
            return task;
        };
    };
    return m;
}

MechanicUse use(const DragFreeCountAreaV2& o) {
    MechanicUse m;
    m.name = "Drag_Free_NoCopy_CountAreaV2";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run(o.areaPrefix, o.areas));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One entry per area, not per piece: six pieces and two areas take a key such as [4, 2],
        // each entry from 0 to 6. The sum is not checked, so [2, 1] passes too.
        auto key = keys.ints(o.key, size(o.areas));
        if (!key || !entriesWithin(keys, o.key, *key, 0, o.count, "a count")) return {};
        return make<Drag_Free_NoCopy_CountAreaV2>(
            [o, key = *key](Drag_Free_NoCopy_CountAreaV2& g, rt::Clip& screen) {
                g.InitGame(o.prefix, o.areaPrefix, o.count, o.areas, key, &screen);
            });
    };
    return m;
}

MechanicUse use(const LinkMultiV3& o) {
    MechanicUse m;
    m.name = "Link_MultiV3";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto lists = keys.intLists(o.key, size(o.count));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i) {
            const auto& list = (*lists)[i];
            // -2 has this meaning only as the sole entry; in [-2, 1] it reaches the loop below and
            // is refused. An empty list passes through both without a test.
            if (list.size() == 1 && list[0] == -2) continue;  // no line at all
            // Of four elements, element 1 may list [0, 3], but not 4, which does not exist, nor 1,
            // which is itself. Whether a partner lists the element in return is not checked.
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k] < 0 || list[k] >= o.count || list[k] == static_cast<int>(i)) {
                    keys.fail(KeyReader::pointer(o.key, i, k) + " is " + std::to_string(list[k]) +
                              ", not another element 0.." + std::to_string(o.count - 1) +
                              " (or the list [-2] alone)");
                    return {};
                }
        }
        return make<Link_MultiV3>([o, lists = *lists](Link_MultiV3& g, rt::Clip& screen) {
            g.Init(o.prefix, lists, &screen, findElement(screen, o.picker));
        });
    };
    return m;
}

}  // namespace tadpole
