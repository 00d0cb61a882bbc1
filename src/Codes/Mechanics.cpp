#include "Codes/Mechanics.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/DrawingBoard.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Link_Single4.h"
#include "framework/Games/Print_Color2.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"

namespace tadpole {

namespace {

// A mechanic held by the screen: linkers reset with InitState, the others with Restart.
template <class M>
class Task final : public GameTask {
  public:
    void Restart() override {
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
        init(task->game, screen);
        return task;
    };
}

// A mechanic judged without a key: its maker is ready at once.
template <class M, class Init>
std::function<MechanicUse::Maker(KeyReader&)> keyless(Init init) {
    return [maker = make<M>(init)](KeyReader&) { return maker; };
}

ElementRun run(const std::string& prefix, int count) { return {.prefix = prefix, .count = count}; }

std::size_t size(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

MechanicUse use(const LinkSingle& o) {
    MechanicUse m;
    m.name = "Link_Single";
    m.elements.add(run(o.prefix, o.count));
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
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !partnersSound(keys, o.key, *key, -2, true)) return {};
        return make<Link_Single4>([o, key = *key](Link_Single4& g, rt::Clip& screen) {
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
    m.elements.add(run(o.prefix, o.count), o.palette.count + 1);
    m.elements.add(o.palette, 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<M>([o, key = *key](M& g, rt::Clip& screen) {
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
    m.elements.add(run(o.prefix, o.count), std::max(o.defaultFrame, o.jumpFrame));
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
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

// --- Print_Color2, Drag_Fill, Drag_Fill2 and DrawingBoard ---

MechanicUse use(const PrintColor2& o) {
    MechanicUse m;
    m.name = "Print_Color2";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run("btnC", static_cast<int>(o.colours.size())), 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        const int last = static_cast<int>(o.colours.size()) - 1;
        if (!key || !entriesWithin(keys, o.key, *key, -2, last, "a colour index, -1 or -2, within"))
            return {};
        return make<Print_Color2>([o, key = *key](Print_Color2& g, rt::Clip& screen) {
            g.Init(o.prefix, o.count, o.colours, key, &screen, o.unpainted);
        });
    };
    return m;
}

namespace {

template <class Options>
int piecesOf(const Options& o) {
    return o.pieces < 0 ? o.slots : o.pieces;
}

template <class Options>
void addSlotsAndPieces(MechanicUse& m, const Options& o) {
    m.elements.add(run(o.prefix, piecesOf(o)));
    m.elements.add(run(o.areas, o.slots));
}

// Drag_Fill2 judged against a list of acceptable pieces per slot.
class SlotListsTask final : public GameTask {
  public:
    explicit SlotListsTask(std::vector<std::vector<int>> key) : lists(std::move(key)) {}
    void Restart() override { game.Restart(); }
    bool Check() override { return game.Check2(lists); }
    Drag_Fill2 game;

  private:
    std::vector<std::vector<int>> lists;
};

class DrawingTask final : public GameTask {
  public:
    void Restart() override { game.Restart(); }
    bool Check() override { return true; }  // a drawing is never wrong
    DrawingBoard game;
};

}  // namespace

MechanicUse use(const DragFill& o) {
    MechanicUse m;
    m.name = "Drag_Fill";
    addSlotsAndPieces(m, o);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.slots));
        if (!key || !entriesWithin(keys, o.key, *key, -1, piecesOf(o) - 1, "a piece or -1"))
            return {};
        // One piece cannot sit on two slots: such a key could never be met.
        for (std::size_t i = 0; i < key->size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if ((*key)[i] >= 0 && (*key)[i] == (*key)[j]) {
                    keys.fail(KeyReader::pointer(o.key, i) + " names piece " +
                              std::to_string((*key)[i]) + " again");
                    return {};
                }
        return make<Drag_Fill>([o, key = *key](Drag_Fill& g, rt::Clip& screen) {
            g.Init(o.prefix, o.areas, key, &screen, piecesOf(o));
        });
    };
    return m;
}

MechanicUse use(const DragFill2& o) {
    MechanicUse m;
    m.name = "Drag_Fill2";
    addSlotsAndPieces(m, o);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto lists = keys.intLists(o.key, size(o.slots));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i)
            for (std::size_t j = 0; j < (*lists)[i].size(); ++j)
                if (int piece = (*lists)[i][j]; piece < 0 || piece >= piecesOf(o)) {
                    keys.fail(KeyReader::pointer(o.key, i, j) + " is " + std::to_string(piece) +
                              ", not a piece 0.." + std::to_string(piecesOf(o) - 1));
                    return {};
                }
        return [o, lists = *lists](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<SlotListsTask>(lists);
            // The slots are judged by the lists alone; the stored key only sizes them.
            task->game.Init(o.prefix, o.areas, std::vector<int>(size(o.slots), -1), &screen,
                            piecesOf(o));
            return task;
        };
    };
    return m;
}

MechanicUse use(const FreeDrawing&) {
    MechanicUse m;
    m.name = "DrawingBoard";
    for (const char* name : {"mcBoard", "mcColorBoard", "mcPen", "region"}) m.elements.add(name);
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
