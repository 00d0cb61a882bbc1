#pragma once
// What every adapter shares: the one task that holds a mechanic on its screen,
// the makers that create it, and the element runs adapters declare.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Codes/games/MechanicUse.h"
#include "framework/FoundElements.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/PieceDrag.h"

namespace tadpole {

// A mechanic held by the screen. Linkers reset with InitState, the others with
// Restart; the verdict is `judge` where the adapter gives one (alternative
// keys, lists given at check time), else the mechanic's own Check.
template <class M>
class MechanicTask final : public GameTask {
  public:
    void Restart() override {
        if constexpr (requires { game.InitState(); })
            game.InitState();
        else
            game.Restart();
    }
    bool Check() override {
        if constexpr (requires { game.Check(); })
            return judge ? judge(game) : game.Check();
        else
            return judge(game);
    }

    M game;
    std::function<bool(const M&)> judge;
    // Handlers the adapter adds to elements the mechanic does not own; they go
    // before the mechanic does.
    Listeners listeners;
};

namespace adapters {

// A maker that creates M, hands it to `init` with the screen (and the
// screen's declared elements, for an `init` that takes them), and judges it
// with `judge` (empty: its own Check).
template <class M, class Init>
MechanicUse::Maker make(Init init, std::function<bool(const M&)> judge = {}) {
    return
        [init, judge](rt::Clip& screen, const FoundElements& found) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<MechanicTask<M>>();
            if constexpr (std::is_invocable_v<Init, M&, rt::Clip&, const FoundElements&>)
                init(task->game, screen, found);
            else
                init(task->game, screen);
            task->judge = judge;
            return task;
        };
}

// A mechanic judged without a key: its maker is ready at once.
template <class M, class Init>
std::function<MechanicUse::Maker(KeyReader&)> keyless(Init init,
                                                      std::function<bool(const M&)> judge = {}) {
    return [maker = make<M>(init, judge)](KeyReader&) { return maker; };
}

inline ElementRun run(const std::string& prefix, int count) {
    return {.prefix = prefix, .count = count};
}

// How many key entries `count` elements take (none for a negative count).
inline std::size_t size(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

// A drag mechanic's name with its pieces and the areas they are dropped on,
// as the dragging declares them; the caller adds how it is prepared.
inline MechanicUse piecesAndAreas(const char* name, const ElementRun& pieces,
                                  const ElementRun& areas) {
    MechanicUse m;
    m.name = name;
    m.elements =
        PieceDrag::elements(pieces.prefix, size(pieces.count), areas.prefix, size(areas.count));
    return m;
}

}  // namespace adapters

}  // namespace tadpole
