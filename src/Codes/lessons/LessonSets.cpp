#include "Codes/lessons/LessonSets.h"

#include <nlohmann/json.hpp>

#include "runtime/content/JsonLines.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// A lesson.json says two numbers; anything longer is not one.
constexpr std::size_t kMaxLessonJsonBytes = 64 << 10;

LessonJson problem(std::string what) { return {0, std::move(what)}; }

// The line of a key's value in a small text that parsed: the first line
// naming it, else line 1.
int lineOfKey(std::string_view text, const std::string& key) {
    const int line = rt::lineOfPointer(text, "/" + key);
    return line > 0 ? line : 1;
}

// A value as the author wrote it, cut short: a line quotes it, never a page.
std::string shown(const nlohmann::json& value) {
    constexpr std::size_t kMost = 40;
    std::string text = value.dump(-1, ' ', true);  // ASCII only, so a cut splits no character
    if (text.size() > kMost) text = text.substr(0, kMost - 3) + "...";
    return text;
}

}  // namespace

LessonJson parseLessonJson(std::string_view text) {
    if (text.size() > kMaxLessonJsonBytes) return problem("is too large for a lesson.json");
    // Before nlohmann sees it: quoting a wrong value walks all its levels.
    if (const auto deep = rt::nestedBeyond(text)) {
        LessonJson bad =
            problem("is nested deeper than " + std::to_string(rt::kMaxJsonNesting) + " levels");
        std::tie(bad.line, bad.column) = rt::lineAndColumn(text, *deep);
        return bad;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The byte nlohmann stopped at, so the author's editor finds the spot.
        const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e);
        const std::size_t at = parse && parse->byte > 0 ? parse->byte - 1 : 0;
        LessonJson bad = problem("is not valid JSON");
        std::tie(bad.line, bad.column) = rt::lineAndColumn(text, at);
        return bad;
    }
    if (!doc.is_object()) return problem("is not a JSON object");
    auto at = [&](const std::string& key, std::string what) {
        LessonJson bad = problem(std::move(what));
        bad.line = lineOfKey(text, key);
        return bad;
    };
    const auto format = doc.find("format");
    if (format == doc.end()) return problem("has no format; it must be 1");
    if (*format != 1) return at("format", "format is " + shown(*format) + ", it must be 1");
    const auto set = doc.find("set");
    if (set == doc.end()) return problem("has no set; it must be one of 1..20");
    if (!set->is_number_integer())
        return at("set", "set is " + shown(*set) + ", it must be one of 1..20");
    if (set->is_number_unsigned() && set->get<std::uint64_t>() > 20)
        return at("set", "set is " + shown(*set) + ", it must be one of 1..20");
    const long long n = set->get<long long>();
    if (n < 1 || n > 20)
        return at("set", "set is " + std::to_string(n) + ", it must be one of 1..20");
    return {static_cast<int>(n), {}};
}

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
    auto bad = [&](const std::string& what, int line = 0, int column = 0) {
        rt.trace.content(
            rt::ContentMessage{file, line, column, "", what + "; the lesson set is unknown"}
                .text());
        return 0;
    };
    auto path = rt.content.resolve(file, rt.trace);
    if (!path) return 0;  // resolve has said why
    std::string text, why;
    if (!rt::ContentFile::read(*path, text, why, kMaxLessonJsonBytes)) return bad(why);
    const LessonJson parsed = parseLessonJson(text);
    return parsed.problem.empty() ? parsed.set : bad(parsed.problem, parsed.line, parsed.column);
}

}  // namespace tadpole
