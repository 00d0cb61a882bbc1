#include "Codes/lessons/LessonSets.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/content/JsonLines.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Nearest.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// A lesson.json says two numbers and a setting; anything longer is not one.
constexpr std::size_t kMaxLessonJsonBytes = 64 << 10;

constexpr const char* kIntroOnOpen = "introOnOpen";

LessonJson problem(std::string what) {
    LessonJson bad;
    bad.problem = std::move(what);
    return bad;
}

// The line of a key's value in a small text that parsed: the first line
// naming it, else line 1.
int lineOfKey(std::string_view text, const std::string& key) {
    const int line = rt::lineOfPointer(text, "/" + rt::pointerToken(key));
    return line > 0 ? line : 1;
}

// A value as the author wrote it, cut short: a line quotes it, never a page.
std::string shown(const nlohmann::json& value) {
    constexpr std::size_t kMost = 40;
    std::string text = value.dump(-1, ' ', true);  // ASCII only, so a cut splits no character
    if (text.size() > kMost) text = text.substr(0, kMost - 3) + "...";
    return text;
}

// A small JSON object, or where and why the text is not one.
struct Parsed {
    nlohmann::json doc;
    std::string problem;
    int line = 0, column = 0;
};
Parsed parseObject(std::string_view text, const char* what) {
    Parsed p;
    if (text.size() > kMaxLessonJsonBytes) {
        p.problem = std::string("is too large for a ") + what;
        return p;
    }
    // Before nlohmann sees it: quoting a wrong value walks all its levels.
    if (const auto deep = rt::nestedBeyond(text)) {
        p.problem = "is nested deeper than " + std::to_string(rt::kMaxJsonNesting) + " levels";
        std::tie(p.line, p.column) = rt::lineAndColumn(text, *deep);
        return p;
    }
    try {
        p.doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The byte nlohmann stopped at, so the author's editor finds the spot.
        const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e);
        const std::size_t at = parse && parse->byte > 0 ? parse->byte - 1 : 0;
        p.problem = "is not valid JSON";
        std::tie(p.line, p.column) = rt::lineAndColumn(text, at);
        return p;
    }
    if (!p.doc.is_object()) p.problem = "is not a JSON object";
    return p;
}

// The settings of a parsed object: introOnOpen when it is a boolean, and the
// first key that is neither known nor a setting (a misspelt setting would
// otherwise change nothing, silently).
SettingProblem readSettings(const nlohmann::json& doc, std::string_view text,
                            std::initializer_list<const char*> known,
                            std::optional<bool>& introOnOpen) {
    SettingProblem bad;
    for (const auto& [key, value] : doc.items()) {
        if (key == kIntroOnOpen) {
            if (value.is_boolean()) {
                introOnOpen = value.get<bool>();
            } else if (bad.what.empty()) {
                bad = {std::string(kIntroOnOpen) + " is " + shown(value) +
                           ", it must be true or false; the screens wait for a tap",
                       lineOfKey(text, key)};
            }
            continue;
        }
        if (std::find_if(known.begin(), known.end(),
                         [&name = key](const char* k) { return name == k; }) != known.end())
            continue;
        if (bad.what.empty()) {
            std::vector<std::string> names(known.begin(), known.end());
            names.push_back(kIntroOnOpen);
            const std::string meant = rt::nearest(key, names);
            bad = {"unknown key " + shown(nlohmann::json(key)) + "; it is left alone" +
                       (meant.empty() ? "" : "; did you mean " + meant + "?"),
                   lineOfKey(text, key)};
        }
    }
    return bad;
}

}  // namespace

LessonJson parseLessonJson(std::string_view text) {
    const Parsed p = parseObject(text, "lesson.json");
    if (!p.problem.empty()) {
        LessonJson bad = problem(p.problem);
        bad.line = p.line;
        bad.column = p.column;
        return bad;
    }
    const nlohmann::json& doc = p.doc;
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
    LessonJson good;
    good.set = static_cast<int>(n);
    good.setting = readSettings(doc, text, {"format", "set"}, good.introOnOpen);
    return good;
}

VolumeJson parseVolumeJson(std::string_view text) {
    VolumeJson v;
    const Parsed p = parseObject(text, "volume.json");
    if (!p.problem.empty()) {
        v.problem = {p.problem + "; its settings are left out", p.line};
        v.column = p.column;
        return v;
    }
    const auto format = p.doc.find("format");
    if (format == p.doc.end() || *format != 1) {
        const std::string is =
            format == p.doc.end() ? "has no format" : "format is " + shown(*format);
        v.problem = {is + ", it must be 1; its settings are left out",
                     format == p.doc.end() ? 0 : lineOfKey(text, "format")};
        return v;
    }
    v.problem = readSettings(p.doc, text, {"format"}, v.introOnOpen);
    return v;
}

int LessonSets::setOf(const std::string& folder) { return lesson(folder).set; }

bool LessonSets::introOnOpen(const std::string& folder) {
    // The volume folder holds the lesson folders: "Volume2/lession1/" -> "Volume2/".
    // It is read even where the lesson has its say, so that a fault in it is
    // named however the lessons are written.
    std::string up = folder;
    if (!up.empty() && up.back() == '/') up.pop_back();
    const auto slash = up.rfind('/');
    const auto volume = volumeSays(slash == std::string::npos ? "" : up.substr(0, slash + 1));
    return lesson(folder).introOnOpen.value_or(volume.value_or(false));
}

const LessonSets::Lesson& LessonSets::lesson(const std::string& folder) {
    auto it = lessons_.find(folder);
    if (it == lessons_.end()) it = lessons_.emplace(folder, read(folder)).first;
    return it->second;
}

LessonSets::Lesson LessonSets::read(const std::string& folder) {
    auto& rt = rt::runtime();
    const std::string file = folder + "lesson.json";
    auto bad = [&](const std::string& what, int line = 0, int column = 0) {
        rt.trace.content(
            rt::ContentMessage{file, line, column, "", what + "; the lesson set is unknown"}
                .text());
        return Lesson{};
    };
    auto path = rt.content.resolve(file, rt.trace);
    if (!path) return {};  // resolve has said why
    std::string text, why;
    if (!rt::ContentFile::read(*path, text, why, kMaxLessonJsonBytes)) return bad(why);
    const LessonJson parsed = parseLessonJson(text);
    if (!parsed.problem.empty()) return bad(parsed.problem, parsed.line, parsed.column);
    if (!parsed.setting.what.empty())
        rt.trace.content(
            rt::ContentMessage{file, parsed.setting.line, 0, "", parsed.setting.what}.text());
    return {parsed.set, parsed.introOnOpen};
}

std::optional<bool> LessonSets::volumeSays(const std::string& volumeFolder) {
    auto it = volumes_.find(volumeFolder);
    if (it != volumes_.end()) return it->second;
    std::optional<bool> said;
    auto& rt = rt::runtime();
    const std::string file = volumeFolder + "volume.json";
    std::error_code ec;
    // A volume need not have settings: no file, nothing said.
    auto path = rt.content.resolve(file, rt.trace);
    if (path && std::filesystem::exists(*path, ec)) {
        std::string text, why;
        VolumeJson parsed;
        if (!rt::ContentFile::read(*path, text, why, kMaxLessonJsonBytes))
            parsed.problem = {why + "; its settings are left out", 0};
        else
            parsed = parseVolumeJson(text);
        if (!parsed.problem.what.empty())
            rt.trace.content(rt::ContentMessage{file, parsed.problem.line, parsed.column, "",
                                                parsed.problem.what}
                                 .text());
        said = parsed.introOnOpen;
    }
    volumes_[volumeFolder] = said;
    return said;
}

}  // namespace tadpole
