// The keys of lesson sets 8 to 11's rows: each form read and checked once at
// binding, a bad value named by its JSON pointer, a sound key a maker per
// mechanic.
#include <gtest/gtest.h>

#include "Codes/games/GameBinding.h"
#include "CodesFixture.h"

namespace codestest {
namespace {

using tadpole::bindGame;

// Every case goes through bindGame alone, with no player running. A key either binds whole, with
// an empty problem and at least one maker, or is refused with a message and no makers at all.
TEST(RowsOfSets8To11, KeysAreCheckedPerMechanic) {
    struct Case {
        int set, kind;
        json params;
        const char* says;
        std::size_t makers;
    };
    // These three names differ only in case and are separate JSON keys, so a slip in the case of
    // one letter would add a fourth entry rather than change one.
    const json rival = {{"ans", {2, 1, 2}}, {"Ans", {2}}, {"ANs", {2, 0}}};
    // Takes the JSON by value, so a case changes one field of its own copy while rival and farm
    // stay sound for the cases after it.
    auto with = [](json j, const char* field, json value) {
        j[field] = std::move(value);
        return j;
    };
    // The empty lists are spelled json::array() because a bare {} would become null, not an empty
    // array.
    const json farm = {{"answer", {-1, -1, 0, 1}},
                       {"lists", {json::array(), json::array(), {0}, {1}}},
                       {"counts", {3, 1}}};
    // The pointer in a message leads to the exact entry: {{1, 0}, {1, -1}} fails at its second
    // key's second number, hence /params/alternatives/1/1.
    const Case cases[] = {
        {8, 1, rival, "", 3},
        {8, 1, with(rival, "ANs", {3, 0}), "/params/ANs/0 is 3, not a count 0..2", 0},
        {8, 1, with(rival, "Ans", {1, 2}),
         "/params/Ans has 2 entries, the screen needs an array of 1 integer", 0},
        {10, 1, {{"answer", {0, 1}}}, "", 1},
        {10, 2, {{"answer", {0, -2}}, {"alternatives", {{-2, 0}}}}, "", 1},
        {10,
         2,
         {{"answer", {0, 2}}, {"alternatives", {{-2, 0}}}},
         "/params/answer/1 is 2, not an area 0..1 or -2",
         0},
        {10,
         6,
         {{"answer", {0, 1}}, {"alternatives", {{1, 0}, {1, -1}}}},
         "/params/alternatives/1/1 is -1, not an area 0..1 or -2",
         0},
        {10,
         6,
         {{"answer", {0, 1}}},
         "/params/alternatives is missing, the screen needs an array of keys, each 2 integers",
         0},
        {10, 3, {{"ans", 2}, {"Ans", 1}}, "", 2},
        {10, 3, {{"ans", 2}, {"Ans", 4}}, "/params/Ans is 4, more than the 3 pictures", 0},
        {10, 4, {{"answer", {0}}}, "", 1},
        {10, 7, farm, "", 2},
        {10, 7, with(farm, "lists", {json::array(), json::array(), {0}, {4}}),
         "/params/lists/3/0 is 4, not a piece 0..3", 0},
        {10, 7, with(farm, "counts", {3}),
         "/params/counts has 1 entry, the screen needs an array of 2 integers", 0},
        {11,
         2,
         {{"answer", {2, 3, 2, 3, 3, 2, 3, 4}}},
         "/params/answer/7 is 4, not a frame 1..3",
         0},
    };
    for (const Case& c : cases) {
        // The same set and kind occur in several cases, so the trace adds the params to tell which
        // one failed.
        SCOPED_TRACE("set " + std::to_string(c.set) + " game" + std::to_string(c.kind) + " " +
                     c.params.dump());
        const auto b = bindGame(c.set, c.kind, c.params, "m.movie");
        EXPECT_EQ(b.problem, c.says);
        EXPECT_EQ(b.makers.size(), c.makers);
    }
}

}  // namespace
}  // namespace codestest
