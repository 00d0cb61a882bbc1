#include "Codes/Variants.h"

#include <array>

namespace tadpole {

namespace {

// Lesson set 1: pair linking, then three paint-by-frame screens.
const std::array<GameVariant, 4> kVariants = {{
    {1, 1, Mechanic::Link_Single, {"btn", 10}, {}, true, "answer"},
    {1, 2, Mechanic::Print_Jump, {"btn", 4}, {"color", 4}, true, "answer"},
    {1, 3, Mechanic::Print_Jump, {"btn", 4}, {"color", 4}, true, "answer"},
    {1, 4, Mechanic::Print_Jump, {"btnA", 25}, {"color", 5}, true, "answer"},
}};

std::string where(const GameVariant& v, std::size_t i) {
    return "params." + v.keyName + "[" + std::to_string(i) + "]";
}

// Linking keys: an entry is the partner's index, or negative for "not judged".
// A key that links an element to itself or is not symmetric can never be met.
std::string checkLinkKey(const GameVariant& v, const std::vector<int>& key) {
    const int n = static_cast<int>(key.size());
    for (int i = 0; i < n; ++i)
        if (key[static_cast<std::size_t>(i)] >= n)
            return where(v, static_cast<std::size_t>(i)) + " is " +
                   std::to_string(key[static_cast<std::size_t>(i)]) + ", not an element index 0.." +
                   std::to_string(n - 1);
    for (int i = 0; i < n; ++i) {
        const int j = key[static_cast<std::size_t>(i)];
        if (j < 0) continue;
        if (j == i) return where(v, static_cast<std::size_t>(i)) + " links the element to itself";
        const int back = key[static_cast<std::size_t>(j)];
        if (back >= 0 && back != i)
            return where(v, static_cast<std::size_t>(i)) + " is " + std::to_string(j) + " but " +
                   where(v, static_cast<std::size_t>(j)) + " is " + std::to_string(back) +
                   " (the key must be symmetric)";
    }
    return "";
}

// Paint keys: the frame each element must show, 1 (unpainted) or k + 2 for colour k.
std::string checkFrameKey(const GameVariant& v, const std::vector<int>& key) {
    const int maxFrame = v.palette.count + 1;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] < 1 || key[i] > maxFrame)
            return where(v, i) + " is " + std::to_string(key[i]) + ", not a frame 1.." +
                   std::to_string(maxFrame);
    return "";
}

}  // namespace

const GameVariant* VariantTable::find(int set, int kind) {
    for (const auto& v : kVariants)
        if (v.set == set && v.kind == kind) return &v;
    return nullptr;
}

int VariantTable::lastGame(int set) {
    switch (set) {
        case 10:
            return 7;
        case 16:
        case 17:
            return 5;
        case 18:
            return 6;
        default:
            return set >= 1 && set <= 20 ? 4 : 0;
    }
}

std::string VariantTable::prevLabel(int set, int kind) {
    return kind > 1 && kind <= lastGame(set) ? gameLabel(kind - 1) : "";
}

std::string VariantTable::nextLabel(int set, int kind) {
    return kind >= 1 && kind < lastGame(set) ? gameLabel(kind + 1) : "";
}

KeyReading readAnswerKey(const GameVariant& v, const nlohmann::json& params) {
    KeyReading r;
    const std::size_t n = static_cast<std::size_t>(v.elements.count);
    const std::string name = "params." + v.keyName;
    const std::string form = "an array of " + std::to_string(n) + " integers";
    if (!params.is_object() || !params.contains(v.keyName)) {
        r.problem = "missing " + name + " (" + form + ")";
        return r;
    }
    const auto& a = params[v.keyName];
    if (!a.is_array() || a.size() != n) {
        r.problem = name + " must be " + form;
        return r;
    }
    std::vector<int> key;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = a[i];
        if (!e.is_number_integer() || e.get<long long>() < -1000000 ||
            e.get<long long>() > 1000000) {
            r.problem = where(v, i) + " is not an integer";
            return r;
        }
        key.push_back(e.get<int>());
    }
    r.problem = v.mechanic == Mechanic::Link_Single ? checkLinkKey(v, key) : checkFrameKey(v, key);
    if (r.ok()) r.key = std::move(key);
    return r;
}

std::string mechanicName(Mechanic m) {
    switch (m) {
        case Mechanic::Link_Single:
            return "Link_Single";
        case Mechanic::Print_Jump:
            return "Print_Jump";
        case Mechanic::Print_JumpV3:
            return "Print_JumpV3";
    }
    return "";
}

std::string gameLabel(int kind) { return "Game" + std::to_string(kind); }

}  // namespace tadpole
