/*
 * Turns the option structs for toggling into MechanicUse descriptions in two stages. Each overload
 * names its elements at once and leaves a prepare step, which reads the answer key and returns a
 * maker, or an empty one if the key is unusable. The maker runs later, with the screen and its
 * found elements, and initialises the game from the options and key. Both stages capture these by
 * value, because the reference passed in may be gone by then.
 */
#include "Codes/games/ToggleAdapters.h"

#include "Codes/games/MechanicTask.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Click_Switch_CountV2.h"
#include "runtime/events/Event.h"

namespace tadpole {

using namespace adapters;

namespace {

// A key of one frame per picture, each the default or the jump frame.
std::optional<std::vector<int>> frameKey(KeyReader& keys, const ClickSwitchV2& o) {
    auto key = keys.ints(o.key, size(o.count));
    // With frames 2 and 1, an entry of 1 or 2 passes, while a 3 rejects the whole key.
    if (!key || !entriesOneOf(keys, o.key, *key, {o.defaultFrame, o.jumpFrame}, "frame"))
        return std::nullopt;
    return key;
}

void initToggles(Click_SwitchV2& g, const ClickSwitchV2& o, const std::vector<int>& key,
                 rt::Clip& screen, const FoundElements& found) {
    g.Init(o.defaultFrame, o.jumpFrame, key, o.count, &screen, found.element(o.picker), o.prefix);
}

}  // namespace

MechanicUse use(const ClickSwitchV2& o) {
    MechanicUse m;
    m.name = "Click_SwitchV2";
    m.elements = ToggleSelection::elements(o.prefix, 0, o.count, o.defaultFrame, o.jumpFrame);
    m.elements.add(o.picker, ElementKind::Any);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o);
        if (!key) return {};
        return make<Click_SwitchV2>(
            [o, key = *key](Click_SwitchV2& g, rt::Clip& screen, const FoundElements& found) {
                initToggles(g, o, key, screen, found);
            });
    };
    return m;
}

MechanicUse use(const RivalToggles& o) {
    // Name and elements carry over from the plain toggles; prepare is replaced because the extra
    // listener needs the built game.
    MechanicUse m = use(o.toggles);
    m.elements.add(o.rival, ElementKind::Any);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto key = frameKey(keys, o.toggles);
        if (!key) return {};
        return [o, key = *key](rt::Clip& screen,
                               const FoundElements& found) -> std::unique_ptr<GameTask> {
            auto task = std::make_unique<MechanicTask<Click_SwitchV2>>();
            initToggles(task->game, o.toggles, key, screen, found);
            auto& game = task->game;
            // The captured game is a member of the heap-allocated task, so the reference survives
            // handing over the pointer. If the rival is not found, the group works without being
            // disarmed.
            if (auto rival = found.element(o.rival))
                task->listeners.add(rival, rt::events::Click,
                                    [&game](rt::Event&) { game.setSelectedColor(false); });
            return task;
        };
    };
    return m;
}

MechanicUse use(const ClickSwitchCountV2& o) {
    MechanicUse m;
    m.name = "Click_Switch_CountV2";
    // A run with first 4 and count 3 covers btn4 to btn6, leaving btn0 to btn3 to another group.
    m.elements = ToggleSelection::elements(o.pictures.prefix, o.pictures.first, o.pictures.count,
                                           o.defaultFrame, o.jumpFrame);
    m.elements.add(o.picker, ElementKind::Any);
    m.prepare = [o](KeyReader& keys) -> MechanicUse::Maker {
        auto need = keys.count(o.key);
        if (!need) return {};
        // With 4 pictures a key of 4 passes, but 5 could never be reached.
        if (*need > o.pictures.count) {
            keys.fail(KeyReader::pointer(o.key) + " is " + std::to_string(*need) +
                      ", more than the " + std::to_string(o.pictures.count) + " pictures");
            return {};
        }
        return make<Click_Switch_CountV2>([o, need = *need](Click_Switch_CountV2& g,
                                                            rt::Clip& screen,
                                                            const FoundElements& found) {
            g.Init(o.pictures.prefix, o.defaultFrame, o.jumpFrame, o.pictures.first,
                   o.pictures.count, need, &screen, found.element(o.picker));
        });
    };
    return m;
}

}  // namespace tadpole
