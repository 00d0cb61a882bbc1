/*
 * Connects a game movie to the row that describes it and starts that row's mechanics. bindGame
 * needs no screen: it picks the row, either the set's own or one borrowed through the params, and
 * prepares a maker per mechanic from the answer keys. startMechanics later takes the makers and
 * the key problem, checks the placed elements and creates the tasks. Problems travel as text in
 * the binding, so they can be reported together once a screen exists.
 */
#include "Codes/games/GameBinding.h"

#include "framework/FoundElements.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

namespace {

// The row named by params.borrow, or null with the problem said.
const GameVariant* borrowedRow(const nlohmann::json& borrow, std::string& problem) {
    const std::string where = KeyReader::pointer(kBorrowField);
    const std::string form =
        " must be {\"set\": 1..20, \"kind\": \"game1\"..\"game7\"} or the name of a game row";
    // The order matters: a field is looked at only after it is known to exist in an object.
    if (!borrow.is_object() || !borrow.contains("set") || !borrow["set"].is_number_integer() ||
        !borrow.contains("kind") || !borrow["kind"].is_string()) {
        problem = where + form;
        return nullptr;
    }
    const long long set = borrow["set"].get<long long>();
    const std::string kind = borrow["kind"].get<std::string>();
    int k = 0;
    // k stays 0 for anything but game1 to game7.
    for (int i = 1; i <= 7; ++i)
        if (kind == "game" + std::to_string(i)) k = i;
    // A kind the lesson index knows but that is no game gets its own message, so the reader is not
    // told the form is wrong.
    if (k == 0 && set >= 1 && set <= 20 && LessonIndex::kind(kind)) {
        problem = where + " names lesson set " + std::to_string(set) + "'s " + kind +
                  ", which is no game row";
        return nullptr;
    }
    if (set < 1 || set > 20 || k == 0) {
        problem = where + form;
        return nullptr;
    }
    const GameVariant* row = VariantTable::find(static_cast<int>(set), k);
    if (!row)
        problem = where + " names lesson set " + std::to_string(set) + " " + kind +
                  ", which has no variant";
    return row;
}

}  // namespace

StandardButtons gameButtons(const GameBinding& b) {
    // A borrowed row brings its own set's buttons only if the kinds agree. Set 5's game2 borrowing
    // set 9's game2 takes set 9's buttons; borrowing set 9's game3, it keeps those of set 5.
    const bool sameKind = b.variant && b.variant->kind == b.kind;
    return LessonIndex::buttons(sameKind ? b.variant->set : b.set, gameMovie(b.kind));
}

GameBinding bindGame(int set, int kind, const nlohmann::json& params, std::string movieFile) {
    GameBinding b;
    b.kind = kind;
    b.set = set;
    b.movieFile = std::move(movieFile);
    if (set == 0) return b;  // already reported once for the lesson folder
    if (params.is_object() && params.contains(kBorrowField)) {
        // Brings the borrow field to the set-and-kind form first; the row is looked up only if
        // that raised no problem.
        const auto borrow = bySetAndKind(params[kBorrowField], b.problem);
        if (b.problem.empty()) b.variant = borrowedRow(borrow, b.problem);
    } else if (!(b.variant = VariantTable::find(set, kind)))
        b.problem = "lesson set " + std::to_string(set) + " has no game" + std::to_string(kind) +
                    " variant";
    if (!b.variant) return b;
    b.makers = prepareMechanics(b.variant->mechanics, params, b.problem);
    return b;
}

std::vector<MechanicUse::Maker> prepareMechanics(const std::vector<MechanicUse>& mechanics,
                                                 const nlohmann::json& params,
                                                 std::string& problem) {
    std::vector<MechanicUse::Maker> makers;
    KeyReader keys(params);
    for (const auto& m : mechanics) {
        makers.push_back(m.prepare(keys));
        // The first bad key ends the loop, and the makers already gathered are cleared below:
        // callers get one for each mechanic or none.
        if (!keys.ok()) break;
    }
    // Replaces the caller's text, so an earlier problem must be dealt with before this call.
    problem = keys.problem();
    if (!keys.ok()) makers.clear();
    return makers;
}

std::vector<std::string> paramsAsked(const std::vector<MechanicUse>& mechanics,
                                     const nlohmann::json& params) {
    KeyReader keys(params);
    // Run only for the reads it causes; the makers are thrown away. It goes on after a failure, so
    // later mechanics are asked too, though one that gives up on a bad key may leave its further
    // fields unasked.
    for (const auto& m : mechanics) m.prepare(keys);
    return keys.fieldsAsked();
}

ElementNeeds elementsOf(const std::vector<MechanicUse>& mechanics) {
    ElementNeeds all;
    for (const auto& m : mechanics) all.add(m.elements);
    return all;
}

std::string namesOf(const std::vector<MechanicUse>& mechanics) {
    std::string names;
    for (const auto& m : mechanics) names += (names.empty() ? "" : " + ") + m.name;
    return names;
}

std::vector<std::unique_ptr<GameTask>> startMechanics(
    rt::Clip& screen, const std::vector<MechanicUse>& mechanics,
    const std::vector<MechanicUse::Maker>& makers, const std::string& keyProblem,
    const std::function<void(const std::string&)>& report) {
    std::vector<std::unique_ptr<GameTask>> tasks;
    // Key problem and missing elements are joined with "; " into a single report. Either one means
    // no task is started at all, so no mechanic runs alone out of several.
    std::string what = keyProblem;
    const FoundElements found(screen, elementsOf(mechanics));
    std::string missing;
    for (const auto& name : found.missing()) missing += (missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) what += (what.empty() ? "" : "; ") + ("missing elements " + missing);
    if (!what.empty()) {
        report(what + "; the " + namesOf(mechanics) +
               " task cannot be played: the check shows nothing");
        return tasks;
    }
    for (const auto& make : makers) tasks.push_back(make(screen, found));
    return tasks;
}

ElementNeeds screenElements(const GameBinding& b) {
    // The buttons are needed even without a row, so they are listed first and the row's elements
    // added if there is one.
    ElementNeeds needs = gameButtons(b).needs();
    if (b.variant) needs.add(b.variant->elements());
    return needs;
}

std::vector<ElementNeed> elementsNeeded(const GameBinding& b) { return screenElements(b).list(); }

}  // namespace tadpole
