/*
 * Builds a markdown table with one line per activity, filled from the practice and variant tables.
 * For each activity, `line` has `factsOf` look up the first row's mechanics and elements,
 * `elementsText` shorten the element list and `rowsText` name all the rows. The search word is
 * matched against the finished line, so it can hit any column, including the picture path.
 */
#include "Codes/RowsTable.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "Codes/games/Variants.h"
#include "Codes/lessons/Activities.h"
#include "Codes/practice/PracticeRows.h"

namespace tadpole {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// non-ASCII bytes can be where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ticked(const std::string& s) { return "`" + s + "`"; }

// "btn0", "btn1" ... "btn9" -> "`btn0` … `btn9`"; runs of one prefix and the
// same frames are shortened, anything else listed; one the screen can do
// without says so.
std::string elementsText(const std::vector<ElementNeed>& needs) {
    // The prefix must end in a non-digit, so group 2 takes all the trailing digits: "btn12" splits
    // into "btn" and 12. A name of digits alone does not match and is listed by itself.
    static const std::regex numbered(R"re(^(.*\D)(\d+)$)re");
    std::string out;
    // The first part present opens the bracket and later ones follow a comma, giving for example "
    // (3 frames each, optional)"; with no parts the result stays empty.
    auto extra = [](const ElementNeed& n, bool each) {
        std::string e;
        if (n.frames > 1) e += " (" + std::to_string(n.frames) + " frames";
        if (n.frames > 1 && each) e += " each";
        if (!n.label.empty()) e += (e.empty() ? " (" : ", ") + std::string("label ") + n.label;
        if (n.optional) e += e.empty() ? " (optional" : ", optional";
        return e.empty() ? e : e + ")";
    };
    // `j` ends one past the run that starts at `i`, and the next round begins there. It starts at
    // `i + 1`, so the loop always moves on.
    for (std::size_t i = 0; i < needs.size();) {
        std::smatch first;
        std::size_t j = i + 1;
        if (std::regex_match(needs[i].name, first, numbered)) {
            int next = std::stoi(first[2]) + 1;
            for (; j < needs.size(); ++j, ++next) {
                std::smatch m;
                if (!std::regex_match(needs[j].name, m, numbered) || m[1] != first[1] ||
                    std::stoi(m[2]) != next || needs[j].frames != needs[i].frames ||
                    needs[j].label != needs[i].label || needs[j].optional != needs[i].optional)
                    break;
            }
        }
        out += out.empty() ? "" : ", ";
        const std::size_t last = j - 1;
        // A run of two is written with a comma, since the ellipsis would hide nothing; three or
        // more show just the first and last.
        if (last == i)
            out += ticked(needs[i].name);
        else
            out +=
                ticked(needs[i].name) + (last == i + 1 ? ", " : " … ") + ticked(needs[last].name);
        // The first element's extras can speak for the whole run because the loop above breaks on
        // any difference in frames, label or optional.
        out += extra(needs[i], last > i);
        i = j;
    }
    return out.empty() ? "none" : out;
}

// What the first row runs and needs.
struct RowFacts {
    std::string mechanics;
    std::vector<ElementNeed> elements;
};

RowFacts factsOf(const RowAddress& row) {
    RowFacts facts;
    const std::vector<MechanicUse>* mechanics = nullptr;
    bool own = false;
    // Practice rows are found by set alone. Any other kind is read as a game number after its
    // first four characters, so "game3" gives 3; std::stoi throws if no number follows.
    if (row.kind == "baobao") {
        if (const PracticeRow* p = PracticeTable::find(row.set)) {
            mechanics = &p->mechanics;
            facts.elements = p->elements().list();
            own = static_cast<bool>(p->screen);
        }
    } else if (const GameVariant* v = VariantTable::find(row.set, std::stoi(row.kind.substr(4)))) {
        mechanics = &v->mechanics;
        facts.elements = v->elements().list();
        own = static_cast<bool>(v->screen);
    }
    std::string names;
    if (mechanics)
        for (const auto& m : *mechanics) names += (names.empty() ? "" : " + ") + ticked(m.name);
    // A row can have mechanics, its own screen, both or neither; "none" is left for neither, which
    // is also what a row found in no table gives.
    if (own) names += names.empty() ? "a screen of its own" : ", on a screen of its own";
    facts.mechanics = names.empty() ? "none" : names;
    return facts;
}

std::string rowsText(const std::vector<RowAddress>& rows) {
    std::string out;
    for (const auto& r : rows)
        out += (out.empty() ? "" : ", ") + std::to_string(r.set) + " " + ticked(r.kind);
    return out;
}

std::string line(const Activity& a) {
    // front() requires every activity to have at least one row.
    const RowFacts facts = factsOf(a.rows.front());
    return "| " + ticked(a.name) + " | " + a.does + " | " + facts.mechanics + " | " +
           rowsText(a.rows) + " | " + elementsText(facts.elements) + " | " +
           (a.example == "{}" ? std::string("none") : ticked(a.example)) + " | ![" + a.name +
           "](screens/" + a.picture + ") |";
}

}  // namespace

std::vector<std::string> rowsTable(const std::string& word) {
    std::vector<std::string> out = {
        "| Name | What the child does | Mechanics | Rows (set and screen; the first is played) | "
        "Elements of the first row | `params` of the first row | Picture |",
        "|---|---|---|---|---|---|---|"};
    const std::string wanted = lower(word);
    for (const auto& a : Activities::all()) {
        const std::string l = line(a);
        // Both sides are lowercased for the comparison, but the line is returned in its original
        // case. An empty word keeps every line.
        if (wanted.empty() || lower(l).find(wanted) != std::string::npos) out.push_back(l);
    }
    return out;
}

}  // namespace tadpole
