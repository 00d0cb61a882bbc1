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

MechanicUse use(const PrintJump& o) {
    MechanicUse m;
    m.name = "Print_Jump";
    // One frame per colour after the unpainted one; a chosen colour shows frame 2.
    m.elements.add(run(o.prefix, o.count), o.palette.count + 1);
    m.elements.add(o.palette, 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<Print_Jump>([o, key = *key](Print_Jump& g, rt::Clip& screen) {
            g.InitGame(o.prefix, o.count, o.palette.count, key, &screen, o.palette.prefix);
        });
    };
    return m;
}

MechanicUse use(const PrintJumpV3& o) {
    MechanicUse m;
    m.name = "Print_JumpV3";
    m.elements.add(run(o.prefix, o.count), o.palette.count + 1);
    m.elements.add(o.palette, 2);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.key, o.count, o.palette.count);
        if (!key) return {};
        return make<Print_JumpV3>([o, key = *key](Print_JumpV3& g, rt::Clip& screen) {
            g.InitGame(o.prefix, o.count, o.palette.count, key, &screen, o.palette.prefix,
                       o.paintAtStart);
        });
    };
    return m;
}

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
    m.prepare = [o](KeyReader&) -> MechanicUse::Maker {
        return make<Click_GuoHe>([o](Click_GuoHe& g, rt::Clip& screen) {
            g.Init(o.stones.prefix, o.pieces.prefix, o.mover, o.stones.count, o.pieces.count,
                   o.stones.first, o.pieces.first, &screen);
        });
    };
    return m;
}

MechanicUse use(const ClickShowPicV2& o) {
    MechanicUse m;
    m.name = "Click_ShowPicV2";
    m.elements.add(o.dots);
    m.elements.add(o.segments);
    m.elements.add(o.picker);
    m.prepare = [o](KeyReader&) -> MechanicUse::Maker {
        return make<Click_ShowPicV2>([o](Click_ShowPicV2& g, rt::Clip& screen) {
            g.Init(o.dots.prefix, o.segments.prefix, o.dots.count, o.segments.count, o.dots.first,
                   o.segments.first, &screen, findElement(screen, o.picker));
        });
    };
    return m;
}

}  // namespace tadpole
