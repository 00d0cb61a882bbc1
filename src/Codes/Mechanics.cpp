#include "Codes/Mechanics.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Link_Single4.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"
// Practice screens
#include "framework/Games/Drag_ClassifyV3.h"
#include "framework/Games/Drag_Fill.h"
#include "framework/Games/Drag_Fill2.h"
#include "framework/Games/Drag_FillNum.h"
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"
#include "framework/Games/DrawingBoard.h"
#include "framework/Games/Print_Color2.h"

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

}  // namespace tadpole

// --- Practice screens -------------------------------------------------------

namespace tadpole {

namespace {

// A mechanic judged by a key of its own at check time, not the one it was given.
template <class M, class Key>
class KeyedTask final : public GameTask {
  public:
    explicit KeyedTask(Key k) : key(std::move(k)) {}
    void Restart() override { game.Restart(); }
    bool Check() override { return game.Check2(key); }
    M game;
    Key key;
};

}  // namespace

MechanicUse use(const DragFill& o) {
    MechanicUse m;
    m.name = "Drag_Fill";
    const int pieces = o.pieces < 0 ? o.slotCount : o.pieces;
    m.elements.add(run(o.prefix, pieces));
    m.elements.add(run(o.slots, o.slotCount));
    m.prepare = [o, pieces](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.slotCount));
        if (!key || !entriesWithin(keys, o.key, *key, 0, pieces - 1, "a piece")) return {};
        return make<Drag_Fill>([o, key = *key](Drag_Fill& g, rt::Clip& screen) {
            g.Init(o.prefix, o.slots, key, &screen, o.pieces);
        });
    };
    return m;
}

MechanicUse use(const DragFillAnyOf& o) {
    MechanicUse m;
    m.name = "Drag_Fill2";
    m.elements.add(run(o.prefix, o.pieces));
    m.elements.add(run(o.slots, o.slotCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto lists = keys.intLists(o.key, size(o.slotCount));
        if (!lists) return {};
        for (std::size_t i = 0; i < lists->size(); ++i)
            for (std::size_t j = 0; j < (*lists)[i].size(); ++j)
                if (const int piece = (*lists)[i][j]; piece < 0 || piece >= o.pieces) {
                    keys.fail(KeyReader::pointer(o.key, i, j) + " is " + std::to_string(piece) +
                              ", not a piece 0.." + std::to_string(o.pieces - 1));
                    return {};
                }
        return [o, lists = *lists](rt::Clip& screen) -> std::unique_ptr<GameTask> {
            auto task =
                std::make_unique<KeyedTask<Drag_Fill2, std::vector<std::vector<int>>>>(lists);
            // Init's key only sets the number of slots; the lists judge.
            task->game.Init(o.prefix, o.slots, std::vector<int>(lists.size(), -1), &screen,
                            o.pieces);
            return task;
        };
    };
    return m;
}

MechanicUse use(const DragFillNum& o) {
    MechanicUse m;
    m.name = "Drag_FillNum";
    m.elements.add(run(o.prefix, o.cards));
    m.elements.add(run(o.boxes, o.boxCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto labels = keys.texts(o.labels, size(o.cards));
        auto key = keys.texts(o.key, size(o.boxCount));
        if (!labels || !key) return {};
        return make<Drag_FillNum>(
            [o, labels = *labels, key = *key](Drag_FillNum& g, rt::Clip& screen) {
                g.Init(o.prefix, o.boxes, {labels.begin(), labels.end()}, {key.begin(), key.end()},
                       &screen);
            });
    };
    return m;
}

MechanicUse use(const DragFreeCount& o) {
    MechanicUse m;
    m.name = "Drag_Free_NoCopy_CountArea";
    m.elements.add(run(o.prefix, o.pictures));
    m.elements.add(run(o.regions, o.regionCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.regionCount));
        if (!key || !entriesWithin(keys, o.key, *key, 0, o.pictures, "a count")) return {};
        return make<Drag_Free_NoCopy_CountArea>(
            [o, key = *key](Drag_Free_NoCopy_CountArea& g, rt::Clip& screen) {
                g.InitGame(o.prefix, o.regions, o.pictures, o.regionCount, key, &screen);
            });
    };
    return m;
}

MechanicUse use(const DragClassify& o) {
    MechanicUse m;
    m.name = "Drag_ClassifyV3";
    m.elements.add(run(o.prefix, o.pictures));
    m.elements.add(run(o.regions, o.regionCount));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.pictures));
        if (!key || !entriesWithin(keys, o.key, *key, 0, o.regionCount - 1, "a region")) return {};
        return make<Drag_ClassifyV3>([o, key = *key](Drag_ClassifyV3& g, rt::Clip& screen) {
            g.InitGame(o.prefix, o.regions, o.regionCount, key, &screen);
        });
    };
    return m;
}

namespace {

// Free drawing has nothing to judge: the check never runs on it.
class DrawingTask final : public GameTask {
  public:
    void Restart() override { board.Restart(); }
    bool Check() override { return true; }
    DrawingBoard board;
};

}  // namespace

MechanicUse use(const FreeDrawing&) {
    MechanicUse m;
    m.name = "DrawingBoard";
    for (const char* name : {"mcBoard", "mcColorBoard", "mcPen", "region"}) m.elements.add(name);
    const MechanicUse::Maker maker = [](rt::Clip& screen) -> std::unique_ptr<GameTask> {
        auto task = std::make_unique<DrawingTask>();
        task->board.InitDrawWithTools(&screen);
        return task;
    };
    m.prepare = [maker](KeyReader&) { return maker; };
    return m;
}

MechanicUse use(const PrintColor2& o) {
    MechanicUse m;
    m.name = "Print_Color2";
    m.elements.add(run(o.prefix, o.count));
    m.elements.add(run("btnC", static_cast<int>(o.palette.size())));
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = keys.ints(o.key, size(o.count));
        if (!key || !entriesWithin(keys, o.key, *key, 0, static_cast<int>(o.palette.size()) - 1,
                                   "a colour"))
            return {};
        return make<Print_Color2>([o, key = *key](Print_Color2& g, rt::Clip& screen) {
            g.Init(o.prefix, o.count, o.palette, key, &screen);
        });
    };
    return m;
}

}  // namespace tadpole
