/*
 * Answers which screens each lesson set has of its own and which standard buttons a screen
 * carries. Everything comes from constant tables built on first use: the kinds of screen, the
 * button rules of each kind, and the inventory of classes by set. buttons() finds the rule of a
 * movie, checks the inventory for the set, and applies the rule either for that set or in its
 * general form; the previous and next links come from the order of the screens. Sets are numbered
 * from 1 to 20.
 */
#include "Codes/lessons/LessonIndex.h"

#include <algorithm>

#include "framework/Common.h"

namespace tadpole {

namespace {

using Sets = std::vector<int>;

bool in(const Sets& sets, int set) {
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

// A button rule over lesson sets: every set's class but a few, or only the
// sets listed. A rule for every set is also what a class borrowed from another
// kind has.
struct Rule {
    bool every = false;
    Sets sets = {};  // the exceptions of a rule for every set, else the sets it holds for
    // The comparison flips the list's meaning for a rule that covers every set. allBut({14}) gives
    // false for 14 (true != true) and true for 3; only({14}) gives true for 14 (false != true) and
    // false for 3.
    bool holds(int set) const { return every != in(sets, set); }
};
const Rule every{.every = true};
Rule only(Sets sets) { return {.sets = std::move(sets)}; }
Rule allBut(Sets but) { return {.every = true, .sets = std::move(but)}; }
// With every left false and no sets listed, it holds nowhere.
const Rule none{};

// The buttons of each kind's classes by lesson set. btnReturn is on every
// screen; btnPrev and btnNext follow from the chain.
struct KindButtons {
    const char* movie;
    // The defaults are what a table row leaves out, so a row states only where its kind differs.
    // "game2" names nothing and therefore has restart, check and narration in every set.
    Rule restart = every;
    Rule check = every;
    Rule narration = every;
    Rule silence = none;
    Rule inertIntro = none;  // btnIntro in the content, without behaviour
    Rule inertCheck = none;  // btnCheck in the content, without behaviour
    Rule idleCheck = none;   // btnCheck wired to a check that does nothing
};

// One row for each movie name. Silence counts only where narration does not hold, so a set belongs
// in one of the two lists. An inert button needs its normal rule to exclude the set: game3 leaves
// set 14 out of check and lists it under inertCheck.
const std::vector<KindButtons>& buttonTable() {
    static const std::vector<KindButtons> table = {
        {.movie = "qingjing",
         .restart = only({4, 6}),
         .check = none,
         .narration = only({2, 6, 19}),
         .silence = only({1, 4, 8, 13})},
        {.movie = "tanmi1",
         .check = only({19}),
         .narration = only({2, 3, 5, 6, 9, 15, 20}),
         .silence = only({4, 8, 13, 14, 16, 18, 19}),
         .inertIntro = only({7})},
        {.movie = "tanmi2", .check = none},
        {.movie = "game1", .idleCheck = only({5})},
        {.movie = "game2"},
        {.movie = "game3", .check = allBut({14}), .inertCheck = only({14})},
        {.movie = "game4", .idleCheck = only({14})},
        {.movie = "game5"},
        {.movie = "game6"},
        {.movie = "game7"},
        {.movie = "baobao",
         .check = allBut({13, 15}),
         .narration = only({2, 3, 5, 7, 8, 9, 10, 11, 13, 20}),
         .silence = only({1, 4, 6, 12, 14, 15, 16, 17, 18, 19}),
         .inertCheck = only({13})},
    };
    return table;
}

// Which kinds each lesson set has a class of its own for; a lesson whose set
// has none for a kind plays another set's class, named by its movie's params.
const std::vector<std::vector<std::string>>& inventory() {
    // Entry i belongs to set i + 1, and hasClass() indexes without looking at the size, so the
    // list must keep its twenty entries in order.
    static const std::vector<std::vector<std::string>> sets = [] {
        const std::vector<std::string> games4 = {"game1", "game2", "game3", "game4"};
        // Both arguments are taken by value, so games4 and the other shared lists stay unchanged.
        // For set 10 the nested calls give tanmi1, baobao and game1 to game7. The order inside an
        // entry has no effect, as it is only searched.
        auto with = [](std::vector<std::string> screens, std::vector<std::string> games) {
            screens.insert(screens.end(), games.begin(), games.end());
            return screens;
        };
        const std::vector<std::string> all = {"qingjing", "tanmi1", "tanmi2", "baobao"};
        const std::vector<std::string> noStory = {"tanmi1", "tanmi2", "baobao"};
        return std::vector<std::vector<std::string>>{
            with(all, games4),                                                      // 1
            with(all, games4),                                                      // 2
            with(noStory, games4),                                                  // 3
            with(all, {"game2", "game3", "game4"}),                                 // 4
            with(noStory, games4),                                                  // 5
            with(all, {"game2", "game3", "game4"}),                                 // 6
            with(noStory, {"game1", "game2", "game3"}),                             // 7
            with(all, {"game1", "game2", "game4"}),                                 // 8
            with(noStory, games4),                                                  // 9
            with({"tanmi1", "baobao"}, with(games4, {"game5", "game6", "game7"})),  // 10
            with(noStory, games4),                                                  // 11
            with(noStory, games4),                                                  // 12
            with(all, games4),                                                      // 13
            with(noStory, games4),                                                  // 14
            with({"tanmi1", "baobao"}, {"game1", "game2", "game4"}),                // 15
            with(noStory, with(games4, {"game5"})),                                 // 16
            with({"tanmi2", "baobao"}, with(games4, {"game5"})),                    // 17
            with(noStory, with(games4, {"game5", "game6"})),                        // 18
            with(all, {"game1", "game2", "game3"}),                                 // 19
            with(noStory, games4),                                                  // 20
        };
    }();
    return sets;
}

int gameNumber(const std::string& movie) {
    // The length test comes first, so movie[4] exists, and it also refuses "game10". "game3" gives
    // 3; "game8" and "baobao" give 0, which callers read as "not a game".
    if (movie.size() == 5 && movie.rfind("game", 0) == 0 && movie[4] >= '1' && movie[4] <= '7')
        return movie[4] - '0';
    return 0;
}

}  // namespace

// An intro wired to silence still counts as a button; only None leaves it out. The names in inert
// are not included, since those have no behaviour to wire.
std::vector<std::string> StandardButtons::names() const {
    std::vector<std::string> out;
    if (intro != IntroWiring::None) out.push_back("btnIntro");
    out.push_back("btnReturn");
    if (restart) out.push_back("btnRestart");
    if (check) out.push_back("btnCheck");
    if (!prev.empty()) out.push_back("btnPrev");
    if (!next.empty()) out.push_back("btnNext");
    return out;
}

ElementNeeds StandardButtons::needs() const {
    ElementNeeds out;
    // Goes through names() so that the elements asked for cannot drift from the buttons listed.
    for (const auto& name : names()) out.add(name, name == "btnIntro" ? 2 : 1);
    return out;
}

const std::vector<ScreenKind>& LessonIndex::kinds() {
    static const std::vector<ScreenKind> table = [] {
        // The title and the intro may use different labels: tanmi1 takes its title from lbTanMi
        // but its intro from lbTanMi1.
        auto title = [](const std::string& label) { return Common::SoundFile("", label, "Title"); };
        auto intro = [](const std::string& label) { return Common::SoundFile("", label, "Intro"); };
        std::vector<ScreenKind> k = {
            {"qingjing", "story", Common::lbQingjing, "a1", title(Common::lbQingjing),
             intro(Common::lbQingjing), true},
            {"tanmi1", "exploration", Common::lbTanMi1, "a2", title(Common::lbTanMi),
             intro(Common::lbTanMi1), true},
            {"tanmi2", "creation", Common::lbTanMi2, "", "", intro(Common::lbTanMi2), false},
        };
        // Only game1 gets "a3" and a title; the later games leave both empty, as tanmi2 does. The
        // table's order is also the order in which classesOf() lists its results.
        for (int g = 1; g <= 7; ++g)
            k.push_back({gameMovie(g), g == 1 ? "first game" : "further game", gameLabel(g),
                         g == 1 ? "a3" : "", g == 1 ? title(Common::lbGame) : "",
                         intro(gameLabel(g)), false});
        k.push_back({"baobao", "practice", Common::lbBaobao, "a4", title(Common::lbBaobao),
                     intro(Common::lbBaobao), false});
        return k;
    }();
    return table;
}

// The pointer leads into the static table and stays valid; it is null for a name that no kind has.
const ScreenKind* LessonIndex::kind(const std::string& movie) {
    for (const auto& k : kinds())
        if (k.movie == movie) return &k;
    return nullptr;
}

bool LessonIndex::hasClass(int set, const std::string& movie) {
    // Guards the index below: set 0 would wrap to a huge size_t, and 21 would read past the end.
    if (set < 1 || set > 20) return false;
    const auto& screens = inventory()[static_cast<std::size_t>(set - 1)];
    return std::find(screens.begin(), screens.end(), movie) != screens.end();
}

std::vector<std::string> LessonIndex::classesOf(int set) {
    std::vector<std::string> out;
    for (const auto& k : kinds())
        if (hasClass(set, k.movie)) out.push_back(k.movie);
    return out;
}

StandardButtons LessonIndex::buttons(int set, const std::string& movie) {
    StandardButtons b;
    const KindButtons* rule = nullptr;
    for (const auto& r : buttonTable())
        if (movie == r.movie) rule = &r;
    // A movie without a row gets a StandardButtons with nothing changed.
    if (!rule) return b;
    // A set without a class of this kind: what every class of the kind has.
    const bool known = hasClass(set, movie);
    // Set 8 has no game3 of its own, so for it only the general part of allBut({14}) counts, and
    // it gets btnCheck. For a kind ruled by only(...), such as restart in qingjing, the same case
    // gives no button.
    auto holds = [&](const Rule& r) { return known ? r.holds(set) : r.every; };
    b.restart = holds(rule->restart);
    b.check = holds(rule->check);
    b.idleCheck = known && rule->idleCheck.holds(set);
    // Narration is asked first, so it wins if a set were in both lists.
    b.intro = holds(rule->narration) ? IntroWiring::Narration
              : holds(rule->silence) ? IntroWiring::Silence
                                     : IntroWiring::None;
    if (known && rule->inertIntro.holds(set)) b.inert.push_back("btnIntro");
    if (known && rule->inertCheck.holds(set)) b.inert.push_back("btnCheck");
    if (movie == "tanmi1") b.next = Common::lbTanMi2;
    if (movie == "tanmi2") b.prev = Common::lbTanMi1;
    if (const int g = gameNumber(movie)) {
        // lastGame() gives 0 for a set outside 1 to 20, and the chain then falls back to four
        // games. In set 16 the last is 5: game4 links back to game 3 and on to game 5, game5 only
        // back. A game beyond the last, such as game6 there, gets neither link.
        const int last = lastGame(set) ? lastGame(set) : 4;
        if (g > 1 && g <= last) b.prev = gameLabel(g - 1);
        if (g < last) b.next = gameLabel(g + 1);
    }
    return b;
}

int LessonIndex::lastGame(int set) {
    if (set < 1 || set > 20) return 0;
    // Games 1 to 4 count in every set, even where the set has no class for one of them: set 7
    // lacks game4 and still gives 4. Beyond that the highest class found decides, so set 10 gives
    // 7 and set 18 gives 6.
    int last = 4;
    for (int g = 5; g <= 7; ++g)
        if (hasClass(set, gameMovie(g))) last = g;
    return last;
}

// The movie name is the key used in the tables here, and gameNumber() turns it back for 1 to 7.
// The links prev and next hold the label from gameLabel() instead, so the two must not be mixed.
std::string gameMovie(int kind) { return "game" + std::to_string(kind); }

std::string gameLabel(int kind) { return Common::lbGame + std::to_string(kind); }

}  // namespace tadpole
