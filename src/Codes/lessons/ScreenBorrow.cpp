/*
 * Turns a screen's optional borrow into the lesson set it plays. Both lookups return the screen's
 * own set when there is no borrow and otherwise normalise it through bySetAndKind; on a bad
 * borrow, playedSet reports a problem and gives 0, while classSet quietly falls back to the own
 * set.
 */
#include "Codes/lessons/ScreenBorrow.h"

#include "Codes/lessons/Activities.h"
#include "Codes/lessons/KeyReader.h"
#include "runtime/core/Nearest.h"

namespace tadpole {

nlohmann::json bySetAndKind(const nlohmann::json& borrow, std::string& problem) {
    const nlohmann::json* name = &borrow;
    // Only an object whose sole key is "row" counts as a named row; with further keys it comes
    // back unchanged.
    if (borrow.is_object() && borrow.size() == 1 && borrow.contains("row")) name = &borrow["row"];
    if (!name->is_string()) return borrow;
    const std::string row = name->get<std::string>();
    if (const Activity* a = Activities::named(row))
        return {{"set", a->rows.front().set}, {"kind", a->rows.front().kind}};
    const std::string meant = rt::nearest(row, Activities::names());
    problem = KeyReader::pointer(kBorrowField) + (name == &borrow ? "" : "/row") + " is \"" + row +
              "\", which names no row" +
              (meant.empty() ? " (tadpole --rows lists them)" : "; did you mean " + meant + "?");
    return nullptr;
}

int playedSet(int ownSet, const nlohmann::json& params, const std::string& kind,
              std::string& problem) {
    if (!params.is_object() || !params.contains(kBorrowField)) return ownSet;
    const auto borrow = bySetAndKind(params[kBorrowField], problem);
    // This tests the caller's string, so `problem` must arrive empty or even a good borrow gives
    // 0.
    if (!problem.empty()) return 0;
    if (borrow.is_object() && borrow.contains("set") && borrow["set"].is_number_integer() &&
        borrow.contains("kind") && borrow["kind"] == kind) {
        const long long set = borrow["set"].get<long long>();
        if (set >= 1 && set <= 20) return static_cast<int>(set);
    }
    problem =
        KeyReader::pointer(kBorrowField) + " must be {\"set\": 1..20, \"kind\": \"" + kind + "\"}";
    return 0;
}

int classSet(int ownSet, const nlohmann::json& params, const std::string& kind) {
    if (!params.is_object() || !params.contains(kBorrowField)) return ownSet;
    std::string problem;
    const auto borrow = bySetAndKind(params[kBorrowField], problem);
    // A missing kind reads as null, which equals no kind name, so the own set stands.
    if (!borrow.is_object() || borrow.value("kind", nlohmann::json()) != kind) return ownSet;
    const auto set = borrow.value("set", nlohmann::json());
    if (!set.is_number_integer() || set.get<long long>() < 1 || set.get<long long>() > 20)
        return ownSet;
    return static_cast<int>(set.get<long long>());
}

}  // namespace tadpole
