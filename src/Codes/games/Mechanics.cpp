/*
 * Builds a MechanicUse from a mechanic's typed options: use() fills in the name and the elements,
 * and stores a prepare function holding its own copy of the options. Where there is a key, prepare
 * reads it from the params and checks it before any mechanic exists; a bad one is reported through
 * the KeyReader and yields an empty maker. A good key is copied into the maker, which later
 * creates a task owning the mechanic and initialises it on the screen. From then on the task
 * answers Restart and Check, with the mechanic's own verdict or with a rule fixed in the task.
 */
#include "Codes/games/Mechanics.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Click_Switch_CountV2.h"
#include "framework/Games/Drag_ClassifyV3.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/Drag_FillInClassifyOrder.h"
#include "framework/Games/Drag_FillV3.h"
#include "framework/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "framework/Games/DrawingBoard.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Link_Single4.h"
#include "framework/Games/Print_Color2.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"
// Practice screens
#include "framework/Games/Drag_ClassifyV3.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/Drag_FillNum.h"
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"
#include "framework/Games/DrawingBoard.h"
#include "framework/Games/Link_MultiV3.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/Print_Color.h"
#include "framework/Games/Print_Color2.h"
#include "runtime/events/Event.h"

namespace tadpole {

namespace {

// A mechanic held by the screen: linkers reset with InitState, the others with Restart.
template <class M>
class Task final : public GameTask {
  public:
    void Restart() override {
        // Decided at compile time for each M: a mechanic with InitState() is reset by it even if
        // it has a Restart() too, and one with neither does not compile.
        if constexpr (requires { game.InitState(); })
            game.InitState();
        else
            game.Restart();
    }
    // The test comes first because calling an empty std::function throws.
    bool Check() override { return judge ? judge(game) : game.Check(); }
    M game;
    // A verdict other than the mechanic's own Check (alternative keys, lists
    // given at check time); empty for Check.
    std::function<bool(const M&)> judge;
};

// A maker that creates M and hands it to `init` with the screen.
template <class M, class Init>
MechanicUse::Maker make(Init init, std::function<bool(const M&)> judge = {}) {
    // init and judge are captured by copy, so the maker owns the options and key inside them. It
    // can run long after prepare has returned, and each call gives a fresh task.
    return [init, judge](rt::Clip& screen) -> std::unique_ptr<GameTask> {
        // The mechanic is a member of a task on the heap, so the reference given to init stays
        // valid when the unique_ptr is handed on to the screen.
        auto task = std::make_unique<Task<M>>();
        init(task->game, screen);
        task->judge = judge;
        return task;
    };
}

// A mechanic judged without a key: its maker is ready at once.
template <class M, class Init>
std::function<MechanicUse::Maker(KeyReader&)> keyless(Init init) {
    // The reader is ignored, so preparing such a mechanic cannot fail; each call hands out a copy
    // of the one maker built here.
    return [maker = make<M>(init)](KeyReader&) { return maker; };
}

// Fields of ElementRun other than these two keep their defaults.
ElementRun run(const std::string& prefix, int count) { return {.prefix = prefix, .count = count}; }

// The clamp has to come before the cast: -1 cast directly would become a huge length, while here
// it gives 0 and no key entries are asked for.
std::size_t size(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

MechanicUse use(const LinkSingle& o) {
    MechanicUse m;
    m.name = "Link_Single";
    m.elements.add(run(o.prefix, o.count));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        // The order matters: the partner check dereferences key, so it may run only once ints has
        // delivered a value.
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
            // The picker is looked up when the mechanic is created, since prepare has no screen to
            // search in.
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
    // Frame 1 is the unpainted look and each colour adds one frame, so with 3 colours an entry may
    // be 1 to 4.
    if (!key || !entriesWithin(keys, field, *key, 1, colours + 1, "a frame")) return std::nullopt;
    return key;
}

}  // namespace

namespace {

// Both frame painters: one frame per colour after the unpainted one; a chosen
// palette element shows frame 2.
template <class M, class Options>
MechanicUse framePainter(const char* name, const Options& o) {
    // The options type only has to offer prefix, count, key and palette, which lets both painters
    // share this body; M decides which mechanic is created.
    MechanicUse m;
    m.name = name;
    // With a palette of 4 colours each painted element needs 5 frames, the unpainted one and four
    // coloured ones. This is the same limit frameKey sets for the key, so the two must change
    // together.
    m.elements.add(run(o.prefix, o.count), o.palette.count + 1);
    m.elements.add(o.palette, 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
            // Chosen at compile time by the options type: one that has paintAtStart passes it as
            // an extra last argument, one without it calls the shorter InitGame.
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
    // Each element has to reach the higher of its two frames, whichever option holds it:
    // defaultFrame 3 and jumpFrame 1 still ask for 3 frames.
    m.elements.add(run(o.prefix, o.count), std::max(o.defaultFrame, o.jumpFrame));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One entry per element, naming the frame it should show. Only the two toggle frames are
        // allowed, so with frames 1 and 3 an entry of 2 is refused.
        auto key = keys.ints(o.key, size(o.count));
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
    // Nothing is read from the params: prefixes, counts and first indices all come from the row's
    // options, and the verdict is the mechanic's own Check.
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
    // Needs no key either, but the picker still has to be found on the screen, so that lookup
    // waits inside the init step until the maker runs.
    m.prepare = keyless<Click_ShowPicV2>([o](Click_ShowPicV2& g, rt::Clip& screen) {
        g.Init(o.dots.prefix, o.segments.prefix, o.dots.count, o.segments.count, o.dots.first,
               o.segments.first, &screen, findElement(screen, o.picker));
    });
    return m;
}

// Free drag with counting areas.
namespace {

// The drag mechanics: a run of pieces and a run of areas.
template <class Options>
MechanicUse piecesAndAreas(const char* name, const Options& o) {
    // Fits any options type with prefix, count, areaPrefix and areaCount. prepare is left empty
    // and the caller must set it, since an empty std::function cannot be called.
    MechanicUse m;
    m.name = name;
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run(o.areaPrefix, o.areaCount));
    return m;
}

template <class M>
MechanicUse countingDrag(const char* name, const DragFreeNoCopyCountArea& o) {
    MechanicUse m = piecesAndAreas(name, o);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The key has one entry per area, the number of pieces wanted there, so its length follows
        // areaCount while its upper bound follows count. With 5 pieces and 2 areas, [5, 0] is in
        // range and [6, 0] is not.
        auto key = keys.ints(o.key, size(o.areaCount));
        if (!key || !entriesWithin(keys, o.key, *key, 0, o.count, "a count")) return {};
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
            g.InitGame(o.prefix, o.areaPrefix, o.count, o.areaCount, key, &screen);
        });
    };
    return m;
}

}  // namespace

MechanicUse use(const DragFreeNoCopyCountArea& o) {
    return countingDrag<Drag_Free_NoCopy_CountArea>("Drag_Free_NoCopy_CountArea", o);
}

MechanicUse use(const DragFreeNoCopyCountAreaV2& o) {
    // The helper takes a DragFreeNoCopyCountArea, so the V2 options must stay convertible to that
    // type. The maker copies only that part: a field added to the V2 options alone would not reach
    // it.
    return countingDrag<Drag_Free_NoCopy_CountAreaV2>("Drag_Free_NoCopy_CountAreaV2", o);
}

// Toggle selection judged by a count (Click_Switch_CountV2).
MechanicUse use(const ClickSwitchCountV2& o) {
    MechanicUse m;
    m.name = "Click_Switch_CountV2";
    // The run is passed on whole, and the frames asked for are the higher of the two toggle
    // frames.
    m.elements.add(o.pictures, std::max(o.defaultFrame, o.jumpFrame));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The key is a single number here, how many pictures are needed, not a list with an entry
        // per picture.
        auto need = keys.count(o.key);
        if (!need) return {};
        // The reader is given only the field name, so the upper limit is tested here. With 6
        // pictures a count of 6 passes and 7 is refused, as it could never be reached.
        if (*need > o.pictures.count) {
            keys.fail(KeyReader::pointer(o.key) + " is " + std::to_string(*need) +
                      ", more than the " + std::to_string(o.pictures.count) + " pictures");
            return {};
        }
        return make<Click_Switch_CountV2>(
            [o, need = *need](Click_Switch_CountV2& g, rt::Clip& screen) {
                g.Init(o.pictures.prefix, o.defaultFrame, o.jumpFrame, o.pictures.first,
                       o.pictures.count, need, &screen, findElement(screen, o.picker));
            });
    };
    return m;
}

// Drag to classify (Drag_ClassifyV3), with alternative keys.
namespace {

// Each entry an area index or -2 (in no area); `where` names the entry.
bool regionsSound(KeyReader& keys, const std::vector<int>& key, int areas,
                  const std::function<std::string(std::size_t)>& where) {
    // Stops at the first bad entry. noRegion is compared before the range, otherwise its negative
    // value would be refused: with 3 areas 0, 1, 2 and -2 pass, while -1 and 3 fail. `where` is
    // called only on a failure, and lets the main key and the alternatives be named by different
    // paths.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] != Drag_ClassifyV3::noRegion && (key[i] < 0 || key[i] >= areas)) {
            keys.fail(where(i) + " is " + std::to_string(key[i]) + ", not an area 0.." +
                      std::to_string(areas - 1) + " or -2");
            return false;
        }
    return true;
}

}  // namespace

MechanicUse use(const DragClassifyV3& o) {
    MechanicUse m = piecesAndAreas("Drag_ClassifyV3", o);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !regionsSound(keys, *key, o.areaCount,
                                  [&](std::size_t i) { return KeyReader::pointer(o.key, i); }))
            return {};
        // Stays empty when the options name no field for alternatives; the main key then decides
        // alone.
        std::vector<std::vector<int>> others;
        if (!o.alternatives.empty()) {
            // Once named, the field has to be sound: a bad alternative rejects the whole mechanic,
            // even though the main key has already passed.
            auto alts = keys.alternatives(o.alternatives, size(o.count));
            if (!alts) return {};
            for (std::size_t a = 0; a < alts->size(); ++a)
                if (!regionsSound(keys, (*alts)[a], o.areaCount, [&](std::size_t i) {
                        return KeyReader::pointer(o.alternatives, a, i);
                    }))
                    return {};
            others = std::move(*alts);
        }
        // Right by the key given at start-up, or else by any alternative.
        auto judge = [others](const Drag_ClassifyV3& g) {
            // The main key is tried first. any_of over an empty list is false, so without
            // alternatives this equals g.Check(). The lambda holds its own copy of the lists,
            // because the local ones end with prepare.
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

// Drag into slots judged by lists given at check time (Drag_FillV3's Check3).
MechanicUse use(const DragFillV3& o) {
    MechanicUse m = piecesAndAreas("Drag_FillV3", o);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The start-up key only sets the slots; the lists judge.
        auto key = keys.ints(o.key, size(o.areaCount));
        // One entry per area; with 4 pieces the values -1 to 3 are accepted.
        if (!key || !entriesWithin(keys, o.key, *key, -1, o.count - 1, "a piece")) return {};
        auto lists = keys.intLists(o.lists, size(o.areaCount));
        if (!lists) return {};
        // Every listed piece is range-checked before listsMeetable sees the lists. An area with an
        // empty list passes this loop, having no entry to test.
        for (std::size_t a = 0; a < lists->size(); ++a)
            for (std::size_t i = 0; i < (*lists)[a].size(); ++i)
                if ((*lists)[a][i] < 0 || (*lists)[a][i] >= o.count) {
                    keys.fail(KeyReader::pointer(o.lists, a, i) + " is " +
                              std::to_string((*lists)[a][i]) + ", not a piece 0.." +
                              std::to_string(o.count - 1));
                    return {};
                }
        // A last check on the lists as a whole, after their single entries: if it fails, no maker
        // is returned and the task is not created.
        if (!listsMeetable(keys, o.lists, *lists)) return {};
        return make<Drag_FillV3>(
            [o, key = *key](Drag_FillV3& g, rt::Clip& screen) {
                // The number of pieces is passed separately because the key's length gives only
                // the number of areas.
                g.Init(o.prefix, o.areaPrefix, key, &screen, o.count);
            },
            std::function<bool(const Drag_FillV3&)>(
                [lists = *lists](const Drag_FillV3& g) { return g.Check3(lists); }));
    };
    return m;
}

// Colour fill, slot dragging and typed slots.

namespace {

// A mechanic judged by its own rule instead of its plain Check.
template <class M>
class JudgedTask final : public GameTask {
  public:
    // The rule must not be empty: Check calls it without testing, unlike Task, which can fall back
    // on the mechanic's own Check.
    explicit JudgedTask(std::function<bool(const M&)> j) : judge(std::move(j)) {}
    void Restart() override { game.Restart(); }
    bool Check() override { return judge(game); }
    M game;

  private:
    std::function<bool(const M&)> judge;
};

// A key of n integers, each lowest..highest; `init(game, screen, key)` sets the mechanic up.
template <class M, class Init>
std::function<MechanicUse::Maker(KeyReader&)> boundedKey(std::string field, std::size_t n,
                                                         int lowest, int highest, std::string what,
                                                         Init init) {
    // Everything is captured by copy, so the returned function does not depend on locals of the
    // caller, such as a colour count worked out in use().
    return [=](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(field, n);
        if (!key || !entriesWithin(keys, field, *key, lowest, highest, what)) return {};
        // init gets the checked key as a third argument, so the caller's lambda needs to capture
        // only its options.
        return make<M>([init, key = *key](M& g, rt::Clip& screen) { init(g, screen, key); });
    };
}

// A drag mechanic's name and its pieces and slots; the caller adds how it is prepared.
MechanicUse dragMechanic(const char* name, const std::string& prefix, int count,
                         const ElementRun& areas) {
    // The areas come as a finished ElementRun and are declared whole, unlike in piecesAndAreas,
    // which builds the run from a prefix and a count. prepare is again left for the caller to set.
    MechanicUse m;
    m.name = name;
    m.elements.add(run(prefix, count));
    m.elements.add(areas);
    return m;
}

}  // namespace

MechanicUse use(const PrintColor2& o) {
    MechanicUse m;
    m.name = "Print_Color2";
    // The palette has no count of its own in the options: 5 colours mean five elements with the
    // prefix btnC, each needing 2 frames.
    const int colours = static_cast<int>(o.colours.size());
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run("btnC", colours), 2);
    // With 5 colours an entry may be -2 to 4. The upper bound follows the colour list, so adding a
    // colour widens the range of valid keys too.
    m.prepare = boundedKey<Print_Color2>(
        o.key, size(o.count), -2, colours - 1, "a colour index or",
        [o](Print_Color2& g, rt::Clip& screen, const std::vector<int>& key) {
            g.Init(o.prefix, o.count, o.colours, key, &screen, o.unpainted);
        });
    return m;
}

MechanicUse use(const DragFill& o) {
    MechanicUse m = dragMechanic("Drag_Fill", o.prefix, o.count, o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One entry per slot, not per piece: 3 pieces and 5 slots need a key of five entries, each
        // -1 to 2.
        auto key = keys.ints(o.key, size(o.areas.count));
        if (!key || !entriesWithin(keys, o.key, *key, -1, o.count - 1, "a piece index or"))
            return {};
        // One piece can sit on one slot only: a key naming it twice can never be met.
        for (std::size_t i = 0; i < key->size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if ((*key)[i] >= 0 && (*key)[i] == (*key)[j]) {
                    // i is the later of the two places: for [2, 0, 2] the message points at entry
                    // 2 and names piece 2. Entries of -1 may repeat, since only those from 0 up
                    // are compared.
                    keys.fail(KeyReader::pointer(o.key, i) + " names piece " +
                              std::to_string((*key)[i]) + " again");
                    return {};
                }
        return make<Drag_Fill>([o, key = *key](Drag_Fill& g, rt::Clip& screen) {
            g.Init(o.prefix, o.areas.prefix, key, &screen, o.count);
        });
    };
    return m;
}

MechanicUse use(const DragFill2Lists& o) {
    MechanicUse m = dragMechanic("Drag_Fill2", o.prefix, o.count, o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One list per slot. The lists are used only for judging; the mechanic itself starts with
        // a key of -1 for every slot, so 3 slots give Init {-1, -1, -1}.
        auto lists = keys.intLists(o.key, size(o.areas.count));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i)
            for (std::size_t j = 0; j < (*lists)[i].size(); ++j)
                if (const int p = (*lists)[i][j]; p < 0 || p >= o.count) {
                    keys.fail(KeyReader::pointer(o.key, i, j) + " is " + std::to_string(p) +
                              ", not a piece index 0.." + std::to_string(o.count - 1));
                    return {};
                }
        if (!listsMeetable(keys, o.key, *lists)) return {};
        // JudgedTask takes its rule in the constructor, so make, which default-constructs its
        // task, does not fit here. The lists are copied twice, into the maker and from there into
        // each task's rule, so a task does not depend on the maker that created it.
        return [o, lists = *lists](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<JudgedTask<Drag_Fill2>>(
                [lists](const Drag_Fill2& g) { return g.Check2(lists); });
            // The slots' own key only sets their number: the lists judge.
            task->game.Init(o.prefix, o.areas.prefix, std::vector<int>(size(o.areas.count), -1),
                            &screen, o.count);
            return task;
        };
    };
    return m;
}

MechanicUse use(const DragFillInClassifyOrder& o) {
    MechanicUse m = dragMechanic("Drag_FillInClassifyOrder", o.prefix, o.count, o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The types are read before the key because the key's upper bound is derived from them.
        // There is one type per piece, while the key has one entry per slot.
        auto types = keys.ints(o.types, size(o.count));
        if (!types || !entriesWithin(keys, o.types, *types, 0, 1000000, "a type")) return {};
        auto key = keys.ints(o.key, size(o.areas.count));
        if (!key) return {};
        // The highest type a piece has: types [0, 2, 1] give 2, so key entries may be -1 to 2.
        // Without pieces max_element would return end(), which must not be dereferenced; -1 then
        // leaves -1 as the only valid entry.
        const int top = types->empty() ? -1 : *std::max_element(types->begin(), types->end());
        // typesSuffice runs only on entries already known to be in range, because || stops at the
        // first failure.
        if (!entriesWithin(keys, o.key, *key, -1, top, "a piece type or") ||
            !typesSuffice(keys, o.key, *key, *types))
            return {};
        return make<Drag_FillInClassifyOrder>(
            [o, types = *types, key = *key](Drag_FillInClassifyOrder& g, rt::Clip& screen) {
                g.Init(o.prefix, o.areas.prefix, types, key, &screen, o.count);
            });
    };
    return m;
}

// The drawing board: a free drawing that is never judged wrong.

namespace {

class DrawingTask final : public GameTask {
  public:
    void Restart() override { game.Restart(); }
    bool Check() override { return true; }  // a drawing is never wrong
    DrawingBoard game;
};

}  // namespace

// The options parameter is unnamed because nothing in it is read; the names and the verdict are
// fixed here.
MechanicUse use(const FreeDrawing&) {
    MechanicUse m;
    m.name = "DrawingBoard";
    // These names are looked up in the content as they stand, since no option can replace them.
    for (const char* name : {"mcBoard", "mcColorBoard", "mcPen", "region"}) m.elements.add(name);
    // There is no key, so this step cannot fail. keyless would create a Task, whose Check falls
    // back on the mechanic's own; DrawingTask gives the constant verdict instead.
    m.prepare = [](KeyReader&) -> MechanicUse::Maker {
        return [](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<DrawingTask>();
            task->game.InitDrawWithTools(&screen);
            return task;
        };
    };
    return m;
}

}  // namespace tadpole

namespace tadpole {

// Colour fill without a key, slot arrangements as alternatives, rival toggles,
// multiple linking.

namespace {

ElementRun colourPalette(const std::vector<std::uint32_t>& colours) {
    // run takes an int count, hence the cast. An empty colour list gives a run of zero elements.
    return run("btnC", static_cast<int>(colours.size()));
}

}  // namespace

MechanicUse use(const PrintColor& o) {
    MechanicUse m;
    m.name = "Print_Color";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(colourPalette(o.colours), 2);
    m.prepare = keyless<Print_Color>([o](Print_Color& g, rt::Clip& screen) {
        // std::nullopt stands where a key would go. keyless is given no judge, so the verdict
        // comes from the mechanic's own Check.
        g.Init(o.prefix, o.count, o.colours, std::nullopt, &screen, o.tint);
    });
    return m;
}

namespace {

using Arrangement = std::vector<std::vector<int>>;

// One or more arrangements of `areas` lists each, every entry a piece index.
std::optional<std::vector<Arrangement>> arrangements(KeyReader& keys, const DragFillAlternatives& o,
                                                     const nlohmann::json& params) {
    // Spelled out once because two messages below use it. With 2 areas and 5 pieces it reads "each
    // 2 lists of pieces 0..4".
    const std::string form = "an array of arrangements, each " + std::to_string(o.areas) +
                             " lists of pieces 0.." + std::to_string(o.count - 1);
    // Guards the lookup below: params is const, so operator[] cannot add a missing field, and
    // using it with an absent key is undefined.
    if (!params.is_object() || !params.contains(o.key)) {
        keys.fail("missing " + KeyReader::pointer(o.key) + " (" + form + ")");
        return std::nullopt;
    }
    const auto& all = params[o.key];
    // An empty array is refused as well: with no arrangement to meet, the task could never be
    // judged right.
    if (!all.is_array() || all.empty()) {
        keys.fail(KeyReader::pointer(o.key) + " must be " + form);
        return std::nullopt;
    }
    std::vector<Arrangement> out;
    for (std::size_t a = 0; a < all.size(); ++a) {
        const auto& lists = all[a];
        // Each arrangement must cover every area, even those that stay empty: with 3 areas [[0],
        // [], [1]] is accepted and [[0], [1]] is not.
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
                // The value is compared as long long before it is narrowed, so 5000000000 is
                // refused and not wrapped into the valid range. A number written as 2.0 is refused
                // too, because JSON keeps it as a float.
                if (!v.is_number_integer() || v.get<long long>() < 0 ||
                    v.get<long long>() >= o.count) {
                    keys.fail(where + "/" + std::to_string(p) + " is " + v.dump() +
                              ", not a piece 0.." + std::to_string(o.count - 1));
                    return std::nullopt;
                }
                // The narrowing loses nothing, as the value is at least 0 and below o.count,
                // itself an int.
                pieces.push_back(v.get<int>());
            }
            arrangement.push_back(std::move(pieces));
        }
        out.push_back(std::move(arrangement));
    }
    return out;
}

class ArrangementsTask final : public GameTask {
  public:
    explicit ArrangementsTask(std::vector<Arrangement> a) : alternatives(std::move(a)) {}
    void Restart() override { game.Restart(); }
    bool Check() override {
        // Each arrangement is handed to Check3 whole, and one that is met is enough; lists from
        // two arrangements are not combined.
        return std::any_of(alternatives.begin(), alternatives.end(),
                           [this](const Arrangement& a) { return game.Check3(a); });
    }
    Drag_FillV3 game;

  private:
    std::vector<Arrangement> alternatives;
};

}  // namespace

MechanicUse use(const DragFillAlternatives& o) {
    MechanicUse m;
    m.name = "Drag_FillV3";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run(o.areaPrefix, o.areas));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The nesting is one level deeper than a list per slot, so it is walked on the raw params;
        // problems still go through keys.fail like those of any other key.
        auto alternatives = arrangements(keys, o, keys.params());
        if (!alternatives) return {};
        // The maker keeps its own copy of the arrangements and gives each task another, so it can
        // be called again for a new screen.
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
    // Resets only the toggle group. The rival's listener stays attached, so it goes on working
    // after a restart.
    void Restart() override { game.Restart(); }
    bool Check() override { return game.Check(); }
    Click_SwitchV2 game;
    // Declared after game so that it is destroyed first: its handler holds a reference to game.
    Listeners rival;
};

}  // namespace

MechanicUse use(const RivalToggles& o) {
    // Takes over the name and elements of the plain toggle group. The prepare that comes with them
    // is replaced below, because it would create a task without the rival's listener.
    MechanicUse m = use(o.toggles);
    m.elements.add(o.rival);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        const ClickSwitchV2& t = o.toggles;
        // The same key rules as for the plain toggle group, repeated because that prepare is not
        // called; a change to one has to be made in both.
        auto key = keys.ints(t.key, size(t.count));
        if (!key || !entriesOneOf(keys, t.key, *key, {t.defaultFrame, t.jumpFrame}, "frame"))
            return {};
        return [o, key = *key](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            const ClickSwitchV2& g = o.toggles;
            auto task = std::make_unique<RivalTogglesTask>();
            task->game.Init(g.defaultFrame, g.jumpFrame, key, g.count, &screen,
                            findElement(screen, g.picker), g.prefix);
            // The handler outlives this function, so it captures a reference to the mechanic
            // inside the heap task and not the local unique_ptr, which is given away on return.
            auto& game = task->game;
            // Without the rival element the listener is left out, and the toggle group is still
            // created.
            if (auto rival = findElement(screen, o.rival))
                task->rival.add(rival, rt::events::Click,
                                [&game](rt::Event&) { game.setSelectedColor(false); });
            return task;
        };
    };
    return m;
}

MechanicUse use(const LinkMultiV3& o) {
    MechanicUse m;
    m.name = "Link_MultiV3";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One partner list per element, in element order, so the outer index i below is also the
        // index of the element the lines start from.
        auto lists = keys.intLists(o.key, size(o.count));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i) {
            const auto& list = (*lists)[i];
            // Skips the range test, which would refuse -2. In a longer list such as [0, -2] the
            // value gets no exception and fails.
            if (list.size() == 1 && list[0] == -2) continue;  // no line at all
            // An index must name an existing element other than its own: with count 3, list 0 may
            // hold 1 and 2 only. An empty list passes, as there is nothing to test.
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

// --- Practice screens -------------------------------------------------------

namespace tadpole {

MechanicUse use(const DragFillNum& o) {
    MechanicUse m;
    m.name = "Drag_FillNum";
    m.elements.add(run(o.prefix, o.cards));
    m.elements.add(run(o.boxes, o.boxCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One label per card but one key text per box, so the two lengths can differ: 5 cards and
        // 3 boxes need five labels and three key texts.
        auto labels = keys.texts(o.labels, size(o.cards));
        auto key = keys.texts(o.key, size(o.boxCount));
        // Both reads must have succeeded before labelsCarried dereferences them.
        if (!labels || !key || !labelsCarried(keys, o.key, *key, *labels)) return {};
        return make<Drag_FillNum>(
            [o, labels = *labels, key = *key](Drag_FillNum& g, rt::Clip& screen) {
                // The iterator pairs build Init's arguments from the captured texts, which stay
                // unchanged in the maker for a later call.
                g.Init(o.prefix, o.boxes, {labels.begin(), labels.end()}, {key.begin(), key.end()},
                       &screen);
            });
    };
    return m;
}

}  // namespace tadpole
