/*
 * Checks that the content checker stays silent on the two shipped volumes and speaks up on damaged
 * ones. For the damaged ones, a table pairs a function that plants a fault with a piece of the
 * report it must cause. Each row gets a fresh copy of the demo volume, is damaged, checked, and
 * searched for that piece in the joined findings. The helpers above the table turn a JSON edit
 * into such a function. A separate test covers the lookup from a JSON pointer to its line in the
 * text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/TempContent.h"
#include "Codes/ContentChecker.h"
#include "framework/Common.h"
#include "runtime/content/JsonLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string joined(const std::vector<tadpole::Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.text() + "\n";
    return out;
}

TEST(ContentChecker, TheDemoAndStarterVolumesAreClean) {
    for (const char* root : {TADPOLE_DEMO_ROOT, TADPOLE_STARTER_ROOT}) {
        const auto findings = tadpole::ContentChecker(root).run();
        EXPECT_TRUE(findings.empty()) << root << "\n" << joined(findings);
    }
}

// A copy of the demo volume with one fault planted, and the line it must give.
struct Planted {
    // Shown through SCOPED_TRACE when a row fails, since all rows share one test body.
    const char* name;
    std::function<void(const fs::path& root)> plant;
    const char* expected;
};

// Parsing throws on a file that is absent or malformed, so an edit cannot start from an empty
// document.
json readJson(const fs::path& p) { return json::parse(std::ifstream(p)); }
// The temporary stream closes at the end of the statement, so the text is on disk before the
// checker reads it.
void writeJson(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(2); }

// Edits lesson 1's game1 movie.
std::function<void(const fs::path&)> game1(std::function<void(json&)> edit) {
    // The edit is captured by value because the returned function runs later, after the argument
    // of game1 is gone.
    return [edit](const fs::path& root) {
        const fs::path p = root / "Volume2/lession1/game1.movie";
        json j = readJson(p);
        edit(j);
        writeJson(p, j);
    };
}

// Returns a reference into the movie, so assigning to the result changes the document itself. It
// stays good only while the placements array is not resized.
json& placementNamed(json& movie, const std::string& name) {
    for (auto& p : movie["timeline"]["placements"])
        if (p.value("name", "") == name) return p;
    // Without this throw, a renamed button in the demo would leave the fault unplanted and make
    // the failure harder to trace.
    throw std::runtime_error("no placement " + name);
}

TEST(ContentChecker, NamesEveryPlantedFault) {
    const Planted cases[] = {
        {"launcher missing", [](const fs::path& r) { fs::remove(r / "index.movie"); },
         "index.movie:1: the launcher movie is missing"},
        {"movie that does not parse",
         [](const fs::path& r) {
             // The second line holds 15 characters up to the open bracket, so the text ends at
             // column 16, where the error is expected.
             std::ofstream(r / "Volume2/lession1/game2.movie")
                 << "{\"format\": 1,\n  \"timeline\": [";
         },
         "Volume2/lession1/game2.movie:2:16: syntax error"},
        {"unknown class differing in case", game1([](json& j) { j["class"] = "Game1"; }),
         ": /class: unknown class Game1; did you mean game1?"},
        {"class of another kind", game1([](json& j) { j["class"] = "game3"; }),
         "/class: class game3, but game1.movie plays class game1"},
        {"missing element", game1([](json& j) { placementNamed(j, "btn7")["name"] = "btn77"; }),
         ": missing element btn7"},
        {"key of the wrong length", game1([](json& j) { j["params"]["answer"].erase(9); }),
         "Volume2/lession1/game1.movie"},
        {"duplicate element name",
         game1([](json& j) { placementNamed(j, "btn3")["name"] = "btn2"; }),
         "two elements named btn2"},
        {"missing intro sound",
         [](const fs::path& r) { fs::remove(r / "Volume2/lession1/Sounds/Game1_Intro.mp3"); },
         "sound Volume2/lession1/Sounds/Game1_Intro.mp3 is missing"},
        {"missing fail movie",
         [](const fs::path& r) { fs::remove(r / "Volume2/Shared/Swfs/cuo2.movie"); },
         "Volume2/Shared/Swfs/cuo2.movie:1: feedback movie cuo2 is missing"},
        {"SVG without a size", game1([](json& j) {
             j["art"]["blank"] = {{"svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>"}};
         }),
         "the SVG has no size"},
        {"art leaving the content root", game1([](json& j) {
             j["art"]["outside"] = {{"file", "../../../../etc/passwd.svg"}};
         }),
         "leaves the content root"},
        {"lesson.json broken",
         [](const fs::path& r) { std::ofstream(r / "Volume2/lession1/lesson.json") << "{"; },
         "Volume2/lession1/lesson.json:1:2: is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop so that one row's fault cannot leak into the next.
        testsupport::TempContent volume;
        fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
        c.plant(volume.root());
        const std::string out = joined(tadpole::ContentChecker(volume.root()).run());
        // A substring match: the fault may cause further findings, and the expected text may leave
        // out the path or line.
        EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    }
}

TEST(JsonLines, FindsTheLineOfAPointer) {
    // The text spans seven lines: a is on 2, b on 3, the number 10 on 4 and the object with the
    // key c/d on 5.
    const std::string text = "{\n  \"a\": 1,\n  \"b\": [\n    10,\n    {\"c/d\": \"x\"}\n  ]\n}";
    EXPECT_EQ(rt::lineOfPointer(text, ""), 1);
    EXPECT_EQ(rt::lineOfPointer(text, "/a"), 2);
    EXPECT_EQ(rt::lineOfPointer(text, "/b"), 3);
    EXPECT_EQ(rt::lineOfPointer(text, "/b/0"), 4);
    // In a JSON pointer a slash inside a key is written ~1, so c~1d means the key c/d.
    EXPECT_EQ(rt::lineOfPointer(text, "/b/1/c~1d"), 5);
    // The array has entries 0 and 1 only; a pointer that leads nowhere gives 0, which is no real
    // line number.
    EXPECT_EQ(rt::lineOfPointer(text, "/b/2"), 0);
    EXPECT_EQ(rt::lineOfPointer(text, "/zz"), 0);
}

}  // namespace
