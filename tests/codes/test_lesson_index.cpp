// The lesson index against the row tables that carry each class's behaviour:
// a row where the index has a dash, or a class the index has and no table
// plays, is a lesson that opens the wrong screen.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Codes/creations/StickerScene.h"
#include "Codes/explorations/HotSpotRows.h"
#include "Codes/explorations/PenExploration.h"
#include "Codes/explorations/SlotExploration.h"
#include "Codes/games/GameBinding.h"
#include "Codes/games/Variants.h"
#include "Codes/lessons/LessonIndex.h"
#include "Codes/practice/PracticeRows.h"
#include "Codes/stories/StoryRows.h"

namespace {

using tadpole::LessonIndex;

// Whether the table that plays the kind has a row for the set.
bool tableHasRow(int set, const std::string& movie) {
    // Each kind keeps its rows in a different place, so the lookup branches on the movie name. A
    // name not matched here or below is taken for a game.
    if (movie == "qingjing") return tadpole::StoryRows::find(set) != nullptr;
    if (movie == "tanmi1")
        return tadpole::HotSpotRows::find(set) || set == tadpole::SlotExploration::kSet ||
               set == tadpole::PenExploration::kSet;
    // These configs are a list searched by set, so the loop stands in for a find.
    if (movie == "tanmi2") {
        for (const auto& c : tadpole::StickerScene::configs())
            if (c.set == set) return true;
        return false;
    }
    if (movie == "baobao") return tadpole::PracticeTable::find(set) != nullptr;
    // The fifth character is the game number: game7 gives 7. This holds for single digits only,
    // and a new kind that is not a game needs its own branch above.
    return tadpole::VariantTable::find(set, movie[4] - '0') != nullptr;
}

TEST(LessonIndex, EveryClassHasItsRowAndEveryDashHasNone) {
    // Adding a bool counts the classes of a kind. A kind without any class would still get an
    // entry of 0, so the comparison below also notices a new or renamed kind.
    std::map<std::string, int> perKind;
    int all = 0;
    for (int set = 1; set <= 20; ++set)
        for (const auto& k : LessonIndex::kinds()) {
            // The comparison works both ways: it fails for a class without a row and for a row
            // without a class.
            const bool has = LessonIndex::hasClass(set, k.movie);
            EXPECT_EQ(tableHasRow(set, k.movie), has) << "set " << set << " " << k.movie;
            perKind[k.movie] += has;
            all += has;
        }
    // Fixed totals catch a change made to the index and a table alike, which the check in the loop
    // would let through. They add up to 145, so adding a lesson's class means updating its count
    // and the sum.
    const std::map<std::string, int> counts = {{"qingjing", 7}, {"tanmi1", 19}, {"tanmi2", 18},
                                               {"baobao", 20},  {"game1", 18},  {"game2", 20},
                                               {"game3", 18},   {"game4", 18},  {"game5", 4},
                                               {"game6", 2},    {"game7", 1}};
    EXPECT_EQ(perKind, counts);
    EXPECT_EQ(all, 145);
}

TEST(LessonIndex, TheChainEndsWhereTheLastGameHasNoNextButton) {
    // Maps a set to the number of its last game. Set 10, for example, runs from game1 to game7.
    const std::map<int, int> lastGames = {{1, 4}, {10, 7}, {16, 5}, {17, 5}, {18, 6}, {19, 4}};
    for (auto [set, last] : lastGames) {
        SCOPED_TRACE("set " + std::to_string(set));
        EXPECT_EQ(LessonIndex::lastGame(set), last);
        // Walks the whole chain: the first game has no previous label, the last has no next, and
        // those between point one down and one up. In set 16, game5 leads back to Game4 and has an
        // empty next.
        for (int g = 1; g <= last; ++g) {
            const auto b = LessonIndex::buttons(set, tadpole::gameMovie(g));
            EXPECT_EQ(b.prev, g == 1 ? "" : tadpole::gameLabel(g - 1));
            EXPECT_EQ(b.next, g == last ? "" : tadpole::gameLabel(g + 1));
        }
    }
    // The two explorations of a set link to each other in the same way as its games.
    EXPECT_EQ(LessonIndex::buttons(3, "tanmi1").next, "TanMi2");
    EXPECT_EQ(LessonIndex::buttons(3, "tanmi2").prev, "TanMi1");
    // Sets start at 1, so set 0 has no games and gives 0.
    EXPECT_EQ(LessonIndex::lastGame(0), 0);
}

TEST(LessonIndex, ButtonsWithoutBehaviourAndTheSilenceToggle) {
    using tadpole::IntroWiring;
    // Expected buttons of one screen. The inert names are matched exactly, order included, and an
    // empty list means that no button is inert.
    struct Case {
        int set;
        const char* movie;
        bool check;
        IntroWiring intro;
        std::vector<std::string> inert;
        bool idle;
    };
    // A missing check shows up in two ways: set 14's game3 lists btnCheck as inert, while set 15's
    // baobao has no check and lists nothing. An idle check goes with check being true, as in set
    // 5's game1.
    const Case cases[] = {
        {7, "tanmi1", false, IntroWiring::None, {"btnIntro"}, false},
        {1, "tanmi1", false, IntroWiring::None, {}, false},
        {19, "tanmi1", true, IntroWiring::Silence, {}, false},
        {14, "game3", false, IntroWiring::Narration, {"btnCheck"}, false},
        {13, "baobao", false, IntroWiring::Narration, {"btnCheck"}, false},
        {15, "baobao", false, IntroWiring::Silence, {}, false},
        {5, "game1", true, IntroWiring::Narration, {}, true},
        {14, "game4", true, IntroWiring::Narration, {}, true},
        {1, "qingjing", false, IntroWiring::Silence, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + " " + c.movie);
        const auto b = LessonIndex::buttons(c.set, c.movie);
        EXPECT_EQ(b.check, c.check);
        EXPECT_EQ(b.intro, c.intro);
        EXPECT_EQ(b.inert, c.inert);
        EXPECT_EQ(b.idleCheck, c.idle);
    }
    // Set 1's story has only its return button and the silence toggle.
    EXPECT_EQ(LessonIndex::buttons(1, "qingjing").names(),
              (std::vector<std::string>{"btnIntro", "btnReturn"}));
}

// A game4 borrowed from set 18's game4 brings its next button; one borrowed
// from another kind keeps its lesson's chain.
TEST(LessonIndex, ABorrowedGameOfTheSameKindBringsItsButtons) {
    const nlohmann::json same = {{"borrow", {{"set", 18}, {"kind", "game4"}}}};
    const nlohmann::json other = {{"borrow", {{"set", 18}, {"kind", "game5"}}}};
    // Set 19 ends at game4, so its own chain offers no next button there. Set 18 goes on to game6,
    // so only the borrowed buttons can yield Game5.
    const auto sameKind = tadpole::bindGame(19, 4, same, "g.movie");
    const auto otherKind = tadpole::bindGame(19, 4, other, "g.movie");
    // Both borrows must have found a variant; otherwise the buttons compared below would say
    // nothing about borrowing.
    ASSERT_TRUE(sameKind.variant && otherKind.variant);
    EXPECT_EQ(tadpole::gameButtons(sameKind).next, "Game5");
    // The borrowed game5 is of another kind than game4, so set 19's own chain holds: nothing
    // follows, and Game3 comes before.
    EXPECT_EQ(tadpole::gameButtons(otherKind).next, "");
    EXPECT_EQ(tadpole::gameButtons(otherKind).prev, "Game3");
}

}  // namespace
