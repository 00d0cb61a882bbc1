/*
 * Works out which elements and sounds a movie needs without building its screen. Practice movies
 * are answered from their binding; the others start from the standard buttons of their class and
 * add the elements of the row they play. A failed row lookup reports through `problem`, and the
 * buttons are still returned.
 */
#include "Codes/ScreenNeeds.h"

#include "Codes/creations/StickerScene.h"
#include "Codes/explorations/HotSpotRows.h"
#include "Codes/explorations/PenExploration.h"
#include "Codes/explorations/SlotExploration.h"
#include "Codes/lessons/LessonIndex.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "Codes/practice/PracticeRows.h"
#include "Codes/stories/StoryRows.h"

namespace tadpole {

namespace {

// The elements of the row a story, exploration or creation movie plays.
ElementNeeds rowElements(int set, const std::string& movie, const nlohmann::json& params,
                         std::string& problem) {
    // Handled before playedSet() because StickerScene::find resolves the borrow itself.
    if (movie == "tanmi2") {
        const StickerConfig* config = StickerScene::find(set, params, problem);
        return config ? StickerScene::elements(*config) : ElementNeeds{};
    }
    const int played = playedSet(set, params, movie, problem);
    // 0 means the borrow failed and `problem` already says why, so it must not be overwritten by
    // the message below.
    if (played == 0) return {};
    auto none = [&] {
        problem = "lesson set " + std::to_string(played) + " has no " + movie + " variant";
        return ElementNeeds{};
    };
    if (movie == "qingjing") {
        const StoryRow* row = StoryRows::find(played);
        return row ? StoryRows::elements(*row) : none();
    }
    // These two sets have exploration classes of their own, so they are answered before the
    // hot-spot table is searched.
    if (played == SlotExploration::kSet) return SlotExploration::elements();
    if (played == PenExploration::kSet) return PenColouring::elements(PenExploration::options());
    const HotSpotRow* row = HotSpotRows::find(played);
    return row ? row->elements() : none();
}

}  // namespace

ScreenNeeds screenNeeds(int set, const std::string& movie, const nlohmann::json& params,
                        const std::string& movieFile) {
    ScreenNeeds out;
    if (movie == "baobao") {
        const PracticeBinding b = bindPractice(set, params, movieFile);
        out.problem = b.problem;
        out.elements = practiceElementsNeeded(b);
        return out;
    }
    ElementNeeds needs = LessonIndex::buttons(classSet(set, params, movie), movie).needs();
    needs.add(rowElements(set, movie, params, out.problem));
    out.elements = needs.list();
    out.sounds = needs.sounds();
    return out;
}

}  // namespace tadpole
