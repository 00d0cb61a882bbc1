#include "Codes/Registration.h"

#include <memory>

#include "Codes/creations/StickerScene.h"
#include "Codes/explorations/ExplorationRows.h"
#include "Codes/games/GameScreen.h"
#include "Codes/home/Index.h"
#include "Codes/lessons/LessonSets.h"
#include "Codes/practice/PracticeScreen.h"
#include "Codes/stories/StoryRows.h"
#include "framework/wrong.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

// Binds a game movie to the variant of its lesson folder's set (or the one its
// params borrow) and reads the keys from the movie's params.
GameBinding bindMovie(LessonSets& sets, int kind, const rt::Movie& movie) {
    return bindGame(sets.setOf(movie.folder()), kind, movie.data().params, movie.path());
}

template <class Screen>
rt::ClassFactory gameFactory(std::shared_ptr<LessonSets> sets, int kind) {
    return [sets, kind](const rt::ClassContext& ctx) -> rt::ClipPtr {
        GameBinding b = bindMovie(*sets, kind, ctx.movie);
        if (b.variant && b.variant->screen) return b.variant->screen.make(std::move(b));
        return std::make_shared<Screen>(std::move(b));
    };
}

// An activity screen gets the settings of its lesson folder before it starts.
rt::ClassFactory activity(std::shared_ptr<LessonSets> sets, rt::ClassFactory make) {
    return [sets, make = std::move(make)](const rt::ClassContext& ctx) -> rt::ClipPtr {
        rt::ClipPtr screen = make(ctx);
        if (auto* base = dynamic_cast<Base*>(screen.get()))
            base->setIntroOnOpen(sets->introOnOpen(ctx.movie.folder()));
        return screen;
    };
}

}  // namespace

void registerClasses(rt::ClassRegistry& registry) {
    registry.define(
        "Index", [](const rt::ClassContext&) -> rt::ClipPtr { return std::make_shared<Index>(); });
    registry.define(
        "wrong", [](const rt::ClassContext&) -> rt::ClipPtr { return std::make_shared<wrong>(); });
    // One lesson-set index per player: registration runs once per runtime.
    auto sets = std::make_shared<LessonSets>();
    registry.define("game1", activity(sets, gameFactory<game1>(sets, 1)));
    registry.define("game2", activity(sets, gameFactory<game2>(sets, 2)));
    registry.define("game3", activity(sets, gameFactory<game3>(sets, 3)));
    registry.define("game4", activity(sets, gameFactory<game4>(sets, 4)));
    registry.define("game5", activity(sets, gameFactory<game5>(sets, 5)));
    registry.define("game6", activity(sets, gameFactory<game6>(sets, 6)));
    registry.define("game7", activity(sets, gameFactory<game7>(sets, 7)));

    // Story, exploration and creation screens: each movie gets the row of its
    // lesson set, or the one its params borrow.
    registry.define("qingjing", activity(sets, [sets](const rt::ClassContext& ctx) -> rt::ClipPtr {
                        return StoryRows::make(sets->setOf(ctx.movie.folder()),
                                               ctx.movie.data().params);
                    }));
    registry.define("tanmi1", activity(sets, [sets](const rt::ClassContext& ctx) -> rt::ClipPtr {
                        return ExplorationRows::make(sets->setOf(ctx.movie.folder()),
                                                     ctx.movie.data().params);
                    }));
    registry.define(
        "tanmi2", activity(sets, [sets](const rt::ClassContext& ctx) -> rt::ClipPtr {
            std::string problem;
            const int set = sets->setOf(ctx.movie.folder());
            const StickerConfig* config = StickerScene::find(set, ctx.movie.data().params, problem);
            return std::make_shared<StickerScene>(config ? *config : StickerConfig{}, problem);
        }));

    // Practice screens: each lesson set's row, or a screen with logic of its own.
    registry.define("baobao", activity(sets, [sets](const rt::ClassContext& ctx) -> rt::ClipPtr {
                        PracticeBinding b = bindPractice(sets->setOf(ctx.movie.folder()),
                                                         ctx.movie.data().params, ctx.movie.path());
                        if (b.row && b.row->screen) return b.row->screen.make(std::move(b));
                        return std::make_shared<baobao>(std::move(b));
                    }));
}

}  // namespace tadpole
