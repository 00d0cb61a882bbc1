/*
 * Runs the content checker over throw-away copies of the demo and starter volumes and compares its
 * findings with the text they must give. The path is the same in both tables of cases: copy a
 * volume, plant a fault, run the checker, join the findings into one string, search that string.
 * The demo cases look for a fragment in some line. The starter cases work out the whole line from
 * the edited files, so there the plant must run before the expectation is built. Two further tests
 * hold the limit on findings for one movie and the mapping from a JSON pointer to a line number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

// Gives one line per finding, each closed by a newline. Both ways of searching depend on that:
// `said` splits at the newlines, and the starter test looks for a line together with its closing
// newline. No findings give an empty string.
std::string joined(const std::vector<tadpole::Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.text() + "\n";
    return out;
}

// The planted cases below start from copies of these two volumes. A finding present before the
// plant could satisfy a case by itself or be counted with the planted ones, so an empty result
// here is what gives the other tests their meaning.
TEST(ContentChecker, TheDemoAndStarterVolumesAreClean) {
    for (const char* root : {TADPOLE_DEMO_ROOT, TADPOLE_STARTER_ROOT}) {
        const auto findings = tadpole::ContentChecker(root).run();
        EXPECT_TRUE(findings.empty()) << root << "\n" << joined(findings);
    }
}

// A copy of the demo volume with one fault planted, and the line it must give.
struct Planted {
    const char* name;
    // Gets the root of the copy, not a lesson folder, since some faults lie in files outside the
    // lessons, such as index.movie or the shared movies.
    std::function<void(const fs::path& root)> plant;
    const char* expected;
    // Left out, it stays empty, and since any line begins with the empty string, `said` then
    // decides by `expected` alone.
    const char* file = "";  // the line must also begin with this, when given
};

// Whether one line of the findings begins with `file` and holds `expected`.
bool said(const std::string& out, const std::string& file, const std::string& expected) {
    std::istringstream lines(out);
    // Both conditions are asked of the same line, so a file named in one finding and a message in
    // another do not add up to a match. Searching backwards from position 0 can only match at the
    // very start of the line.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(file, 0) == 0 && line.find(expected) != std::string::npos) return true;
    return false;
}

// A file that is absent or is not JSON makes the parse throw, so a plant that cannot read its
// movie fails the test at that point.
json readJson(const fs::path& p) { return json::parse(std::ifstream(p)); }
// The file is laid out afresh with its keys sorted, so its line numbers are not those of the
// demo's own file. Cases that edit through here therefore expect pointers and messages rather than
// a line of the movie. The temporary stream closes at the end of the statement, so the text is on
// disk before the checker reads it.
void writeJson(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(2); }

// Edits one movie of the volume ("lession1/game1").
std::function<void(const fs::path&)> movie(const std::string& name,
                                           std::function<void(json&)> edit) {
    // Name and edit are captured by value because the returned function is stored in the table and
    // runs later, after the arguments of this call are gone.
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

// Takes a timeline rather than a movie, so it serves a symbol's timeline as well as the root one.
// The reference points into the caller's document: an edit through it changes the movie, and
// adding or removing placements may leave it dangling. The first match wins.
json& placementNamed(json& timeline, const std::string& name) {
    for (auto& p : timeline["placements"])
        if (p.value("name", "") == name) return p;
    // Stops a plant whose target is not there, with the name in the message, instead of running
    // the checker on a volume that has no fault.
    throw std::runtime_error("no placement " + name);
}
// Renames a placement of the root timeline.
std::function<void(json&)> renamed(const std::string& name) {
    // The placement stays where it is and still draws; just its name changes, as from a3 to a3x,
    // so a lookup of the old name finds nothing.
    return [name](json& j) { placementNamed(j["timeline"], name)["name"] = name + "x"; };
}

// Makes a placement of the root timeline an instance of a symbol that draws
// nothing.
std::function<void(json&)> drawingNothing(const std::string& name) {
    return [name](json& j) {
        // One frame and no placements. The placement keeps its name, so the element is still
        // found, and what remains to report is that it has nothing to be hit on.
        j["symbols"]["DrawsNothing"] = {{"timeline", {{"frames", 1}}}};
        placementNamed(j["timeline"], name)["symbol"] = "DrawsNothing";
    };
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
             // What an SVG draws does not stand in for a declared size: the 40 by 40 rectangle
             // still gives the fault. The expected line names the art entry after a # and counts
             // lines within that SVG.
             j["art"]["unsized"] = {
                 {"svg",
                  "<svg xmlns='http://www.w3.org/2000/svg'><rect width='40' height='40'/></svg>"}};
         }),
         "lession1/game1.movie#unsized:1: cannot decode art: the SVG has no size"},
        {"mp3 that cannot be decoded",
         [](const fs::path& r) {
             // The file is there but holds noise, so the fault is one of decoding and not of a
             // missing sound. The seed is fixed, which gives the same 20000 bytes in each run; the
             // unsigned arithmetic wraps by definition, and the shift takes higher bits because
             // the low ones of such a generator repeat quickly.
             std::string noise(20000, '\0');
             unsigned seed = 12345;
             for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
             std::ofstream(r / "Volume2/lession1/Sounds/Game1_Intro.mp3") << noise;
         },
         "sound cannot be played: Volume2/lession1/Sounds/Game1_Intro.mp3: no mp3 audio can be "
         "decoded from the file",
         "Volume2/lession1/game1.movie:"},
        {"art leaving the content root", game1([](json& j) {
             // Seen from Volume2/lession1, four steps up end two folders above the root.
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
                   // This button sits in the timeline of the symbol Panel, out of reach of
                   // `renamed`, which searches the root timeline. The expected line accordingly
                   // gives a path, panelHost/btn5.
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
                   // The labels are replaced as a whole, which takes dui away while frames 1 to 3
                   // stay labelled. Pairs that begin with a string become a JSON object here, not
                   // an array of pairs.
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
                   // The params are replaced as a whole. The row is borrowed from set 18, but the
                   // button's target is looked for in lesson 19, the one that holds the movie.
                   j["params"] = {{"answer", {1, 0}}, {"borrow", {{"set", 18}, {"kind", "game4"}}}};
               }),
         ": btnNext leads to game5.movie, which this lesson does not have",
         "Volume2/lession19/game4.movie:"},
        {"menu entry without its screen",
         [](const fs::path& r) { fs::remove(r / "Volume2/lession1/baobao.movie"); },
         ": /timeline/placements/7: menu entry a4 opens baobao.movie, which this lesson does "
         "not have; the child's tap on it does nothing",
         "Volume2/lession1/caidan.movie:"},
        // Answer keys that no play can meet.
        {"slot lists wanting one piece on two slots",
         movie("lession13/game2",
               [](json& j) {
                   // No list is wrong by itself. Slots 0, 1 and 2 each accept pieces 0 and 2, so
                   // two of them use up both pieces and the third, index 2, can get none. Pairs of
                   // numbers stay arrays, unlike pairs that begin with a string.
                   j["params"]["lists"] = {{0, 2}, {0, 2}, {0, 2}, {1, 3}};
               }),
         "/params/lists/2: can never be met: every piece it names is needed on another slot"},
        {"more slots of a type than pieces of it",
         movie("lession18/game1",
               [](json& j) {
                   // Type 0 is asked for three times and two pieces have it, so the first two
                   // entries can be met and the third, index 2, is the one reported.
                   j["params"]["answer"] = {0, 0, 0, 1, 1};
               }),
         "/params/answer/2: asks for a piece of type 0, and only 2 pieces have it"},
        {"number box asking for a card no one has",
         movie("lession7/baobao", [](json& j) { j["params"]["answer"] = {"9"}; }),
         "/params/answer/0: is \"9\", which no card carries"},
        // A place pieces are dropped on that draws nothing catches none of them.
        {"slot that draws nothing", movie("lession13/game4", drawingNothing("area1")),
         "element area1 draws nothing, so it catches no piece dropped on it",
         "Volume2/lession13/game4.movie"},
        {"counting region that draws nothing", movie("lession3/baobao", drawingNothing("area2")),
         "element area2 draws nothing, so it catches no piece dropped on it"},
        {"number box that draws nothing", movie("lession7/baobao", drawingNothing("area0")),
         "element area0 draws nothing, so it catches no piece dropped on it"},
        {"shape target that draws nothing", movie("lession16/baobao", drawingNothing("b3")),
         "element b3 draws nothing, so it catches no piece dropped on it"},
        {"practice borrow that is no borrow",
         movie("lession5/baobao", [](json& j) { j["params"]["borrow"] = "nonsense"; }),
         "/params/borrow: is \"nonsense\", which names no row (tadpole --rows lists them)",
         "Volume2/lession5/baobao.movie"},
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
         "Volume2/volume.json:1: unknown key \"introOnOpne\"; it is left alone; did you mean "
         "introOnOpen?"},
        {"intro heard at opening, its sound missing",
         [](const fs::path& r) { fs::remove(r / "Volume2/lession1/Sounds/TanMi1_Intro.mp3"); },
         "Volume2/lession1/tanmi1.movie:1: /class: sound Volume2/lession1/Sounds/TanMi1_Intro.mp3 "
         "is missing; tanmi1 plays it when it opens"},
    };
    // Each case gets a copy of its own, deleted at the end of its turn, so faults do not pile up
    // from one case to the next. The trace puts the case's name into a failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempContent volume;
        fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
        c.plant(volume.root());
        const std::string out = joined(tadpole::ContentChecker(volume.root()).run());
        // Asks that the expected line be among the findings, not that it be the single one, since
        // a plant can cause more than one: renaming btn3 to btn2 gives a duplicate and also leaves
        // btn3 missing.
        EXPECT_TRUE(said(out, c.file, c.expected)) << out;
    }
}

// A movie of many faults of one kind gives a bounded number of lines, and
// costs no walk over its text for each fault it does not list.
TEST(ContentChecker, AMovieOfManyFaultsGivesAHundredLinesAndACount) {
    testsupport::TempContent volume;
    fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
    game1([](json& j) {
        // The first placement named dup is no duplicate, so 300 of them make 299 faults: 100 are
        // listed and 199 go into the closing count, 101 lines in all. Each has a depth of its own,
        // so the name is what repeats.
        for (int i = 0; i < 300; ++i)
            j["timeline"]["placements"].push_back(
                {{"depth", 1000 + i}, {"name", "dup"}, {"text", {{"text", "x"}}}});
    })(volume.root());
    const auto findings = tadpole::ContentChecker(volume.root()).run();
    int aboutGame1 = 0;
    // The comparison adds 1 for a finding about this movie and 0 for one about another file.
    for (const auto& f : findings) aboutGame1 += f.file == "Volume2/lession1/game1.movie";
    EXPECT_EQ(aboutGame1, 101) << joined(findings);
    EXPECT_TRUE(said(joined(findings),
                     "Volume2/lession1/game1.movie:1: ", "and 199 more problems not listed here"))
        << joined(findings);
}

TEST(JsonLines, FindsTheLineOfAPointer) {
    const std::string text = "{\n  \"a\": 1,\n  \"b\": [\n    10,\n    {\"c/d\": \"x\"}\n  ]\n}";
    EXPECT_EQ(rt::lineOfPointer(text, ""), 1);
    EXPECT_EQ(rt::lineOfPointer(text, "/a"), 2);
    EXPECT_EQ(rt::lineOfPointer(text, "/b"), 3);
    EXPECT_EQ(rt::lineOfPointer(text, "/b/0"), 4);
    // In a JSON pointer ~1 stands for a slash inside a key, so the last part is the key c/d and
    // not two steps.
    EXPECT_EQ(rt::lineOfPointer(text, "/b/1/c~1d"), 5);
    // Lines count from 1, so 0 is free to mean that the pointer leads nowhere: here an index past
    // an array of two, below a key that does not exist.
    EXPECT_EQ(rt::lineOfPointer(text, "/b/2"), 0);
    EXPECT_EQ(rt::lineOfPointer(text, "/zz"), 0);
}

}  // namespace

namespace author {

// The text of a starter file, edited as an author would in an editor: the
// starter is written one key or placement a line, so lines stay put.
std::string readText(const fs::path& p) {
    // Stream buffer iterators copy the text with its blanks and newlines, which line counting
    // needs. A file that cannot be opened gives an empty string, and the callers that search it
    // then throw.
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

void replaceOnce(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = readText(p);
    // Changes the first occurrence and throws when there is none. The search is on raw text, so
    // `from` must match the file's spacing exactly, and line numbers hold as long as `to` has as
    // many newlines as `from`.
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(p.string() + " has no " + from);
    text.replace(at, from.size(), to);
    std::ofstream(p) << text;
}

// The line (from 1) of the first line holding `marker`, after the first line
// that starts with `after` when given.
int lineHolding(const fs::path& p, const std::string& marker, const std::string& after = "") {
    std::istringstream lines(readText(p));
    bool past = after.empty();
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        ++n;
        // The line that matches `after` is itself passed over, so a marker on it is not found.
        // Skipped lines still count, which keeps the result a line number of the whole file.
        if (!past) {
            past = line.rfind(after, 0) == 0;
            continue;
        }
        if (line.find(marker) != std::string::npos) return n;
    }
    throw std::runtime_error(p.string() + " has no line holding " + marker);
}

// The index of the root placement named `name`.
std::size_t placementIndex(const fs::path& p, const std::string& name) {
    // Reads the file as it stands on disk, so after a plant the name to ask for is the misspelt
    // one. The index becomes part of the pointer the finding must give.
    const json j = readJson(p);
    const auto& ps = j["timeline"]["placements"];
    for (std::size_t i = 0; i < ps.size(); ++i)
        if (ps[i].value("name", "") == name) return i;
    throw std::runtime_error(p.string() + " places no " + name);
}

// One mistake planted in a copy of the starter, and the whole line it must give.
struct Slip {
    const char* name;
    // Gets the folder of lesson 1, not the root as in `Planted`.
    std::function<void(const fs::path& lesson)> plant;
    // A function rather than a text, because line numbers and indexes are looked up in the files
    // after the plant has changed them.
    std::function<std::string(const fs::path& lesson)> line;
};

std::string at(const std::string& file, int line, const std::string& rest) {
    return "Volume2/lession1/" + file + ":" + std::to_string(line) + ": " + rest;
}

std::string placement(const fs::path& movie, const std::string& name) {
    return "/timeline/placements/" + std::to_string(placementIndex(movie, name));
}

}  // namespace author

// An author's slips in the starter, each with the line that leads to it: the
// line of the value, its pointer, the name meant, and what the child then meets.
TEST(ContentChecker, AnAuthorsSlipsInTheStarterAreNamedWhereTheyAreWithWhatFollows) {
    using namespace author;
    // The common tail of several findings. The lambdas below hold it by reference, which works
    // because they are called within this test.
    const std::string task = "task cannot be played: the check shows nothing";
    const Slip slips[] = {
        {"an element's name misspelt",
         [](const fs::path& l) {
             replaceOnce(l / "game3.movie", "\"name\": \"btn1\"", "\"name\": \"bnt1\"");
         },
         [&](const fs::path& l) {
             return at("game3.movie", lineHolding(l / "game3.movie", "\"bnt1\""),
                       placement(l / "game3.movie", "bnt1") +
                           "/name: missing element btn1; the Click_SwitchV2 " + task +
                           "; did you mean bnt1?");
         }},
        {"an element named out of all likeness",
         [](const fs::path& l) {
             // The same element is lost as in the case before, but nothing left resembles btn1.
             // With no likely placement to point at, the finding falls on the placements array and
             // offers no suggestion.
             replaceOnce(l / "game3.movie", "\"name\": \"btn1\"", "\"name\": \"picture\"");
         },
         [&](const fs::path& l) {
             // A symbol's timeline may have a placements line too. The two-space indent in the
             // second marker picks the root timeline, since a deeper line has a further space
             // where the quote is expected.
             return at("game3.movie",
                       lineHolding(l / "game3.movie", "\"placements\": [", "  \"timeline\": {"),
                       "/timeline/placements: missing element btn1; the Click_SwitchV2 " + task);
         }},
        {"an art file misspelt",
         [](const fs::path& l) {
             fs::create_directories(l / "art");
             // The rightly named file has to exist, or there would be nothing to suggest for the
             // misspelt one.
             std::ofstream(l / "art/fruit-banana.svg")
                 << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
             std::string text = readText(l / "game1.movie");
             // Replaces the entry up to its newline but not the newline, so the lines below keep
             // their numbers. The entry must stand on one line, and the new text brings its own
             // comma. Were it not found, replace would throw for a position past the end.
             const auto from = text.find("    \"backdrop\": {");
             text.replace(from, text.find('\n', from) - from,
                          "    \"backdrop\": {\"file\": \"art/fruit-banan.svg\"},");
             std::ofstream(l / "game1.movie") << text;
         },
         [](const fs::path& l) {
             return at("game1.movie", lineHolding(l / "game1.movie", "fruit-banan.svg"),
                       "/art/backdrop/file: art file art/fruit-banan.svg is missing; the child "
                       "sees nothing where art backdrop is placed; did you mean fruit-banana.svg?");
         }},
        {"a params key misspelt",
         [](const fs::path& l) { replaceOnce(l / "game1.movie", "\"answer\":", "\"anwser\":"); },
         [](const fs::path& l) {
             return at("game1.movie", lineHolding(l / "game1.movie", "\"anwser\""),
                       "/params/anwser: unknown key; the screen never reads it; did you mean "
                       "answer?");
         }},
        {"the key it should have been is missing, said where it belongs",
         [](const fs::path& l) { replaceOnce(l / "game1.movie", "\"answer\":", "\"anwser\":"); },
         [&](const fs::path& l) {
             // The same slip as the case before, seen from its other side: the unknown key is
             // reported on its own line, and the key that is now missing on the line of params,
             // which should hold it.
             return at("game1.movie", lineHolding(l / "game1.movie", "\"params\""),
                       "/params/answer: is missing, the screen needs an array of 10 integers; "
                       "the Link_Single " +
                           task);
         }},
        {"borrow misspelt",
         [](const fs::path& l) { replaceOnce(l / "game4.movie", "\"borrow\":", "\"borow\":"); },
         [](const fs::path& l) {
             return at("game4.movie", lineHolding(l / "game4.movie", "\"borow\""),
                       "/params/borow: unknown key; the screen never reads it; did you mean "
                       "borrow?");
         }},
        {"a row's name misspelt",
         [](const fs::path& l) {
             replaceOnce(l / "game4.movie", "\"link-after-picker\"", "\"link-after-piker\"");
         },
         [](const fs::path& l) {
             return at("game4.movie", lineHolding(l / "game4.movie", "link-after-piker"),
                       "/params/borrow: is \"link-after-piker\", which names no row; only the "
                       "standard buttons work; did you mean link-after-picker?");
         }},
        {"a placement's key misspelt",
         [](const fs::path& l) {
             replaceOnce(l / "game1.movie", "\"name\": \"btn3\"", "\"nmae\": \"btn3\"");
         },
         [](const fs::path& l) {
             // The placement has no name any more, so `placementIndex` cannot find it; it is
             // counted out by the misspelt key instead.
             std::size_t index = 0;
             const json j = readJson(l / "game1.movie");  // the parser does not mind the order
             for (const auto& p : j["timeline"]["placements"]) {
                 if (p.value("nmae", "") == "btn3") break;
                 ++index;
             }
             return at("game1.movie", lineHolding(l / "game1.movie", "\"nmae\""),
                       "/timeline/placements/" + std::to_string(index) +
                           "/nmae: unknown key; did you mean name?");
         }},
        {"an answer key one short",
         [](const fs::path& l) {
             replaceOnce(l / "game1.movie", "[6, 8, 9, 5, 7, 3, 0, 4, 1, 2]",
                         "[6, 8, 9, 5, 7, 3, 0, 4, 1]");
         },
         [&](const fs::path& l) {
             return at("game1.movie", lineHolding(l / "game1.movie", "\"answer\""),
                       "/params/answer: has 9 entries, the screen needs an array of 10 "
                       "integers; the Link_Single " +
                           task);
         }},
        {"a standard button misspelt",
         [](const fs::path& l) {
             replaceOnce(l / "tanmi1.movie", "\"name\": \"btnNext\"", "\"name\": \"btnNxt\"");
         },
         [](const fs::path& l) {
             return at("tanmi1.movie", lineHolding(l / "tanmi1.movie", "\"btnNxt\""),
                       placement(l / "tanmi1.movie", "btnNxt") +
                           "/name: missing element btnNext; the child cannot go on to tanmi2; "
                           "did you mean btnNxt?");
         }},
        {"the next screen gone", [](const fs::path& l) { fs::remove(l / "game4.movie"); },
         [](const fs::path& l) {
             // The absent movie has no line to show, so the finding belongs to the button in game3
             // that leads to it.
             return at("game3.movie", lineHolding(l / "game3.movie", "\"name\": \"btnNext\""),
                       placement(l / "game3.movie", "btnNext") +
                           ": btnNext leads to game4.movie, which this lesson does not have; the "
                           "child's tap on it does nothing");
         }},
        {"a menu entry's screen gone", [](const fs::path& l) { fs::remove(l / "baobao.movie"); },
         [](const fs::path& l) {
             return at("caidan.movie", lineHolding(l / "caidan.movie", "\"name\": \"a4\""),
                       placement(l / "caidan.movie", "a4") +
                           ": menu entry a4 opens baobao.movie, which this lesson does not have; "
                           "the child's tap on it does nothing");
         }},
        {"a sound whose name the player builds gone",
         [](const fs::path& l) { fs::remove(l / "Sounds/Game2_Intro.mp3"); },
         [](const fs::path& l) {
             return at("game2.movie", lineHolding(l / "game2.movie", "\"name\": \"btnIntro\""),
                       placement(l / "game2.movie", "btnIntro") +
                           ": sound Volume2/lession1/Sounds/Game2_Intro.mp3 is missing; btnIntro "
                           "of game2 plays it, by a name the player builds: the child hears "
                           "nothing");
         }},
        {"a lesson pad shown for a lesson the volume lacks",
         [](const fs::path& l) {
             // Two steps up from Volume2/lession1 is the content root, where the launcher movie
             // lies.
             const fs::path index = l.parent_path().parent_path() / "index.movie";
             std::string text = readText(index);
             const auto pad = text.find("\"name\": \"btn1\"");
             const auto end = text.find('\n', pad);
             const auto hidden = text.find(", \"visible\": false", pad);
             // The search for the hidden mark may run on into a later placement. A hit past the
             // end of btn1's line, or none at all, means btn1 itself is not hidden, and erasing
             // would then alter another pad or fail.
             if (hidden > end) throw std::runtime_error("btn1 is shown already");
             text.erase(hidden, std::string(", \"visible\": false").size());
             std::ofstream(index) << text;
         },
         [](const fs::path& l) {
             const fs::path index = l.parent_path().parent_path() / "index.movie";
             // Built by hand because `at` puts the lesson's folder in front, and index.movie lies
             // at the root.
             return "index.movie:" + std::to_string(lineHolding(index, "\"name\": \"btn1\"")) +
                    ": " + placement(index, "btn1") +
                    ": btn1 opens lesson 2, which has no menu movie "
                    "Volume2/lession2/caidan.movie; the child's tap on it does nothing (hide the "
                    "button with \"visible\": false, or add the lesson)";
         }},
    };
    for (const auto& s : slips) {
        SCOPED_TRACE(s.name);
        testsupport::TempContent volume;
        fs::copy(TADPOLE_STARTER_ROOT, volume.root(), fs::copy_options::recursive);
        const fs::path lesson = volume.root() / "Volume2/lession1";
        // Must come before `line`, which reads the edited files and throws when the misspelt text
        // is not in them.
        s.plant(lesson);
        const std::string out = joined(tadpole::ContentChecker(volume.root()).run());
        const std::string expected = s.line(lesson);
        // The newline ties the match to the end of the line, so a finding that goes on with more
        // words, such as an unexpected suggestion, does not pass.
        EXPECT_NE(out.find(expected + "\n"), std::string::npos) << expected << "\nin\n" << out;
    }
}
