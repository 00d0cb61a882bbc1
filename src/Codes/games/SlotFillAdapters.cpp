/*
 * Builds the MechanicUse for mechanics that put pieces or cards into slots. Each prepare step
 * reads its params fields, checks them against the piece and slot counts, and returns an empty
 * Maker at the first failed check; otherwise it captures the checked values by value for Init.
 * Where a slot accepts a list of pieces, or several whole arrangements count as right, make() also
 * gets a judging function, and the key given to Init does not decide the result.
 */
#include "Codes/games/SlotFillAdapters.h"

#include <algorithm>

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/Drag_FillInClassifyOrder.h"
#include "framework/Games/Drag_FillNum.h"
#include "framework/Games/Drag_FillV3.h"

namespace tadpole {

using namespace adapters;

namespace {

using Lists = std::vector<std::vector<int>>;  // one list of pieces per slot

// Every entry of every list a piece 0..count-1.
bool piecesListed(KeyReader& keys, const std::string& field, const Lists& lists, int count,
                  const char* what) {
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (std::size_t j = 0; j < lists[i].size(); ++j)
            if (const int p = lists[i][j]; p < 0 || p >= count) {
                // With 4 pieces, an entry 4 at the start of the second list is reported at list 1,
                // position 0, as not within 0..3.
                keys.fail(KeyReader::pointer(field, i, j) + " is " + std::to_string(p) + ", not " +
                          what + " 0.." + std::to_string(count - 1));
                // Stops at the first bad entry, so one call reports at most one.
                return false;
            }
    return true;
}

// One or more arrangements of `areaCount` lists each, every entry a piece index.
std::optional<std::vector<Lists>> arrangements(KeyReader& keys, const DragFillV3ByArrangements& o,
                                               const nlohmann::json& params) {
    // Built up front because two of the failures below quote it; 2 areas and 6 pieces give "2
    // lists of pieces 0..5".
    const std::string form = "an array of arrangements, each " + std::to_string(o.areaCount) +
                             " lists of pieces 0.." + std::to_string(o.count - 1);
    // The field is taken from the raw JSON below, not through a reading method of `keys`, so it is
    // announced here.
    keys.asks(o.key);
    // Must come before the lookup: operator[] on a const JSON object requires the key to exist.
    if (!params.is_object() || !params.contains(o.key)) {
        keys.fail(KeyReader::pointer(o.key) + " is missing, the screen needs " + form);
        return std::nullopt;
    }
    const auto& all = params[o.key];
    if (!all.is_array() || all.empty()) {
        keys.fail(KeyReader::pointer(o.key) + " must be " + form);
        return std::nullopt;
    }
    std::vector<Lists> out;
    for (std::size_t a = 0; a < all.size(); ++a) {
        const auto& lists = all[a];
        // The number of lists must match the slots exactly; a slot that takes nothing still needs
        // its own empty list, which passes the loop below.
        if (!lists.is_array() || lists.size() != size(o.areaCount)) {
            keys.fail(KeyReader::pointer(o.key, a) + " must be " + std::to_string(o.areaCount) +
                      " lists of pieces");
            return std::nullopt;
        }
        Lists arrangement;
        for (std::size_t s = 0; s < lists.size(); ++s) {
            const std::string where = KeyReader::pointer(o.key, a, s);
            if (!lists[s].is_array()) {
                keys.fail(where + " must be a list of pieces");
                return std::nullopt;
            }
            std::vector<int> pieces;
            for (std::size_t p = 0; p < lists[s].size(); ++p) {
                const auto& v = lists[s][p];
                // Compared as long long, so a number too large for int is refused here and the
                // later get<int>() cannot cut it down to a valid-looking index.
                if (!v.is_number_integer() || v.get<long long>() < 0 ||
                    v.get<long long>() >= o.count) {
                    // `where` already points to the arrangement and the slot; the piece's position
                    // completes the path.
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

}  // namespace

MechanicUse use(const DragFill& o) {
    MechanicUse m = piecesAndAreas("Drag_Fill", run(o.prefix, o.count), o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.areas.count));
        // The key has one entry per slot, while its values are bounded by the pieces: 3 slots and
        // 5 pieces mean 3 entries, none above 4.
        if (!key || !indicesOrUnjudged(keys, o.key, *key, o.count - 1, "a piece index")) return {};
        // One piece can sit on one slot only: a key naming it twice can never be met.
        for (std::size_t i = 0; i < key->size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if ((*key)[i] >= 0 && (*key)[i] == (*key)[j]) {
                    // For [2, -1, 2] the failure is put on entry 2, the later of the pair.
                    // Negative entries may repeat, since they name no piece.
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

MechanicUse use(const DragFill2ByLists& o) {
    MechanicUse m = piecesAndAreas("Drag_Fill2", run(o.prefix, o.count), o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // One list per slot. The checks are chained so that *lists is touched only after the read
        // succeeded.
        auto lists = keys.intLists(o.key, size(o.areas.count));
        if (!lists || !piecesListed(keys, o.key, *lists, o.count, "a piece index") ||
            !listsMeetable(keys, o.key, *lists))
            return {};
        return make<Drag_Fill2>(
            [o](Drag_Fill2& g, rt::Clip& screen) {
                // The slots' own key only sets their number: the lists judge.
                g.Init(o.prefix, o.areas.prefix, std::vector<int>(size(o.areas.count), -1), &screen,
                       o.count);
            },
            std::function<bool(const Drag_Fill2&)>(
                [lists = *lists](const Drag_Fill2& g) { return g.Check2(lists); }));
    };
    return m;
}

MechanicUse use(const DragFillV3ByLists& o) {
    // The areas come as a separate prefix and count here, so run() joins them into the form
    // piecesAndAreas takes.
    MechanicUse m =
        piecesAndAreas("Drag_FillV3", run(o.prefix, o.count), run(o.areaPrefix, o.areaCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The start-up key only sets the slots; the lists judge.
        auto key = keys.ints(o.key, size(o.areaCount));
        if (!key || !indicesOrUnjudged(keys, o.key, *key, o.count - 1, "a piece")) return {};
        // A second field with one entry per slot: `o.key` gives Init its values, `o.lists` goes to
        // Check3.
        auto lists = keys.intLists(o.lists, size(o.areaCount));
        if (!lists || !piecesListed(keys, o.lists, *lists, o.count, "a piece") ||
            !listsMeetable(keys, o.lists, *lists))
            return {};
        return make<Drag_FillV3>(
            [o, key = *key](Drag_FillV3& g, rt::Clip& screen) {
                g.Init(o.prefix, o.areaPrefix, key, &screen, o.count);
            },
            std::function<bool(const Drag_FillV3&)>(
                [lists = *lists](const Drag_FillV3& g) { return g.Check3(lists); }));
    };
    return m;
}

MechanicUse use(const DragFillV3ByArrangements& o) {
    MechanicUse m =
        piecesAndAreas("Drag_FillV3", run(o.prefix, o.count), run(o.areaPrefix, o.areaCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // Reads the whole params object, because the key is nested one level deeper than the lists
        // of the other mechanics.
        auto all = arrangements(keys, o, keys.params());
        if (!all) return {};
        return make<Drag_FillV3>(
            [o](Drag_FillV3& g, rt::Clip& screen) {
                // The slots' own key judges nothing here: the arrangements do.
                g.Init(o.prefix, o.areaPrefix, std::vector<int>(size(o.areaCount), -1), &screen,
                       o.count);
            },
            std::function<bool(const Drag_FillV3&)>([all = *all](const Drag_FillV3& g) {
                // One matching arrangement is enough. Each Check3 call gets a whole arrangement,
                // so the slots are never judged by a mix of two. An empty set would make any_of
                // false for every board, but arrangements() has already refused it.
                return std::any_of(all.begin(), all.end(),
                                   [&g](const Lists& a) { return g.Check3(a); });
            }));
    };
    return m;
}

MechanicUse use(const DragFillInClassifyOrder& o) {
    MechanicUse m = piecesAndAreas("Drag_FillInClassifyOrder", run(o.prefix, o.count), o.areas);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        // The types are read before the key because they set its upper bound: key entries name
        // piece types, not pieces.
        auto types = keys.ints(o.types, size(o.count));
        if (!types || !entriesWithin(keys, o.types, *types, 0, 1000000, "a type")) return {};
        auto key = keys.ints(o.key, size(o.areas.count));
        if (!key) return {};
        // Types {0, 2, 1} give 2 as the highest type a slot may ask for. With no pieces the bound
        // is -1, which also avoids dereferencing the end iterator.
        const int top = types->empty() ? -1 : *std::max_element(types->begin(), types->end());
        if (!indicesOrUnjudged(keys, o.key, *key, top, "a piece type") ||
            !typesSuffice(keys, o.key, *key, *types))
            return {};
        return make<Drag_FillInClassifyOrder>(
            [o, types = *types, key = *key](Drag_FillInClassifyOrder& g, rt::Clip& screen) {
                g.Init(o.prefix, o.areas.prefix, types, key, &screen, o.count);
            });
    };
    return m;
}

MechanicUse use(const DragFillNum& o) {
    MechanicUse m;
    m.name = "Drag_FillNum";
    m.elements = Drag_FillNum::elements(o.prefix, size(o.cards), o.boxes, size(o.boxCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto labels = keys.texts(o.labels, size(o.cards));
        auto key = keys.texts(o.key, size(o.boxCount));
        // Both fields have been read by now, so the key is asked for even when the labels failed.
        // Matching them needs both.
        if (!labels || !key || !labelsCarried(keys, o.key, *key, *labels)) return {};
        return make<Drag_FillNum>(
            [o, labels = *labels, key = *key](Drag_FillNum& g, rt::Clip& screen) {
                // The iterator pairs build Init's two text arguments from copies, so the captured
                // texts stay unchanged.
                g.Init(o.prefix, o.boxes, {labels.begin(), labels.end()}, {key.begin(), key.end()},
                       &screen);
            });
    };
    return m;
}

}  // namespace tadpole
