// Practice movies with bad content: each problem is one trace line naming the
// movie and the element or the JSON pointer, and the rest of the screen works.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Codes/PracticeRows.h"
#include "Codes/PracticeScreen.h"
#include "CodesFixture.h"
#include "runtime/core/ContentMessage.h"

namespace {

using namespace codestest;

struct BadPractice {
    const char* name;
    int set;
    json params;
    std::vector<std::string> elements;  // beyond what the row's mechanics need
    std::string omit;
    std::string line;  // what the one line says after "FILE:LINE: "
};

// The elements in a grid of 40 x 40 squares of six frames, `omit` left out.
std::string practiceMovie(const BadPractice& c) {
    json m = baseMovie();
    m["class"] = "baobao";
    m["params"] = c.params;
    addSteppedArt(m, "f", 6, 40, 40);
    m["symbols"]["Six"] = steppedSymbol("f", 6);
    m["symbols"]["Six"]["class"] = "mc1";  // a kind for the shapes to match
    std::vector<std::string> names;
    for (const auto& need :
         tadpole::practiceElementsNeeded(tadpole::bindPractice(c.set, c.params, "")))
        names.push_back(need.name);
    names.insert(names.end(), c.elements.begin(), c.elements.end());
    json p = json::array();
    int d = 1;
    for (const auto& n : names)
        if (n != c.omit) {
            p.push_back(place(d, "Six", n, 20.0 + 60 * (d % 18), 100 + 60 * (d / 18)));
            ++d;
        }
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

std::vector<std::string> run(const char* prefix, int first, int count) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) {
        std::string n = prefix;
        n += std::to_string(i);
        names.push_back(n);
    }
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class PracticeContent : public PlayerTest, public ::testing::WithParamInterface<BadPractice> {};

TEST_P(PracticeContent, OneLineNamesTheMovieAndTheRestWorks) {
    const BadPractice& c = GetParam();
    content.write("Volume2/lession2/lesson.json",
                  R"({"format": 1, "set": )" + std::to_string(c.set) + "}");
    content.write("Volume2/lession2/baobao.movie", practiceMovie(c));
    start();
    click("btn1");
    ASSERT_TRUE(menuArrived());
    const auto mark = traceMark();
    click("a4");
    ASSERT_TRUE(screenArrived("baobao"));
    h().waitFrames(2);
    std::vector<std::string> problems;
    for (const auto& line : traceSince(mark))
        if (line.find("baobao.movie:") != std::string::npos) problems.push_back(line);
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
    const auto said = rt::ContentMessage::parse(problems[0]);
    EXPECT_EQ(said.file, "Volume2/lession2/baobao.movie");
    EXPECT_EQ((said.pointer.empty() ? "" : said.pointer + ": ") + said.what, c.line);
    // The standard buttons still work: the restart is heard.
    const auto sounds = soundMark();
    click("btnRestart");
    EXPECT_FALSE(soundsSince(sounds).empty());
}

const std::vector<std::string> kStones = joined({run("a", 1, 9), run("b", 1, 9), run("c", 1, 9)});

INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeContent,
    ::testing::Values(
        BadPractice{"SlotMissing",
                    5,
                    {{"answer", {0, 1, 2}}},
                    {},
                    "area2",
                    "missing elements area2; the Drag_Fill task is inert"},
        BadPractice{"KeyTooShort",
                    5,
                    {{"answer", {0, 1}}},
                    {},
                    "",
                    "/params/answer: has 2 entries, the screen needs an array of 3 integers; the "
                    "Drag_Fill task is inert"},
        BadPractice{
            "AnyOfNamesNoPiece",
            10,
            json::parse(R"({"answer": [[0, 5], [], [], [], [], []]})"),
            {},
            "",
            "/params/answer/0/1: is 5, not a piece index 0..2; the Drag_Fill2 task is inert"},
        BadPractice{"BinMissing", 1, json::parse(R"({"answer": [[1, 2], [3, 4], [5, 6]]})"),
                    joined({run("a", 1, 6), run("b", 1, 3)}), "b2",
                    "missing elements b2; the sorting works without them"},
        BadPractice{"BinKeyNamesNoItem", 1, json::parse(R"({"answer": [[1, 2], [3, 9], [5, 6]]})"),
                    joined({run("a", 1, 6), run("b", 1, 3)}), "",
                    "/params/answer/1/1: is 9, not an item 1..6; the check shows nothing"},
        BadPractice{"CountMissing", 6, json::object(), joined({run("a", 1, 3), run("b", 1, 1)}), "",
                    "missing /params/answer (an array of 1 integer); the check shows nothing"},
        BadPractice{"TargetMissing", 16, json::object(), joined({run("a", 1, 5), run("b", 1, 5)}),
                    "b4", "missing elements b4; the shape matching works without them"},
        BadPractice{
            "PotMissing", 11, json::object(),
            joined({{"pen", "kuang", "quan", "mc1", "mc2"}, run("a", 1, 3), run("b", 1, 3)}), "a2",
            "missing elements a2; the pen colouring works without them"},
        BadPractice{"StoneMissing", 14, json::object(), joined({kStones, {"mc", "huaban"}}), "b3",
                    "missing elements b3; the stepping-stone path works without them"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
