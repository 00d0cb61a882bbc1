// Which row a story, exploration or sticker movie plays: its lesson set's, or
// the one its params borrow, with one clear problem when the borrow is wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Codes/creations/StickerScene.h"
#include "Codes/lessons/ScreenBorrow.h"

namespace {

using nlohmann::json;

TEST(ScreenRows, BorrowNamesTheSetOfTheSameKind) {
    struct Case {
        const char* params;
        int played;
        const char* problem;
    } cases[] = {
        {R"({})", 10, ""},
        {R"({"answer": [1]})", 10, ""},
        {R"({"borrow": {"set": 12, "kind": "tanmi2"}})", 12, ""},
        {R"({"borrow": {"set": 12, "kind": "tanmi1"}})", 0,
         R"(/params/borrow must be {"set": 1..20, "kind": "tanmi2"})"},
        {R"({"borrow": {"set": 21, "kind": "tanmi2"}})", 0,
         R"(/params/borrow must be {"set": 1..20, "kind": "tanmi2"})"},
        {R"({"borrow": "set 12"})", 0,
         R"(/params/borrow is "set 12", which names no row (tadpole --rows lists them))"},
        {R"({"borrow": 12})", 0, R"(/params/borrow must be {"set": 1..20, "kind": "tanmi2"})"},
        // A row named by what the child does, of another kind than the screen's.
        {R"({"borrow": "link-pairs"})", 0,
         R"(/params/borrow must be {"set": 1..20, "kind": "tanmi2"})"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(tadpole::playedSet(10, json::parse(c.params), "tanmi2", problem), c.played)
            << c.params;
        EXPECT_EQ(problem, c.problem) << c.params;
    }
}

TEST(ScreenRows, StickerSetsWithoutABookOfTheirOwnMustBorrow) {
    std::string problem;
    EXPECT_EQ(tadpole::StickerScene::find(10, json::object(), problem), nullptr);
    EXPECT_EQ(problem, "lesson set 10 has no tanmi2 variant");
    problem.clear();
    const auto* book = tadpole::StickerScene::find(
        10, json::parse(R"({"borrow": {"set": 13, "kind": "tanmi2"}})"), problem);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(problem, "");
    // Set 13 turns by 45 degrees and scales unlabelled copies by 2.
    EXPECT_EQ(book->limits, (std::vector<int>{1, 1, 2, 1, 1, 2, 2}));
    EXPECT_EQ(book->rotateStep, 45);
    EXPECT_EQ(book->scales, (std::vector<double>{0, 2}));
}

}  // namespace
