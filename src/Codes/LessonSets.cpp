/*
 * Turns a lesson folder into its lesson set number, 1 to 20, or 0 when that number cannot be had.
 * setOf answers from the cache and calls read only for a folder it has not met. read resolves and
 * loads the file, while parseLessonJson judges the text alone and returns its complaint as a
 * phrase, to which read adds the file name for the trace.
 */
#include "Codes/LessonSets.h"

#include <nlohmann/json.hpp>

#include "runtime/core/ContentFile.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// A lesson.json says two numbers; anything longer is not one.
constexpr std::size_t kMaxLessonJsonBytes = 64 << 10;

LessonJson problem(std::string what) { return {0, std::move(what)}; }

}  // namespace

LessonJson parseLessonJson(std::string_view text) {
    if (text.size() > kMaxLessonJsonBytes) return problem("is too large for a lesson.json");
    // The final false turns exceptions off, so bad text comes back as a discarded value.
    const auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return problem("is not valid JSON");
    if (!doc.is_object()) return problem("is not a JSON object");
    const auto format = doc.find("format");
    if (format == doc.end() || *format != 1) return problem("format must be 1");
    const auto set = doc.find("set");
    if (set == doc.end() || !set->is_number_integer()) return problem("set must be an integer");
    // Tested before the signed conversion: 18446744073709551615 would wrap to -1 there and be
    // reported under the wrong number.
    if (set->is_number_unsigned() && set->get<std::uint64_t>() > 20)
        return problem("set " + set->dump() + " is not 1..20");
    const long long n = set->get<long long>();
    if (n < 1 || n > 20) return problem("set " + std::to_string(n) + " is not 1..20");
    return {static_cast<int>(n), {}};
}

int LessonSets::setOf(const std::string& folder) {
    auto it = cache_.find(folder);
    if (it != cache_.end()) return it->second;
    const int set = read(folder);
    // A 0 is cached as well, so a folder that failed stays unknown for the life of this object.
    cache_[folder] = set;
    return set;
}

int LessonSets::read(const std::string& folder) {
    auto& rt = rt::runtime();
    // Plain concatenation: the folder must already end in a slash.
    const std::string file = folder + "lesson.json";
    auto bad = [&](const std::string& what) {
        rt.trace.write(file + ": " + what + "; the lesson set is unknown");
        return 0;
    };
    auto path = rt.content.resolve(file, rt.trace);
    if (!path) return 0;  // resolve has said why
    std::string text, why;
    if (!rt::ContentFile::read(*path, text, why, kMaxLessonJsonBytes)) return bad(why);
    const LessonJson parsed = parseLessonJson(text);
    return parsed.problem.empty() ? parsed.set : bad(parsed.problem);
}

}  // namespace tadpole
