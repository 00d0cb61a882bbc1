/*
 * Checks what the movie parser accepts, what it builds and the exact text it reports when it
 * refuses input. Tests hand movie text to rt::parseMovie, mostly through two helpers: one reduces
 * the result to a single string for the failing cases, the other unwraps the parsed data for the
 * successful ones. Two generators build deep or wide documents to probe the limits on nesting,
 * symbol depth and object count. The tests share no mutable state, so they run in whatever order.
 * Two of them read the example movie from the test data, and one of those also reads the format
 * document, so the data path macro must point at the source tree's layout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "runtime/content/MovieParser.h"

namespace {

// Opens in binary so that no newline translation takes place: the callers compare contents byte
// for byte and cut them at byte offsets. A file that cannot be opened comes back as an empty
// string, not as an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Flattens both outcomes into one string, so a test can compare with a plain EXPECT_EQ. Success
// yields "(parsed)", which cannot be mistaken for an error line because those begin with the
// "bad.movie" name passed here.
std::string errorLine(std::string_view text) {
    auto result = rt::parseMovie(text, "bad.movie");
    if (auto* e = std::get_if<rt::ContentError>(&result)) return e->line();
    return "(parsed)";
}

// For movies that must parse. On an error it records a failure with the parser's own line and
// returns an empty MovieData. ADD_FAILURE is used because the ASSERT macros return without a value
// and so only compile in void functions. The failure does not stop the calling test, which goes on
// with the empty movie.
rt::MovieData parsed(std::string_view text) {
    auto result = rt::parseMovie(text, "good.movie");
    if (auto* e = std::get_if<rt::ContentError>(&result)) {
        ADD_FAILURE() << e->line();
        return {};
    }
    return std::get<rt::MovieData>(result);
}

// Builds a valid movie whose "params" value is `levels` arrays inside one another: nested(2) ends
// in "params": [[]]}. The document object adds one level around them, so the total depth is levels
// + 1.
std::string nested(int levels) {
    return R"({"format": 1, "timeline": {}, "params": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}";
}

// A chain of symbols S0 -> S1 -> ... -> S(n-1); each places the next `fanOut` times.
std::string symbolChain(int n, int fanOut) {
    std::string symbols;
    for (int i = 0; i < n; ++i) {
        std::string placements;
        // The test i + 1 < n leaves the last symbol without placements, so the chain ends instead
        // of naming a symbol that does not exist. With n = 2 and fanOut = 2, S0 places S1 at
        // depths 0 and 1, and S1 is empty.
        for (int k = 0; i + 1 < n && k < fanOut; ++k) {
            if (k) placements += ",";
            // Each copy takes its own depth k, because two placements at one depth on the same
            // frame are refused as overlapping, and that error would hide the limit under test.
            placements += R"({"depth": )" + std::to_string(k) + R"(, "symbol": "S)" +
                          std::to_string(i + 1) + R"("})";
        }
        if (i) symbols += ",";
        symbols += R"("S)" + std::to_string(i) + R"(": {"timeline": {"placements": [)" +
                   placements + "]}}";
    }
    // The root places S0 once. Without this the chain would be defined but not displayed, and the
    // object count would have nothing to multiply.
    return R"({"format": 1, "symbols": {)" + symbols +
           R"(}, "timeline": {"placements": [{"depth": 0, "symbol": "S0"}]}})";
}

// One row of the table below: `name` only labels a failure, `text` is the movie, and `line` is the
// complete expected message, file name and position included.
struct BadMovie {
    const char* name;
    std::string text;
    std::string line;
};

// Pins whole messages, so rewording one in the parser means changing its row here. Syntax errors
// carry line and column; errors found in the parsed document carry a line and a JSON pointer. A
// missing key has no place of its own in the text, so its message gives no line number.
TEST(Parser, MalformedMoviesGiveOneExactLine) {
    // Several rows depend on counting. nested(65) fails at column 104: 40 characters come before
    // the first bracket, and the 64th bracket opens level 65. symbolChain(66, 1) is reported at
    // S64, the 65th symbol in the chain. symbolChain(20, 2) doubles at each step, giving 2^20 - 1
    // = 1048575 symbol instances, far above 100000. In the overlap row, frames 1 to 5 and 3 to 9
    // at depth 1 share 3 to 5, while depth 2 does not clash. The raw strings' line breaks count
    // towards the expected line numbers, so reformatting a movie can break its row.
    const std::vector<BadMovie> cases = {
        {"syntax error with line and column", "{\"format\": 1,\n  \"timeline\": {,}}",
         "bad.movie:2:16: syntax error while parsing object key - unexpected ','; "
         "expected string literal"},
        {"unterminated document", "{\"format\": 1",
         "bad.movie:1:13: syntax error while parsing object - unexpected end of "
         "input; expected '}'"},
        {"wrong format version", R"({"format": 2, "timeline": {}})",
         "bad.movie:1: /format: format must be 1"},
        {"missing format", R"({"timeline": {}})", "bad.movie: /format: required key is missing"},
        {"not an object", "[1, 2]", "bad.movie: /: expected an object, found a list"},
        {"unknown key", R"({"format": 1, "timeline": {}, "colour": 3})",
         "bad.movie:1: /colour: unknown key"},
        {"unknown key in a placement",
         R"({"format": 1, "timeline": {"placements": [{"depth": 0, "text": {}, "nmae": "a"}]}})",
         "bad.movie:1: /timeline/placements/0/nmae: unknown key; did you mean name?"},
        {"missing timeline", R"({"format": 1})", "bad.movie: /timeline: required key is missing"},
        {"bad type", R"({"format": 1, "timeline": {"placements": [{"depth": "1", "text": {}}]}})",
         "bad.movie:1: /timeline/placements/0/depth: expected an integer, found a string"},
        {"fractional depth",
         R"({"format": 1, "timeline": {"placements": [{"depth": 1.5, "text": {}}]}})",
         "bad.movie:1: /timeline/placements/0/depth: expected an integer"},
        {"negative depth",
         R"({"format": 1, "timeline": {"placements": [{"depth": -1, "text": {}}]}})",
         "bad.movie:1: /timeline/placements/0/depth: must be at least 0"},
        {"no frames", R"({"format": 1, "timeline": {"frames": 0}})",
         "bad.movie:1: /timeline/frames: must be between 1 and 100000"},
        {"placement to a missing symbol",
         R"({"format": 1, "timeline": {"placements": [{"depth": 0, "symbol": "Nope"}]}})",
         "bad.movie:1: /timeline/placements/0/symbol: no symbol \"Nope\""},
        {"placement to a missing art",
         R"({"format": 1, "art": {"a": {"svg": "<svg/>"}},
             "timeline": {"placements": [{"depth": 0, "art": "b"}]}})",
         "bad.movie:2: /timeline/placements/0/art: no art \"b\""},
        {"two things placed at once",
         R"({"format": 1, "art": {"a": {"svg": "<svg/>"}},
             "timeline": {"placements": [{"depth": 0, "art": "a", "text": {}}]}})",
         "bad.movie:2: /timeline/placements/0: exactly one of \"symbol\", \"art\" and \"text\" is "
         "required"},
        {"art with file and svg", R"({"format": 1, "art": {"a": {"svg": "<svg/>", "file": "a.svg"}},
             "timeline": {}})",
         "bad.movie:1: /art/a: exactly one of \"file\" and \"svg\" is required"},
        {"span past the last frame",
         R"({"format": 1, "timeline": {"frames": 5, "placements": [{"depth": 0, "from": 3, "to": 6, "text": {}}]}})",
         "bad.movie:1: /timeline/placements/0/to: must be a frame between 3 and 5"},
        {"span backwards",
         R"({"format": 1, "timeline": {"frames": 5, "placements": [{"depth": 0, "from": 3, "to": 2, "text": {}}]}})",
         "bad.movie:1: /timeline/placements/0/to: must be a frame between 3 and 5"},
        {"overlapping depths", R"({"format": 1, "timeline": {"frames": 9, "placements": [
             {"depth": 1, "from": 1, "to": 5, "text": {}},
             {"depth": 2, "from": 1, "to": 9, "text": {}},
             {"depth": 1, "from": 3, "to": 9, "text": {}}]}})",
         "bad.movie:4: /timeline/placements/2: overlaps placement 0 at depth 1 on frames 3 to 5"},
        {"key outside its span", R"({"format": 1, "timeline": {"frames": 9, "placements": [
             {"depth": 1, "from": 2, "to": 4, "text": {}, "keys": [{"frame": 5, "x": 1}]}]}})",
         "bad.movie:2: /timeline/placements/0/keys/0/frame: must be a frame between 2 and 4"},
        {"two keys at one frame", R"({"format": 1, "timeline": {"frames": 9, "placements": [
             {"depth": 1, "to": 4, "text": {}, "keys": [{"frame": 3}, {"frame": 2}, {"frame": 3}]}]}})",
         "bad.movie:2: /timeline/placements/0/keys/2/frame: two keys at frame 3"},
        {"label past the last frame",
         R"({"format": 1, "timeline": {"frames": 2, "labels": {"end": 3}}})",
         "bad.movie:1: /timeline/labels/end: must be a frame between 1 and 2"},
        {"actions on a frame that does not exist",
         R"({"format": 1, "timeline": {"frames": 2, "actions": {"3": ["stop"]}}})",
         "bad.movie:1: /timeline/actions/3: must be a frame between 1 and 2"},
        {"actions under a key that is not a number",
         R"({"format": 1, "timeline": {"actions": {"first": ["stop"]}}})",
         "bad.movie:1: /timeline/actions/first: expected a frame number as the key"},
        {"goto to a missing label",
         R"({"format": 1, "timeline": {"labels": {"start": 1}, "actions": {"1": [{"gotoAndStop": "end"}]}}})",
         "bad.movie:1: /timeline/actions/1/0/gotoAndStop: no label \"end\" in this timeline"},
        {"goto to a label of another timeline", R"({"format": 1,
             "symbols": {"S": {"timeline": {"labels": {"end": 1}}}},
             "timeline": {"actions": {"1": [{"gotoAndPlay": "end"}]}}})",
         "bad.movie:3: /timeline/actions/1/0/gotoAndPlay: no label \"end\" in this timeline"},
        {"goto past the last frame",
         R"({"format": 1, "timeline": {"frames": 4, "actions": {"1": [{"gotoAndPlay": 5}]}}})",
         "bad.movie:1: /timeline/actions/1/0/gotoAndPlay: must be a frame between 1 and 4"},
        {"sound that the movie does not carry",
         R"({"format": 1, "timeline": {"actions": {"1": ["play", {"sound": "pop"}]}}})",
         "bad.movie:1: /timeline/actions/1/1/sound: no sound \"pop\""},
        {"holder's frame by label",
         R"({"format": 1, "timeline": {"actions": {"1": [{"parentGotoAndStop": "end"}]}}})",
         "bad.movie:1: /timeline/actions/1/0/parentGotoAndStop: expected a frame number, "
         "found a string"},
        {"unknown action", R"({"format": 1, "timeline": {"actions": {"1": ["halt"]}}})",
         "bad.movie:1: /timeline/actions/1/0: unknown action \"halt\""},
        {"bad colour",
         R"({"format": 1, "timeline": {"placements": [{"depth": 0, "text": {"color": "#12345"}}]}})",
         "bad.movie:1: /timeline/placements/0/text/color: expected a colour \"#RRGGBB\" or an "
         "integer 0 to 16777215"},
        {"colour out of range",
         R"({"format": 1, "timeline": {"placements": [{"depth": 0, "text": {}, "tint": 16777216}]}})",
         "bad.movie:1: /timeline/placements/0/tint: expected a colour \"#RRGGBB\" or an integer 0 "
         "to 16777215"},
        {"absolute sound path", R"({"format": 1, "sounds": {"a": "/etc/a.mp3"}, "timeline": {}})",
         "bad.movie:1: /sounds/a: path must be relative: \"/etc/a.mp3\""},
        {"symbol that places itself",
         R"({"format": 1, "symbols": {"A": {"timeline": {"placements": [{"depth": 0, "symbol": "A"}]}}},
             "timeline": {}})",
         "bad.movie:1: /symbols/A/timeline/placements/0/symbol: symbol \"A\" contains itself: A -> "
         "A"},
        {"symbol cycle", R"({"format": 1, "symbols": {
             "A": {"timeline": {"placements": [{"depth": 0, "text": {}}, {"depth": 1, "symbol": "B"}]}},
             "B": {"timeline": {"frames": 2, "placements": [{"depth": 4, "symbol": "C"}, {"depth": 0, "to": 2, "symbol": "A"}]}},
             "C": {}},
             "timeline": {}})",
         "bad.movie:3: /symbols/B/timeline/placements/1/symbol: symbol \"A\" contains itself: A -> "
         "B -> A"},
        {"key escaped in the pointer", R"({"format": 1, "sounds": {"a/b~c": 3}, "timeline": {}})",
         "bad.movie:1: /sounds/a~1b~0c: expected a string, found a number"},
        {"long and broken names are shortened in the line",
         R"({"format": 1, "timeline": {}, "a\nb)" + std::string(100, 'x') + R"(": 1})",
         "bad.movie: /a?b" + std::string(61, 'x') + "...: unknown key"},
        {"long cycle shown by its ends", R"({"format": 1, "symbols": {
             "A": {"timeline": {"placements": [{"depth": 0, "symbol": "B"}]}},
             "B": {"timeline": {"placements": [{"depth": 0, "symbol": "C"}]}},
             "C": {"timeline": {"placements": [{"depth": 0, "symbol": "D"}]}},
             "D": {"timeline": {"placements": [{"depth": 0, "symbol": "E"}]}},
             "E": {"timeline": {"placements": [{"depth": 0, "symbol": "F"}]}},
             "F": {"timeline": {"placements": [{"depth": 0, "symbol": "G"}]}},
             "G": {"timeline": {"placements": [{"depth": 0, "symbol": "A"}]}}},
             "timeline": {}})",
         "bad.movie:8: /symbols/G/timeline/placements/0/symbol: symbol \"A\" contains itself: A -> "
         "B -> C -> ... -> F -> G -> A"},
        {"deep nesting", nested(65), "bad.movie:1:104: nested deeper than 64 levels"},
        {"symbols nested too deep", symbolChain(66, 1),
         "bad.movie:1: /symbols/S64: symbols nested deeper than 64 levels"},
        {"symbols that would make too many objects", symbolChain(20, 2),
         "bad.movie:1: /timeline: the movie would make more than 100000 display objects"},
        {"number too large", R"({"format": 1, "timeline": {}, "params": [1e999]})",
         "bad.movie:1:42: number overflow parsing '1e999'"},
        {"larger than 16 MiB",
         R"({"format": 1, "timeline": {}, "params": ")" + std::string(16 << 20, 'x') + "\"}",
         "bad.movie: /: larger than 16 MiB"},
    };
    // EXPECT rather than ASSERT, so one wrong message does not hide the rows after it; the row's
    // name says which one failed.
    for (const auto& c : cases) EXPECT_EQ(errorLine(c.text), c.line) << c.name;
}

// The accepting side of the two depth limits, which shows that the refusals above do not come from
// a limit set too low.
TEST(Parser, NestingUpToTheLimitIsAccepted) {
    EXPECT_EQ(errorLine(nested(63)), "(parsed)");  // the document object is the 64th level
    // S0 to S63 make 64 symbols on one path, which is exactly the permitted depth.
    EXPECT_EQ(errorLine(symbolChain(64, 1)), "(parsed)");
}

TEST(Parser, ArbitraryBytesNeverCrash) {
    const std::string example = readFile(TADPOLE_TEST_DATA "/content/example.movie");
    // Every cut through a valid movie gives a located error.
    ASSERT_EQ(example.back(), '\n');
    // Starts with the empty prefix and samples a cut at each seventh byte. The bound n + 1 < size
    // leaves out the cut that would drop only the final newline, since that text is still a
    // complete movie and would parse. This is why the newline is asserted first.
    for (std::size_t n = 0; n + 1 < example.size(); n += 7) {
        auto result = rt::parseMovie(std::string_view(example).substr(0, n), "cut.movie");
        // Must be an ASSERT: std::get on the next line throws if the cut text parsed after all.
        // The streamed n gives the length of the offending prefix.
        ASSERT_TRUE(std::holds_alternative<rt::ContentError>(result)) << n;
        EXPECT_FALSE(std::get<rt::ContentError>(result).where.empty());
    }
    // The reported column 37 is that of the first bad byte: 36 characters, ending with the opening
    // quote of the value, come before \xff.
    EXPECT_EQ(errorLine(std::string("{\"format\": 1, \"timeline\": {}, \"x\": \"\xff\xfe\"}")),
              "bad.movie:1:37: syntax error while parsing value - invalid string: "
              "ill-formed UTF-8 byte");
    // The explicit length 2 is needed, because a string built from the bare literal would stop at
    // the first NUL and be empty. "bad.movie:1:1:" has 14 characters, so only the position is
    // compared and the library's wording is left open.
    EXPECT_EQ(errorLine(std::string("\0\0", 2)).substr(0, 14), "bad.movie:1:1:");
}

TEST(Parser, WorkedExampleOfTheFormatDocParses) {
    const std::string doc = readFile(TADPOLE_TEST_DATA "/../../docs/content-format.md");
    // [\s\S] stands in for the dot, which does not match line breaks in this regex grammar, and
    // the lazy *? stops at the first closing fence. The heading, one blank line and the json fence
    // must follow one another exactly. The captured group keeps the line break before the closing
    // fence, so the fixture must end in a newline too.
    const std::regex block("## Worked example\\n\\n```json\\n([\\s\\S]*?)```");
    // The match holds iterators into `doc`, so `doc` must stay alive and unchanged while m is
    // read.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(doc, m, block));
    // The fixture is the doc's example, byte for byte, so the two cannot drift.
    EXPECT_EQ(m[1].str(), readFile(TADPOLE_TEST_DATA "/content/example.movie"));

    const rt::MovieData movie = parsed(m[1].str());
    EXPECT_EQ(movie.className, "game1");
    // Compared as JSON values, so spacing in the document does not matter.
    EXPECT_EQ(movie.params["answer"], nlohmann::json::parse("[1, 0]"));
    EXPECT_EQ(movie.sounds.at("pop"), "Sounds/pop.mp3");
    EXPECT_FALSE(movie.stage.present);
    EXPECT_EQ(movie.art.at("ball").offset, (rt::Point{-40, -40}));
    EXPECT_NE(movie.art.at("ballOn").inlineSvg.find("#08f"), std::string::npos);

    const rt::SymbolData* ball = movie.symbol("Ball");
    // Stops the test here on a null pointer, since the checks below dereference `ball`.
    ASSERT_NE(ball, nullptr);
    // Compares addresses: lookup by class and lookup by symbol name must reach the same stored
    // object, and an unknown class gives null.
    EXPECT_EQ(movie.symbolOfClass("Ball"), ball);
    EXPECT_EQ(movie.symbolOfClass("Nope"), nullptr);
    EXPECT_EQ(ball->timeline.totalFrames, 2);
    EXPECT_EQ(ball->timeline.labels,
              (std::vector<std::pair<std::string, int>>{{"off", 1}, {"on", 2}}));
    // Actions are stored under their frame number, so at(1) is frame 1, not the second entry. The
    // size is asserted before indexing.
    ASSERT_EQ(ball->timeline.actions.at(1).size(), 1u);
    EXPECT_EQ(ball->timeline.actions.at(1)[0].kind, rt::Action::Kind::Stop);
    ASSERT_EQ(ball->timeline.placements.size(), 2u);
    // `ref` holds the name of the thing placed, and `kind` says which table that name belongs to,
    // here the art.
    EXPECT_EQ(ball->timeline.placements[1].ref, "ballOn");
    EXPECT_EQ(ball->timeline.placements[1].kind, rt::Placement::Kind::Art);

    const auto& root = movie.root;
    EXPECT_EQ(root.totalFrames, 10);
    EXPECT_EQ(root.actions.at(1)[0].kind, rt::Action::Kind::PlaySound);
    EXPECT_EQ(root.actions.at(1)[0].text, "pop");
    ASSERT_EQ(root.placements.size(), 3u);
    const auto& btn1 = root.placements[1];
    EXPECT_EQ(btn1.name, "btn1");
    ASSERT_EQ(btn1.keys.size(), 1u);
    EXPECT_TRUE(btn1.keys[0].tween);
    EXPECT_EQ(btn1.keys[0].transform.x, 400);
    EXPECT_EQ(btn1.keys[0].transform.y, 100);  // carried from the placement
    EXPECT_EQ(btn1.keys[0].transform.rotation, 90);
    const auto& txt = root.placements[2];
    EXPECT_EQ(txt.kind, rt::Placement::Kind::Text);
    EXPECT_EQ(txt.from, 1);
    EXPECT_EQ(txt.to, 1);  // `to` defaults to `from`
    EXPECT_EQ(txt.text.text, "Hello");
    EXPECT_EQ(txt.text.size, 32);
    EXPECT_EQ(txt.text.font, "DejaVu Sans");
    EXPECT_EQ(txt.text.align, "left");
}

TEST(Parser, OrdersPlacementsLabelsAndKeys) {
    // The input is deliberately out of order: placements, labels and keys are all written in
    // another order than the one expected back. It also writes the format as 1.0 and a key frame
    // as 2.0, so whole numbers with a decimal point must pass as integers, while the table above
    // refuses a depth of 1.5.
    const rt::MovieData movie = parsed(R"({"format": 1.0,
        "stage": {"width": 800, "height": 600, "fps": 30, "background": "#102030"},
        "timeline": {"frames": 9,
          "labels": {"z": 1, "b": 7, "a": 3},
          "placements": [
            {"depth": 2, "from": 5, "to": 9, "text": {"text": "late"}},
            {"depth": 0, "text": {"text": "bottom"}, "tint": 255,
             "glow": {"color": "#00FF00", "quality": 3}},
            {"depth": 2, "from": 1, "to": 4, "text": {"text": "early"}, "x": 1, "y": 2,
             "keys": [{"frame": 4, "y": 9, "visible": false}, {"frame": 2.0, "tween": true, "x": 5}]}
          ]}})");
    EXPECT_TRUE(movie.stage.present);
    EXPECT_EQ(movie.stage.background, 0x102030u);
    EXPECT_EQ(movie.stage.fps, 30);
    const auto& tl = movie.root;
    // Labels come back by frame, 1, 3, 7. That differs both from the written order z, b, a and
    // from the alphabetical order a, b, z, so neither could pass by chance.
    EXPECT_EQ(tl.labels, (std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", 3}, {"b", 7}}));
    ASSERT_EQ(tl.placements.size(), 3u);
    // Placements are ordered by depth, then by first frame: "bottom" at depth 0, then at depth 2
    // "early" (frames 1 to 4) before "late" (5 to 9). The last two may share a depth because their
    // spans do not meet.
    EXPECT_EQ(tl.placements[0].text.text, "bottom");
    // The tint was written as the integer 255 and the glow colour as "#00FF00"; both forms end up
    // as the same kind of 0xRRGGBB number.
    EXPECT_EQ(tl.placements[0].tint, 0x0000FFu);
    ASSERT_TRUE(tl.placements[0].glow.has_value());
    EXPECT_EQ(tl.placements[0].glow->color, 0x00FF00u);
    EXPECT_EQ(tl.placements[0].glow->quality, 3);
    // Compared with a default Glow rather than a literal, so the check holds if that default
    // changes: a field the movie leaves out keeps it.
    EXPECT_EQ(tl.placements[0].glow->blurX, rt::Glow{}.blurX);
    EXPECT_EQ(tl.placements[1].text.text, "early");
    EXPECT_EQ(tl.placements[2].text.text, "late");
    // Keys sorted by frame, each carrying what the one before set.
    const auto& keys = tl.placements[1].keys;
    ASSERT_EQ(keys.size(), 2u);
    // The placement starts at x 1, y 2. The key at frame 2 sets x to 5, giving (5, 2); the key at
    // frame 4 sets y to 9, giving (5, 9) and hidden. Sorting has to come before carrying: in
    // written order the frame 4 key would come first and keep x at 1.
    EXPECT_EQ(keys[0].frame, 2);
    EXPECT_EQ(keys[0].transform.x, 5);
    EXPECT_EQ(keys[0].transform.y, 2);
    EXPECT_TRUE(keys[0].transform.visible);
    EXPECT_EQ(keys[1].frame, 4);
    EXPECT_EQ(keys[1].transform.x, 5);
    EXPECT_EQ(keys[1].transform.y, 9);
    EXPECT_FALSE(keys[1].transform.visible);
    // Unlike the transform, `tween` is not carried over: the key at frame 2 sets it, and the one
    // at frame 4 falls back to false.
    EXPECT_FALSE(keys[1].tween);
}

TEST(Parser, ActionsKeepTheirOrderAndTargets) {
    // Frame 3 is written before frame 1, and frame 1 mixes bare-word actions with object ones, so
    // the list must keep its written order across both forms. The sound path climbs with ".." yet
    // counts as relative and is accepted; the table above has the refused absolute path.
    const rt::MovieData movie = parsed(R"({"format": 1, "sounds": {"s": "../Shared/s.mp3"},
        "timeline": {"frames": 3, "labels": {"loop": 2},
          "actions": {"3": [{"gotoAndPlay": "loop"}],
                      "1": ["stopAllSounds", {"sound": "s"}, {"trace": "hi"}, {"gotoAndStop": 3}, "play"]}}})");
    const auto& a = movie.root.actions;
    ASSERT_EQ(a.at(1).size(), 5u);
    EXPECT_EQ(a.at(1)[0].kind, rt::Action::Kind::StopAllSounds);
    EXPECT_EQ(a.at(1)[2].kind, rt::Action::Kind::Trace);
    EXPECT_EQ(a.at(1)[2].text, "hi");
    EXPECT_EQ(a.at(1)[3].kind, rt::Action::Kind::GotoAndStop);
    // A goto with a number stores it in `frame`.
    EXPECT_EQ(a.at(1)[3].frame, 3);
    EXPECT_EQ(a.at(1)[4].kind, rt::Action::Kind::Play);
    EXPECT_EQ(a.at(3)[0].kind, rt::Action::Kind::GotoAndPlay);
    // A goto by label keeps the name in `text` and leaves `frame` at 0, although "loop" is on
    // frame 2. Frames count from 1, so 0 cannot be confused with a real target.
    EXPECT_EQ(a.at(3)[0].frame, 0);
    EXPECT_EQ(a.at(3)[0].text, "loop");
}

// A cycle needs a symbol that reaches itself along one path. D is reached by several paths,
// through B, through C and straight from the root, so a check that merely marked symbols as seen
// would wrongly refuse this movie.
TEST(Parser, SymbolSharedByManyIsNotACycle) {
    // A diamond: A places B and C, both place D.
    const rt::MovieData movie = parsed(R"({"format": 1, "symbols": {
        "A": {"timeline": {"placements": [{"depth": 0, "symbol": "B"}, {"depth": 1, "symbol": "C"}]}},
        "B": {"timeline": {"placements": [{"depth": 0, "symbol": "D"}]}},
        "C": {"timeline": {"placements": [{"depth": 0, "symbol": "D"}]}},
        "D": {"class": "wrong"}},
        "timeline": {"placements": [{"depth": 0, "symbol": "A"}, {"depth": 1, "symbol": "D"}]}})");
    EXPECT_EQ(movie.symbols.size(), 4u);
    // The class name differs from the symbol name here, which shows that symbolOfClass goes by
    // "class" and not by the key in "symbols".
    EXPECT_EQ(movie.symbolOfClass("wrong"), movie.symbol("D"));
    // D has no "timeline" at all. That is allowed for a symbol, which then gets one frame, whereas
    // the movie itself must have a timeline.
    EXPECT_EQ(movie.symbol("D")->timeline.totalFrames, 1);
}

}  // namespace
