#include "Codes/lessons/ScreenBorrow.h"

#include "Codes/lessons/KeyReader.h"

namespace tadpole {

int playedSet(int ownSet, const nlohmann::json& params, const std::string& kind,
              std::string& problem) {
    if (!params.is_object() || !params.contains(kBorrowField)) return ownSet;
    const auto& borrow = params[kBorrowField];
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
    const auto& borrow = params[kBorrowField];
    if (!borrow.is_object() || borrow.value("kind", nlohmann::json()) != kind) return ownSet;
    const auto set = borrow.value("set", nlohmann::json());
    if (!set.is_number_integer() || set.get<long long>() < 1 || set.get<long long>() > 20)
        return ownSet;
    return static_cast<int>(set.get<long long>());
}

}  // namespace tadpole
