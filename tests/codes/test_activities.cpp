// The activity table against the rows: every game and practice row does one
// activity, the rows of an activity run the same mechanics, each example is
// a key its first row accepts (and names every field that row reads), and a
// borrow by an activity's name plays its first row.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "Codes/games/GameBinding.h"
#include "Codes/lessons/Activities.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "Codes/practice/PracticeRows.h"

namespace codestest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tadpole::Activities;
using tadpole::RowAddress;

// Holds the picture of each activity, under the file name the activity gives.
const fs::path kScreens =
    fs::path(TADPOLE_TEST_DATA).parent_path().parent_path() / "docs" / "screens";

// "game3" gives 3 from the text after its fourth character; "baobao" gives 0. Any other kind must
// have a number there, or stoi throws.
int kindOf(const RowAddress& r) { return r.kind == "baobao" ? 0 : std::stoi(r.kind.substr(4)); }

// What a row runs, and reads from params.
struct Row {
    std::string mechanics;
    // Points into the row's table entry; null says that the address names no row.
    const std::vector<tadpole::MechanicUse>* uses = nullptr;
    bool ownScreen = false;
};

// Looks in the practice table for "baobao" and in the variant table for the games, and brings both
// kinds of row into one shape. An unknown address gives an empty Row, not a failure.
Row rowAt(const RowAddress& r) {
    if (r.kind == "baobao") {
        const auto* p = tadpole::PracticeTable::find(r.set);
        if (!p) return {};
        return {p->mechanicNames(), &p->mechanics, static_cast<bool>(p->screen)};
    }
    const auto* v = tadpole::VariantTable::find(r.set, kindOf(r));
    if (!v) return {};
    return {v->mechanicNames(), &v->mechanics, static_cast<bool>(v->screen)};
}

// Checks the assignment from both sides: each address in an activity must be a real row that
// nobody else claims, and each row of the two tables must have been claimed.
TEST(Activities, EveryGameAndPracticeRowDoesOneActivityOfOneMechanic) {
    std::map<std::pair<int, std::string>, std::string> doneBy;
    std::set<std::string> names;
    static const std::regex shortName("^[a-z]+(-[a-z]+)*$");
    for (const auto& a : Activities::all()) {
        SCOPED_TRACE(a.name);
        EXPECT_TRUE(names.insert(a.name).second) << "named twice";
        EXPECT_TRUE(std::regex_match(a.name, shortName)) << "a short name of words and dashes";
        // Has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(a.rows.empty());
        const Row first = rowAt(a.rows.front());
        for (const auto& r : a.rows) {
            const Row row = rowAt(r);
            EXPECT_TRUE(row.uses) << r.set << " " << r.kind << " is no row";
            EXPECT_EQ(row.mechanics, first.mechanics) << r.set << " " << r.kind;
            // insert leaves an existing entry alone, so on a clash `it` still holds the activity
            // that claimed the row first, and the message can name it.
            const auto [it, added] = doneBy.insert({{r.set, r.kind}, a.name});
            EXPECT_TRUE(added) << r.set << " " << r.kind << " is also " << it->second;
        }
        EXPECT_TRUE(fs::exists(kScreens / a.picture)) << a.picture;
    }
    // Builds the same key the activities use: a variant of set 2 and kind 3 is looked up as {2,
    // "game3"}.
    for (const auto& v : tadpole::VariantTable::rows())
        EXPECT_TRUE(doneBy.count({v.set, "game" + std::to_string(v.kind)}))
            << "set " << v.set << " game" << v.kind << " does no activity";
    for (const auto& p : tadpole::PracticeTable::rows())
        EXPECT_TRUE(doneBy.count({p.set, "baobao"})) << "practice of set " << p.set;
}

// Compares the fields an example gives with those its first row asks for.
TEST(Activities, EachExampleIsAKeyOfTheFirstRowNamingEveryFieldItReads) {
    for (const auto& a : Activities::all()) {
        SCOPED_TRACE(a.name);
        const json example = json::parse(a.example);
        const RowAddress& first = a.rows.front();
        const Row row = rowAt(first);
        // The pointer is dereferenced below, so an unknown row must end the test here.
        ASSERT_TRUE(row.uses);
        std::string problem;
        // Reports through `problem`; an empty text means that the key was accepted.
        tadpole::prepareMechanics(*row.uses, example, problem);
        EXPECT_EQ(problem, "");
        std::set<std::string> read;
        for (const auto& f : tadpole::paramsAsked(*row.uses, example)) read.insert(f);
        // A screen of its own reads its key, `answer`, when it starts.
        if (row.ownScreen && example.contains("answer")) read.insert("answer");
        std::set<std::string> given;
        for (const auto& [key, value] : example.items()) given.insert(key);
        // Equality works both ways: a field the row reads but the example lacks fails, and so does
        // one it gives that nothing reads.
        EXPECT_EQ(given, read);
    }
}

TEST(Activities, ABorrowByNamePlaysTheFirstRow) {
    for (const auto& a : Activities::all()) {
        SCOPED_TRACE(a.name);
        const RowAddress& first = a.rows.front();
        // The two spellings of a borrow: the name alone, and an object with the name under "row".
        for (const json& borrow : {json(a.name), json{{"row", a.name}}}) {
            std::string problem;
            EXPECT_EQ(tadpole::bySetAndKind(borrow, problem),
                      (json{{"set", first.set}, {"kind", first.kind}}));
            EXPECT_EQ(problem, "");
            // The example supplies the fields the borrowed row needs, so the binding can succeed
            // without a problem.
            json params = json::parse(a.example);
            params["borrow"] = borrow;
            if (first.kind == "baobao") {
                const auto b = tadpole::bindPractice(1, params, "baobao.movie");
                // Compares addresses, so the binding must point at the table's own entry.
                EXPECT_EQ(b.row, tadpole::PracticeTable::find(first.set));
                EXPECT_EQ(b.problem, "");
                continue;
            }
            const auto b = tadpole::bindGame(1, 4, params, "game4.movie");
            EXPECT_EQ(b.variant, tadpole::VariantTable::find(first.set, kindOf(first)));
            EXPECT_EQ(b.problem, "");
        }
    }
    // Near misses get a suggestion, a word unlike any name gets the hint to --rows. The path in
    // the message follows the spelling: /params/borrow for a plain name, /params/borrow/row for
    // the object.
    const struct {
        json borrow;
        const char* problem;
    } wrong[] = {
        {"link-pair",
         R"(/params/borrow is "link-pair", which names no row; did you mean link-pairs?)"},
        {{{"row", "colour-fil"}},
         R"(/params/borrow/row is "colour-fil", which names no row; did you mean colour-fill?)"},
        {"painting",
         R"(/params/borrow is "painting", which names no row (tadpole --rows lists them))"},
    };
    for (const auto& w : wrong) {
        std::string problem;
        EXPECT_EQ(tadpole::bySetAndKind(w.borrow, problem), json(nullptr));
        EXPECT_EQ(problem, w.problem);
        // The binding must pass on the same text and leave the variant null.
        const auto b = tadpole::bindGame(1, 1, {{"borrow", w.borrow}}, "game1.movie");
        EXPECT_EQ(b.variant, nullptr);
        EXPECT_EQ(b.problem, w.problem);
    }
    // A practice row is no game row.
    const auto b = tadpole::bindGame(1, 1, {{"borrow", "number-cards"}}, "game1.movie");
    // The name itself resolves, to set 7's baobao; it is the game binding that turns it down.
    EXPECT_EQ(b.variant, nullptr);
    EXPECT_EQ(b.problem, "/params/borrow names lesson set 7's baobao, which is no game row");
    // The old forms stay.
    std::string problem;
    // An address already given as set and kind comes back unchanged.
    EXPECT_EQ(tadpole::bySetAndKind(json{{"set", 2}, {"kind", "game1"}}, problem),
              (json{{"set", 2}, {"kind", "game1"}}));
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace codestest
