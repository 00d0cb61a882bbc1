#include "runtime/art/ShapeOpacity.h"

#include <array>
#include <optional>
#include <vector>

namespace rt {
namespace {

struct Attribute {
    std::string_view name, value;
    std::size_t nameAt = 0;  // offset of the name in the document
};

struct Tag {
    std::string_view name;
    std::vector<Attribute> attributes;
    bool closing = false, selfClosing = false;
    std::size_t end = 0;  // just past '>'

    const Attribute* find(std::string_view n) const {
        for (const auto& a : attributes)
            if (a.name == n) return &a;
        return nullptr;
    }
};

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The tag opening at `at` ('<' of an element or end tag); nothing when it is
// not well formed.
std::optional<Tag> readTag(std::string_view s, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameAt = i;
    while (i < s.size() && !space(s[i]) && s[i] != '/' && s[i] != '>') ++i;
    tag.name = s.substr(nameAt, i - nameAt);
    for (;;) {
        while (i < s.size() && space(s[i])) ++i;
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '>') break;
        if (s[i] == '/') {
            if (i + 1 >= s.size() || s[i + 1] != '>') return std::nullopt;
            tag.selfClosing = true;
            ++i;
            break;
        }
        Attribute a;
        a.nameAt = i;
        while (i < s.size() && !space(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
        a.name = s.substr(a.nameAt, i - a.nameAt);
        while (i < s.size() && space(s[i])) ++i;
        if (i >= s.size() || s[i] != '=' || a.name.empty()) return std::nullopt;
        ++i;
        while (i < s.size() && space(s[i])) ++i;
        if (i >= s.size() || (s[i] != '\'' && s[i] != '"')) return std::nullopt;
        const char quote = s[i++];
        const std::size_t valueAt = i;
        while (i < s.size() && s[i] != quote) ++i;
        if (i >= s.size()) return std::nullopt;
        a.value = s.substr(valueAt, i - valueAt);
        ++i;
        tag.attributes.push_back(a);
    }
    tag.end = i + 1;
    return tag;
}

// What an element passes on to its children, as far as this rewrite needs.
struct Inherited {
    bool mayFill = true;     // the initial fill is black
    bool mayStroke = false;  // the initial stroke is none
    bool markers = false;
};

bool isShape(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kShapes{"rect", "circle",   "ellipse", "path",
                                                             "line", "polyline", "polygon"};
    for (auto n : kShapes)
        if (n == name) return true;
    return false;
}

// Whether a paint property ends up painting: its own attribute if it has one,
// else what the parent passes on; a style attribute may say anything.
bool mayPaint(const Tag& tag, std::string_view property, bool inherited, bool unsetIsUnknown) {
    if (tag.find("style")) return true;
    if (const Attribute* a = tag.find(property)) return a->value != "none";
    return inherited || unsetIsUnknown;
}

Inherited passOn(const Tag& tag, const Inherited& parent, bool unsetIsUnknown) {
    Inherited next;
    next.mayFill = mayPaint(tag, "fill", parent.mayFill, unsetIsUnknown);
    next.mayStroke = mayPaint(tag, "stroke", parent.mayStroke, unsetIsUnknown);
    next.markers = parent.markers || tag.find("style") || tag.find("marker") ||
                   tag.find("marker-start") || tag.find("marker-mid") || tag.find("marker-end");
    return next;
}

// The paint opacity that can stand for the element's opacity, or "".
std::string_view paintOpacityFor(const Tag& tag, const Inherited& parent, bool unsetIsUnknown) {
    if (tag.closing || !tag.selfClosing || !isShape(tag.name) || !tag.find("opacity")) return {};
    for (auto blocker : {"style", "class", "fill-opacity", "stroke-opacity", "filter", "mask"})
        if (tag.find(blocker)) return {};
    const Inherited own = passOn(tag, parent, unsetIsUnknown);
    if (own.markers) return {};
    const bool fills = own.mayFill && tag.name != "line";  // a line has no inside
    if (fills && !own.mayStroke) return "fill-opacity";
    if (own.mayStroke && !fills) return "stroke-opacity";
    return {};
}

}  // namespace

std::string shapeOpacityAsPaintOpacity(std::string_view svg) {
    const std::string unchanged(svg);
    if (svg.find("opacity") == std::string_view::npos) return unchanged;
    // Style sheets can paint what the attributes do not say.
    if (svg.find("<style") != std::string_view::npos ||
        svg.find("class=") != std::string_view::npos)
        return unchanged;
    // A used element inherits from the <use>, not from where it is written.
    const bool unsetIsUnknown = svg.find("<use") != std::string_view::npos;

    std::string out;
    out.reserve(svg.size() + 64);
    std::size_t copied = 0;
    std::vector<Inherited> open{Inherited{}};
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at)) {
        const std::string_view rest = svg.substr(at);
        const auto skipTo = [&](std::string_view end) {
            const std::size_t e = svg.find(end, at);
            return e == std::string_view::npos ? e : e + end.size();
        };
        if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[") || rest.starts_with("<?") ||
            rest.starts_with("<!")) {
            at = rest.starts_with("<!--")        ? skipTo("-->")
                 : rest.starts_with("<![CDATA[") ? skipTo("]]>")
                                                 : skipTo(">");
            if (at == std::string_view::npos) return unchanged;
            continue;
        }
        const auto tag = readTag(svg, at);
        if (!tag) return unchanged;
        if (tag->closing) {
            if (open.size() > 1) open.pop_back();
        } else {
            if (const auto paint = paintOpacityFor(*tag, open.back(), unsetIsUnknown);
                !paint.empty()) {
                const Attribute& opacity = *tag->find("opacity");
                out.append(svg.substr(copied, opacity.nameAt - copied));
                out.append(paint);
                copied = opacity.nameAt + opacity.name.size();
            }
            if (!tag->selfClosing) open.push_back(passOn(*tag, open.back(), unsetIsUnknown));
        }
        at = tag->end;
    }
    out.append(svg.substr(copied));
    return out;
}

}  // namespace rt
