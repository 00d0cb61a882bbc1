#include "Codes/LessonSets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/core/Runtime.h"

namespace tadpole {

int LessonSets::setOf(const std::string& folder) {
    auto it = cache_.find(folder);
    if (it != cache_.end()) return it->second;
    const int set = read(folder);
    cache_[folder] = set;
    return set;
}

int LessonSets::read(const std::string& folder) {
    auto& rt = rt::runtime();
    const std::string file = folder + "lesson.json";
    auto bad = [&](const std::string& what) {
        rt.trace.write(file + ": " + what + "; the lesson set is unknown");
        return 0;
    };
    auto path = rt.content.resolve(file, rt.trace);
    if (!path) return 0;  // resolve has said why
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return bad("is missing");
    std::ifstream in(*path, std::ios::binary);
    if (!in) return bad("cannot be read");
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return bad("is not valid JSON");
    if (!doc.is_object()) return bad("is not a JSON object");
    if (!doc.contains("format") || doc["format"] != 1) return bad("format must be 1");
    if (!doc.contains("set") || !doc["set"].is_number_integer())
        return bad("set must be an integer");
    const long long set = doc["set"].get<long long>();
    if (set < 1 || set > 20) return bad("set " + std::to_string(set) + " is not 1..20");
    return static_cast<int>(set);
}

}  // namespace tadpole
