/*
 * Holds the sticker settings of the lesson sets and runs the creation screen built from one of
 * them. find() resolves a borrowed set and picks the config, elements() declares what that config
 * looks for, and init() wires the buttons before handing the config to the sticker book. A problem
 * passed to the constructor leaves the buttons working but the book unstarted.
 */
#include "Codes/creations/StickerScene.h"

#include "Codes/lessons/LessonIndex.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"

namespace tadpole {

namespace {

std::vector<int> each(int count, int limit) { return std::vector<int>(count, limit); }

// `first` limits, then 1 for the rest of `count` sources.
std::vector<int> thenOnes(std::vector<int> first, int count) {
    // resize() keeps the given limits and pads with 1: {2, 2} with a count of 10 gives two 2s and
    // eight 1s. A count below the list's length would cut limits off.
    first.resize(static_cast<std::size_t>(count), 1);
    return first;
}

}  // namespace

const std::vector<StickerConfig>& StickerScene::configs() {
    // Sets 10 and 15 have no entry, so a movie of theirs gets a config only by borrowing another
    // set's.
    static const std::vector<StickerConfig> table = {
        {.set = 1, .limits = each(6, 2)},
        {.set = 2, .limits = each(20, 1)},
        {.set = 3, .limits = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1}, .scales = {1, 1.2}},
        {.set = 4, .limits = each(15, 1)},
        {.set = 5, .limits = thenOnes({2, 2}, 10)},
        {.set = 6, .limits = thenOnes({6, 8}, 8), .scales = {1, 1.2}},
        {.set = 7, .limits = thenOnes({9}, 9), .scales = {1, 1.2}},
        {.set = 8, .limits = thenOnes({15}, 11), .scales = {1, 1.2}},
        {.set = 9, .limits = {5, 5, 8, 4, 3}, .scales = {1, 1.2}},
        {.set = 11, .limits = {5, 4, 3, 2, 1}, .raiseOnPress = true},
        {.set = 12, .limits = each(12, 1), .scales = {0, 1.5}},
        {.set = 13, .limits = {1, 1, 2, 1, 1, 2, 2}, .scales = {0, 2}, .rotateStep = 45},
        {.set = 14, .limits = {2, 1}, .scales = {0, 2}, .rotateStep = 45},
        {.set = 16, .limits = each(5, 1)},
        {.set = 17, .limits = each(5, 1), .scales = {1, 1.5}},
        {.set = 18, .limits = {5, 8}},
        {.set = 19, .limits = each(8, 1), .scales = {1, 1.2}},
        {.set = 20, .limits = each(10, 1), .scales = {1, 1.5}, .rotateStep = 15},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid and callers must not free it.
const StickerConfig* StickerScene::find(int set, const nlohmann::json& params,
                                        std::string& problem) {
    if (set == 0) return nullptr;  // the lesson folder's trace line said why
    const int played = playedSet(set, params, "tanmi2", problem);
    for (const auto& c : configs())
        if (c.set == played) return &c;
    // A message from playedSet() is kept, as it names the cause more closely than the missing
    // variant would.
    if (problem.empty())
        problem = "lesson set " + std::to_string(played) + " has no tanmi2 variant";
    return nullptr;
}

namespace {

// Shared by elements() and init(), so the declared names and the ones the book is started with
// cannot drift apart.
constexpr const char* kSources = "btn";

}  // namespace

ElementNeeds StickerScene::elements(const StickerConfig& config) {
    // No creation screen labels its sources.
    ElementNeeds needs =
        Drag_Free_Copy_Tanmi3::elements(static_cast<int>(config.limits.size()), kSources, 0);
    // Added separately because the sticker book's own list is asked only for the sources.
    needs.add("btnMenu", ElementKind::Any);  // every creation screen opens its panel
    return needs;
}

StickerScene::StickerScene(StickerConfig config, std::string problem)
    : config_(std::move(config)), problem_(std::move(problem)) {}

void StickerScene::init() {
    crtLes = Common::lbTanMi2;
    // The standard buttons of the class it plays, as the lesson index gives them.
    const FoundElements found(*this, LessonIndex::buttons(config_.set, "tanmi2").needs());
    found.report(*this);
    AddBtnEvent(found.clip("btnIntro"));
    AddBtnEvent(found.clip("btnReturn"));
    AddBtnEvent(found.clip("btnRestart"), [this] { Restart(); });
    AddBtnEvent(found.clip("btnPrev"), {}, Common::lbTanMi1);
    PlayTitle(false);
    // Checked after the buttons are wired, so the child can still leave a screen whose content is
    // broken.
    if (!problem_.empty()) {
        contentProblem(*this, problem_ + "; the sticker book is closed");
        return;
    }
    // The length of `limits` is the source count, here and in elements(), so adding a limit also
    // adds a source.
    game.InitGame(static_cast<int>(config_.limits.size()), kSources, config_.limits, this,
                  config_.scales, config_.rotateStep, {}, config_.raiseOnPress);
    Restart();
}

void StickerScene::Restart() {
    // The restart button is wired even when init() returned before starting the game, so the
    // copier is checked first.
    if (game.Copier()) game.Restart();
}

}  // namespace tadpole
