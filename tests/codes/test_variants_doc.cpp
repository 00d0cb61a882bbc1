// docs/variants.md against the code: its tables of options and rows may list
// each entry once only, and only what the code has, with the fields it has.
// Options are read from the family headers (their structs are the fields a row
// can write); rows from the tables the code plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Codes/creations/StickerScene.h"
#include "Codes/explorations/HotSpotRows.h"
#include "Codes/games/Variants.h"
#include "Codes/practice/PracticeRows.h"
#include "Codes/stories/StoryRows.h"

namespace codestest {
namespace {

namespace fs = std::filesystem;

// Two levels up from the test data folder, which lies in tests/. The path must have no trailing
// slash, since parent_path would spend one of the two steps on it.
const fs::path kTop = fs::path(TADPOLE_TEST_DATA).parent_path().parent_path();
const fs::path kGames = kTop / "src/Codes/games";

std::string trim(const std::string& s) {
    // A blank cell is answered before substr is reached, because substr with npos as its start
    // would throw.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The names written in backticks, in order.
std::vector<std::string> ticked(const std::string& text) {
    std::vector<std::string> out;
    // The group leaves the backticks out: "`a1`, then `b2`" gives a1 and b2, and words outside
    // backticks are dropped.
    static const std::regex tick("`([^`]*)`");
    for (std::sregex_iterator i(text.begin(), text.end(), tick), end; i != end; ++i)
        out.push_back((*i)[1]);
    return out;
}

// Splits at `separator` outside parentheses.
std::vector<std::string> splitTop(const std::string& text, char separator) {
    // Starting with one empty part keeps back() valid from the first character on. An empty text
    // therefore gives one empty part, not none.
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : text) {
        // "`x` (1, 2), `y`" splits at commas into "`x` (1, 2)" and "`y`", because the comma inside
        // the parentheses is met at depth 1.
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == separator && depth == 0)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    for (auto& p : parts) p = trim(p);
    return parts;
}

// "1", "16, 17" -> the lesson sets of a row.
std::vector<int> sets(const std::string& cell) {
    std::vector<int> out;
    // Each set has to be written out: stoi reads only the leading digits, so "4-6" would count as
    // set 4. A part with no number throws and fails the test.
    for (const auto& part : splitTop(cell, ',')) out.push_back(std::stoi(part));
    return out;
}

// The line number counts from 1, so that a failure can point to the row in the document.
struct DocRow {
    int line;
    std::vector<std::string> cells;
};

// The body of the table in docs/variants.md whose header starts with these cells.
std::vector<DocRow> table(const std::vector<std::string>& header) {
    std::ifstream in(kTop / "docs/variants.md");
    std::vector<DocRow> rows;
    bool inside = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Until the header is found, lines outside tables are skipped; after it, the first line
        // that does not start with a pipe ends the table.
        if (line.rfind('|', 0) != 0) {
            if (inside) break;
            continue;
        }
        std::vector<std::string> cells;
        // The outer pipes are cut off first, so "| 1 | `x` |" gives the two cells "1" and "`x`"
        // without an empty one before them.
        std::istringstream parts(line.substr(1, line.size() - 2));
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(trim(cell));
        if (!inside) {
            // Only the leading header cells are compared, so a table may have more columns than
            // the caller names. A caller must name enough of them to tell apart the tables that
            // begin with "Set".
            inside = cells.size() >= header.size() &&
                     std::equal(header.begin(), header.end(), cells.begin());
            continue;
        }
        // The dashes under the header are the one line of the body that is not a row.
        if (cells[0].rfind("---", 0) != 0) rows.push_back({number, cells});
    }
    // A document that cannot be opened ends up here too, as its first getline fails and leaves no
    // rows.
    EXPECT_FALSE(rows.empty()) << "docs/variants.md has no table headed " << header[0] << " | "
                               << header[1];
    return rows;
}

std::string where(const DocRow& r) { return "docs/variants.md:" + std::to_string(r.line); }

// An options struct as its family header writes it.
struct Options {
    std::string file;
    std::vector<std::string> fields;
    std::map<std::string, std::string> defaults;  // plain literals only: "btn", 1, true
};

// Every struct a `use(const X&)` takes, from the family headers.
std::map<std::string, Options> optionsInHeaders() {
    // The headers are matched line by line, not parsed: a struct opens and closes on lines of its
    // own, and a field with its default fits on one line. For "    int step = 3;" the member
    // pattern yields step and 3; the literal pattern strips the quotes from a string.
    static const std::regex open(R"re(^struct (\w+) \{$)re"), empty(R"re(^struct (\w+) \{\};$)re"),
        derived(R"re(^struct (\w+) : (\w+) \{\};$)re"),
        member(R"re(^\s+.+?\s(\w+)(?: = (.+))?;$)re"),
        usage(R"re(^MechanicUse use\(const (\w+)&)re"),
        literal(R"re(^"(.*)"$|^(-?(?:0x[0-9A-Fa-f]+|\d+)|true|false)$)re");
    // All structs are gathered first and filtered by use at the end, because a struct is read
    // before the use that takes it, and some may have no use.
    std::map<std::string, Options> all;
    std::set<std::string> used;
    for (const auto& entry : fs::directory_iterator(kGames)) {
        const std::string file = entry.path().filename().string();
        // "Adapters.h" has ten characters; the size test keeps the subtraction from wrapping on
        // shorter names.
        if (file.size() < 10 || file.substr(file.size() - 10) != "Adapters.h") continue;
        std::ifstream in(entry.path());
        std::string line, open_struct;
        std::smatch m;
        while (std::getline(in, line)) {
            // Comments and the blanks before them go first, since the patterns below must match up
            // to the semicolon or brace that ends the line.
            line = line.substr(0, line.find("//"));
            while (!line.empty() && line.back() == ' ') line.pop_back();
            if (std::regex_search(line, m, usage)) used.insert(m[1].str());
            if (std::regex_match(line, m, empty)) {
                all[m[1].str()] = {file, {}, {}};
            } else if (std::regex_match(line, m, derived)) {
                // A derived struct takes over its base's fields, defaults and file name. The base
                // must already have been read, or at() throws; as directory order is unspecified,
                // it belongs earlier in the same header.
                all[m[1].str()] = all.at(m[2].str());
            } else if (std::regex_match(line, m, open)) {
                open_struct = m[1].str();
                all[open_struct] = {file, {}, {}};
            } else if (!open_struct.empty() && line == "};") {
                open_struct.clear();
            } else if (!open_struct.empty() && std::regex_match(line, m, member)) {
                Options& o = all[open_struct];
                const std::string field = m[1].str(), value = m[2].str();
                o.fields.push_back(field);
                std::smatch lit;
                // A field without a default, or with an expression as its default, is still listed
                // as a field but gets no entry in defaults.
                if (std::regex_match(value, lit, literal))
                    o.defaults[field] = lit[1].matched ? lit[1].str() : lit[2].str();
            }
        }
    }
    std::map<std::string, Options> options;
    for (const auto& name : used) options[name] = all.at(name);
    return options;
}

// The check runs both ways: each name in the document must exist in the headers, and at the end
// each struct of the headers must have been listed.
TEST(VariantsDoc, ListsEveryOptionsStructOnceWithTheFieldsAndDefaultsItHas) {
    const auto options = optionsInHeaders();
    ASSERT_GT(options.size(), 15u) << "the family headers were not read";
    std::set<std::string> listed;
    for (const auto& row : table({"Options", "In", "Mechanic", "Fields (defaults)"})) {
        SCOPED_TRACE(where(row));
        // One row may name several structs; each is then held to the same file and the same
        // fields.
        for (const auto& name : ticked(row.cells[0])) {
            EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
            const auto it = options.find(name);
            if (it == options.end()) {
                ADD_FAILURE() << name << " is no options struct of the family headers";
                continue;
            }
            const Options& o = it->second;
            EXPECT_EQ(ticked(row.cells[1]), std::vector<std::string>{o.file}) << name;
            std::set<std::string> named;
            for (const auto& item : splitTop(row.cells[3], ',')) {
                const auto names = ticked(item);
                // The borrowed fields count as named without being looked up in this struct. An
                // unknown name stops the test here, before at() can throw.
                if (item.rfind("as `", 0) == 0) {  // as `PrintJump`: all of its fields
                    ASSERT_TRUE(options.count(names[0])) << item;
                    for (const auto& f : options.at(names[0]).fields) named.insert(f);
                    continue;
                }
                if (item.rfind('`', 0) != 0) continue;  // "none (...)"
                const std::string field = names[0];
                named.insert(field);
                EXPECT_NE(std::find(o.fields.begin(), o.fields.end(), field), o.fields.end())
                    << name << " has no field " << field;
                // A default written as `text` or a plain number or truth value.
                static const std::regex given(
                    R"re(^`\w+` \((?:`([^`]*)`|(-?(?:0x[0-9A-Fa-f]+|\d+)|true|false))\)$)re");
                std::smatch d;
                // "`step` (3)" is compared with the header's default, while an item whose
                // parentheses hold other words is checked for its field name only. "(none)" stands
                // in when the header has no plain default, so the mismatch is reported instead of
                // thrown.
                if (std::regex_match(item, d, given)) {
                    const std::string value = d[1].matched ? d[1].str() : d[2].str();
                    EXPECT_EQ(o.defaults.count(field) ? o.defaults.at(field) : "(none)", value)
                        << name << "::" << field << "'s default";
                }
            }
            for (const auto& f : o.fields)
                EXPECT_TRUE(named.count(f)) << name << "'s field " << f << " is not listed";
        }
        // The mechanics built, before any "judged by": classes of the framework.
        for (const auto& mechanic : ticked(row.cells[2].substr(0, row.cells[2].find(" judged by"))))
            EXPECT_TRUE(fs::exists(kTop / "src/framework/Games" / (mechanic + ".h"))) << mechanic;
    }
    for (const auto& [name, o] : options)
        EXPECT_TRUE(listed.count(name)) << name << " is not listed";
}

// Keeps order and repeats, so comparing the result with a cell also checks the sequence of the
// mechanics.
std::vector<std::string> namesOf(const std::vector<tadpole::MechanicUse>& mechanics) {
    std::vector<std::string> names;
    for (const auto& m : mechanics) names.push_back(m.name);
    return names;
}

TEST(VariantsDoc, GameRowsAreTheTableRowsEachOnceWithTheirMechanics) {
    std::set<std::pair<int, int>> listed;
    for (const auto& row : table({"Set", "Screen", "Mechanics, in order"})) {
        SCOPED_TRACE(where(row));
        const int set = std::stoi(row.cells[0]);
        // The first four characters, "game", are cut off and the rest is read as the kind.
        const int kind = std::stoi(ticked(row.cells[1]).at(0).substr(4));  // `game3`
        EXPECT_TRUE(listed.insert({set, kind}).second) << "set " << set << " game" << kind;
        const auto* variant = tadpole::VariantTable::find(set, kind);
        // A borrowing screen still counts as listed, but the table must hold no variant for it.
        if (row.cells[2].rfind("borrowed", 0) == 0) {
            EXPECT_EQ(variant, nullptr) << "a borrowing screen has no row of its own";
        } else if (variant) {
            EXPECT_EQ(ticked(row.cells[2]), namesOf(variant->mechanics));
        } else {
            ADD_FAILURE() << "set " << set << " game" << kind << " has no row in Variants.cpp";
        }
    }
    for (const auto& v : tadpole::VariantTable::rows())
        EXPECT_TRUE(listed.count({v.set, v.kind})) << "set " << v.set << " game" << v.kind;
}

TEST(VariantsDoc, PracticeRowsAreTheTableRowsEachOnce) {
    std::set<int> listed;
    for (const auto& row : table({"Set", "Task", "Elements"})) {
        SCOPED_TRACE(where(row));
        for (int set : sets(row.cells[0])) {
            EXPECT_TRUE(listed.insert(set).second) << "set " << set;
            const auto* practice = tadpole::PracticeTable::find(set);
            if (!practice) {
                ADD_FAILURE() << "set " << set << " has no practice row";
            } else if (!practice->mechanics.empty()) {
                // A practice built from mechanics is compared by their names. One without any must
                // name a screen instead, whose header has to exist in the practice folder.
                EXPECT_EQ(ticked(row.cells[1]), namesOf(practice->mechanics));
            } else {
                const std::string screen = ticked(row.cells[1]).at(0);
                EXPECT_TRUE(fs::exists(kTop / "src/Codes/practice" / (screen + ".h"))) << screen;
            }
        }
    }
    for (const auto& r : tadpole::PracticeTable::rows())
        EXPECT_TRUE(listed.count(r.set)) << "practice of set " << r.set;
}

TEST(VariantsDoc, StoryRowsAreTheTableRowsEachOnceWithTheirFamily) {
    using enum tadpole::StoryFamily;
    // A family added to the enum needs an entry here, or at() throws for the first story that uses
    // it.
    const std::map<tadpole::StoryFamily, std::string> classOf = {
        {Plain, "StoryScreen"},
        {DraggablePieces, "DraggablePiecesStory"},
        {RevealOnClick, "RevealOnClickStory"},
        {StartAnimation, "StartAnimationStory"}};
    std::set<int> listed;
    for (const auto& row : table({"Set", "Family (class)"})) {
        SCOPED_TRACE(where(row));
        for (int set : sets(row.cells[0])) {
            EXPECT_TRUE(listed.insert(set).second) << "set " << set;
            const auto* story = tadpole::StoryRows::find(set);
            if (!story)
                ADD_FAILURE() << "set " << set << " has no story row";
            else
                EXPECT_EQ(ticked(row.cells[1]).at(0), classOf.at(story->family)) << "set " << set;
        }
    }
    for (const auto& r : tadpole::StoryRows::rows())
        EXPECT_TRUE(listed.count(r.set)) << "story of set " << r.set;
}

// "`a1` … `a3`, `b1`" -> a1, a2, a3, b1.
std::vector<std::string> expanded(const std::string& cell) {
    std::vector<std::string> out;
    for (const auto& part : splitTop(cell, ',')) {
        const auto names = ticked(part);
        // "`a1` … `a3`" is counted out only when both names share the text before their number.
        // Otherwise the names are taken as written, so nothing between them is made up.
        if (names.size() == 2 && part.find("…") != std::string::npos) {
            static const std::regex numbered(R"re(^(\D+)(\d+)$)re");
            std::smatch a, b;
            const std::string first = names[0], last = names[1];
            if (std::regex_match(first, a, numbered) && std::regex_match(last, b, numbered) &&
                a[1] == b[1]) {
                for (int i = std::stoi(a[2]); i <= std::stoi(b[2]); ++i)
                    out.push_back(a[1].str() + std::to_string(i));
                continue;
            }
        }
        out.insert(out.end(), names.begin(), names.end());
    }
    return out;
}

TEST(VariantsDoc, HotSpotRowsAreTheTableRowsEachOnceWithTheirTriggers) {
    std::set<int> listed;
    for (const auto& row : table({"Set", "Triggers", "Sound"})) {
        SCOPED_TRACE(where(row));
        const int set = std::stoi(row.cells[0]);
        EXPECT_TRUE(listed.insert(set).second) << "set " << set;
        const auto* spots = tadpole::HotSpotRows::find(set);
        if (!spots) {
            ADD_FAILURE() << "set " << set << " has no hot-spot row";
            continue;
        }
        std::vector<std::string> triggers;
        for (const auto& s : spots->spots) triggers.push_back(s.element);
        // The order counts as well: the cell must list the triggers in the sequence the row holds
        // them.
        EXPECT_EQ(expanded(row.cells[1]), triggers);
        EXPECT_EQ(row.cells.back(), spots->holdsFirstFrame ? "yes" : "no") << "holds frame 1";
    }
    for (const auto& r : tadpole::HotSpotRows::rows())
        EXPECT_TRUE(listed.count(r.set)) << "exploration of set " << r.set;
}

// "−1" as the doc writes it.
double number(std::string text) {
    // The document's minus sign is a multi-byte character that stod does not read, so its whole
    // byte length is replaced by a plain hyphen.
    if (text.rfind("−", 0) == 0) text = "-" + text.substr(std::string("−").size());
    return std::stod(text);
}

// "2 each", "6, 8, then 1" or a list, for `sources` sources.
std::vector<int> limits(const std::string& cell, std::size_t sources) {
    static const std::regex each(R"re(^(\d+) each$)re");
    std::smatch m;
    if (std::regex_match(cell, m, each)) return std::vector<int>(sources, std::stoi(m[1]));
    std::vector<int> out;
    for (const auto& part : splitTop(cell, ',')) {
        if (part == "then 1") {
            // With four sources, "6, 8, then 1" becomes 6, 8, 1, 1. A plain list is not filled up,
            // so one that is too short shows as a mismatch.
            out.resize(sources, 1);
            break;
        }
        out.push_back(std::stoi(part));
    }
    return out;
}

TEST(VariantsDoc, StickerConfigsAreTheTableRowsEachOnceAsConfigured) {
    std::set<int> listed;
    for (const auto& row : table({"Set", "Sources", "Limits", "Scales"})) {
        SCOPED_TRACE(where(row));
        const int set = std::stoi(row.cells[0]);
        EXPECT_TRUE(listed.insert(set).second) << "set " << set;
        const tadpole::StickerConfig* config = nullptr;
        for (const auto& c : tadpole::StickerScene::configs())
            if (c.set == set) config = &c;
        if (!config) {
            ADD_FAILURE() << "set " << set << " has no sticker configuration";
            continue;
        }
        const auto sources = static_cast<std::size_t>(std::stoi(row.cells[1]));
        EXPECT_EQ(sources, config->limits.size());
        EXPECT_EQ(limits(row.cells[2], sources), config->limits);
        std::vector<double> scales;
        for (const auto& s : splitTop(row.cells[3], ',')) scales.push_back(number(s));
        EXPECT_EQ(scales, config->scales);
        // The header check covers the first four columns only; this one and the next are found by
        // position, so moving them in the document means changing the indexes here.
        EXPECT_EQ(number(row.cells[4]), config->rotateStep);
        EXPECT_EQ(row.cells[5], config->raiseOnPress ? "yes" : "no");
    }
    // Catches a configuration that the document leaves out, which the loop over its rows cannot
    // notice.
    for (const auto& c : tadpole::StickerScene::configs())
        EXPECT_TRUE(listed.count(c.set)) << "sticker scene of set " << c.set;
}

}  // namespace
}  // namespace codestest
