#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../support/TempContent.h"
#include "framework/Common.h"
#include "runtime/content/JsonLines.h"
#include "volume/ContentChecker.h"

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
    const char* name;
    std::function<void(const fs::path& root)> plant;
    const char* expected;
    const char* file = "";  // the line must also begin with this, when given
};

// Whether one line of the findings begins with `file` and holds `expected`.
bool said(const std::string& out, const std::string& file, const std::string& expected) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(file, 0) == 0 && line.find(expected) != std::string::npos) return true;
    return false;
}

json readJson(const fs::path& p) { return json::parse(std::ifstream(p)); }
void writeJson(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(2); }

// Edits one movie of the volume ("lession1/game1").
std::function<void(const fs::path&)> movie(const std::string& name,
                                           std::function<void(json&)> edit) {
    return [name, edit](const fs::path& root) {
        const fs::path p = root / ("Volume2/" + name + ".movie");
        json j = readJson(p);
        edit(j);
        writeJson(p, j);
    };
}
std::function<void(const fs::path&)> game1(std::function<void(json&)> edit) {
    return movie("lession1/game1", std::move(edit));
}

json& placementNamed(json& timeline, const std::string& name) {
    for (auto& p : timeline["placements"])
        if (p.value("name", "") == name) return p;
    throw std::runtime_error("no placement " + name);
}
// Renames a placement of the root timeline.
std::function<void(json&)> renamed(const std::string& name) {
    return [name](json& j) { placementNamed(j["timeline"], name)["name"] = name + "x"; };
}

TEST(ContentChecker, NamesEveryPlantedFault) {
    const Planted cases[] = {
        {"launcher missing", [](const fs::path& r) { fs::remove(r / "index.movie"); },
         "index.movie:1: the launcher movie is missing"},
        {"movie that does not parse",
         [](const fs::path& r) {
             std::ofstream(r / "Volume2/lession1/game2.movie")
                 << "{\"format\": 1,\n  \"timeline\": [";
         },
         "Volume2/lession1/game2.movie:2:16: syntax error"},
        {"unknown class differing in case", game1([](json& j) { j["class"] = "Game1"; }),
         ": /class: unknown class Game1; did you mean game1?"},
        {"class of another kind", game1([](json& j) { j["class"] = "game3"; }),
         "/class: class game3, but game1.movie plays class game1"},
        {"missing element",
         game1([](json& j) { placementNamed(j["timeline"], "btn7")["name"] = "btn77"; }),
         ": missing element btn7"},
        {"key of the wrong length", game1([](json& j) { j["params"]["answer"].erase(9); }),
         "Volume2/lession1/game1.movie"},
        {"duplicate element name",
         game1([](json& j) { placementNamed(j["timeline"], "btn3")["name"] = "btn2"; }),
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
        {"SVG that draws but declares no size", game1([](json& j) {
             j["art"]["unsized"] = {
                 {"svg",
                  "<svg xmlns='http://www.w3.org/2000/svg'><rect width='40' height='40'/></svg>"}};
         }),
         "lession1/game1.movie#unsized:1: cannot decode art: the SVG has no size"},
        {"mp3 that cannot be decoded",
         [](const fs::path& r) {
             std::string noise(20000, '\0');
             unsigned seed = 12345;
             for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
             std::ofstream(r / "Volume2/lession1/Sounds/Game1_Intro.mp3") << noise;
         },
         "sound cannot be played: Volume2/lession1/Sounds/Game1_Intro.mp3: no mp3 audio can be "
         "decoded from the file",
         "Volume2/lession1/game1.movie:"},
        {"art leaving the content root", game1([](json& j) {
             j["art"]["outside"] = {{"file", "../../../../etc/passwd.svg"}};
         }),
         "leaves the content root"},
        // The screens besides the games: their standard buttons and their rows' elements.
        {"story piece missing", movie("lession4/qingjing", renamed("a3")), ": missing element a3",
         "Volume2/lession4/qingjing.movie:"},
        {"hot spot missing", movie("lession1/tanmi1", renamed("a2")), ": missing element a2",
         "Volume2/lession1/tanmi1.movie:"},
        {"sticker source missing from the panel",
         movie("lession1/tanmi2",
               [](json& j) {
                   placementNamed(j["symbols"]["Panel"]["timeline"], "btn5")["name"] = "btn55";
               }),
         ": missing element panelHost/btn5", "Volume2/lession1/tanmi2.movie:"},
        {"practice picture missing", movie("lession2/baobao", renamed("btn3")),
         ": missing element btn3", "Volume2/lession2/baobao.movie:"},
        // Practice screens with logic of their own: what each declares it looks up.
        {"stone of the stepping-stone path missing", movie("lession14/baobao", renamed("b3")),
         ": missing element b3", "Volume2/lession14/baobao.movie:"},
        {"end picture without its finished frame",
         movie("lession14/baobao",
               [](json& j) { placementNamed(j["timeline"], "huaban")["symbol"] = "Pad"; }),
         ": element huaban has 1 frame, the screen needs 2", "Volume2/lession14/baobao.movie:"},
        {"judged region without its right label",
         movie("lession11/baobao",
               [](json& j) {
                   j["symbols"]["B2Part"]["timeline"]["labels"] = {{"c1", 1}, {"c2", 2}, {"c3", 3}};
               }),
         ": element b2 has no frame labelled dui among frames 1 to 3, the screen judges by it",
         "Volume2/lession11/baobao.movie:"},
        {"standard button of a story missing", movie("lession1/qingjing", renamed("btnIntro")),
         ": missing element btnIntro", "Volume2/lession1/qingjing.movie:"},
        // Where the buttons lead.
        {"borrowed game4 leading on to a game5 the lesson lacks",
         movie("lession19/game4",
               [](json& j) {
                   j["params"] = {{"answer", {1, 0}}, {"borrow", {{"set", 18}, {"kind", "game4"}}}};
               }),
         "Volume2/lession19/game4.movie:1: btnNext leads to game5.movie, which this lesson does "
         "not have"},
        {"menu entry without its screen",
         [](const fs::path& r) { fs::remove(r / "Volume2/lession1/baobao.movie"); },
         "Volume2/lession1/caidan.movie:1: menu entry a4 opens baobao.movie, which this lesson "
         "does not have"},
        // Answer keys that no play can meet.
        {"slot lists wanting one piece on two slots",
         movie("lession13/game2",
               [](json& j) {
                   j["params"]["lists"] = {{0, 2}, {0, 2}, {0, 2}, {1, 3}};
               }),
         "/params/lists/2: can never be met: every piece it names is needed on another slot"},
        {"more slots of a type than pieces of it",
         movie("lession18/game1",
               [](json& j) {
                   j["params"]["answer"] = {0, 0, 0, 1, 1};
               }),
         "/params/answer/2: asks for a piece of type 0, and only 2 pieces have it"},
        {"number box asking for a card no one has",
         movie("lession7/baobao", [](json& j) { j["params"]["answer"] = {"9"}; }),
         "/params/answer/0 is \"9\", which no card carries"},
        {"lesson.json broken",
         [](const fs::path& r) { std::ofstream(r / "Volume2/lession1/lesson.json") << "{"; },
         "Volume2/lession1/lesson.json:1:2: is not valid JSON"},
        // Settings: a lesson's and its volume's.
        {"lesson.json with a setting that is not a boolean",
         [](const fs::path& r) {
             std::ofstream(r / "Volume2/lession2/lesson.json")
                 << "{\"format\": 1, \"set\": 2,\n \"introOnOpen\": 1}";
         },
         "Volume2/lession2/lesson.json:2: introOnOpen is 1, it must be true or false; the screens "
         "wait for a tap"},
        {"volume.json with a misspelt setting",
         [](const fs::path& r) {
             std::ofstream(r / "Volume2/volume.json") << "{\"format\": 1, \"introOnOpne\": true}";
         },
         "Volume2/volume.json:1: unknown key \"introOnOpne\"; it is left alone"},
        {"intro heard at opening, its sound missing",
         [](const fs::path& r) { fs::remove(r / "Volume2/lession1/Sounds/TanMi1_Intro.mp3"); },
         "Volume2/lession1/tanmi1.movie:1: sound Volume2/lession1/Sounds/TanMi1_Intro.mp3 is "
         "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempContent volume;
        fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
        c.plant(volume.root());
        const std::string out = joined(tadpole::ContentChecker(volume.root()).run());
        EXPECT_TRUE(said(out, c.file, c.expected)) << out;
    }
}

TEST(JsonLines, FindsTheLineOfAPointer) {
    const std::string text = "{\n  \"a\": 1,\n  \"b\": [\n    10,\n    {\"c/d\": \"x\"}\n  ]\n}";
    EXPECT_EQ(rt::lineOfPointer(text, ""), 1);
    EXPECT_EQ(rt::lineOfPointer(text, "/a"), 2);
    EXPECT_EQ(rt::lineOfPointer(text, "/b"), 3);
    EXPECT_EQ(rt::lineOfPointer(text, "/b/0"), 4);
    EXPECT_EQ(rt::lineOfPointer(text, "/b/1/c~1d"), 5);
    EXPECT_EQ(rt::lineOfPointer(text, "/b/2"), 0);
    EXPECT_EQ(rt::lineOfPointer(text, "/zz"), 0);
}

}  // namespace
