/*
 * Decides whether the text of an SVG may go on to be drawn, and returns it as UTF-8 or with a
 * sentence saying why not. Bytes pass through stages, and a stage runs its checks only while no
 * earlier one has found a problem: the raw size, conversion to UTF-8 with the encoding declaration
 * removed, a search for DTD markup, then one Scanner pass. The Scanner records elements, ids,
 * clones, text lengths, style rules and embedded pictures as it reads, and judges the totals once
 * the text ends. Throughout, an empty problem string means that nothing was found.
 */
#include "runtime/art/SvgScreening.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

constexpr std::string_view kXInclude = "http://www.w3.org/2001/XInclude";

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which a plain char holds
    // for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string withoutSpace(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!isSpace(c)) out += c;
    return out;
}

// g_unichar_to_utf8 writes no terminating zero, so the returned length decides what is appended.
// Callers pass only values from 1 to 0x10FFFF.
void appendUtf8(std::string& out, unsigned long cp) {
    gchar buf[8];
    const gint n = g_unichar_to_utf8(static_cast<gunichar>(cp), buf);
    out.append(buf, static_cast<std::size_t>(n));
}

// Character references and the predefined entities, as an attribute value
// reaches librsvg; anything else is kept as written.
std::string xmlDecoded(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t semi = v[i] == '&' ? v.find(';', i) : std::string_view::npos;
        if (semi == std::string_view::npos || semi - i > 12) {
            out += v[i];
            continue;
        }
        const std::string_view name = v.substr(i + 1, semi - i - 1);
        static const std::pair<std::string_view, char> predefined[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        bool done = false;
        for (const auto& [n, c] : predefined)
            if (name == n) out += c, done = true;
        // For "&#x41;" the name is "#x41", the digits "41" are read in base 16 and 'A' is
        // appended; "&#65;" gives the same. The digits must be used up to their end, so "&#6z;"
        // stays as written.
        if (!done && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string digits(name.substr(hex ? 2 : 1));
            char* end = nullptr;
            const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            if (!digits.empty() && end && *end == '\0' && cp > 0 && cp <= 0x10FFFF)
                appendUtf8(out, cp), done = true;
        }
        // Only the '&' is copied here; the loop then goes on with the character after it, so an
        // unknown reference comes out unchanged.
        if (!done) {
            out += v[i];
            continue;
        }
        // Continuing after the semicolon means the result is not decoded a second time: "&amp;lt;"
        // becomes "&lt;", not "<".
        i = semi;
    }
    return out;
}

// CSS escapes ("\61" or "\a"), as a style sheet reaches librsvg's CSS parser.
std::string cssDecoded(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash that ends the text escapes nothing and is kept.
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        // Up to six hex digits form one escape, and a single space after them belongs to it. In
        // "\64 ata:" the digits stop at the space, 0x64 gives 'd', the space is swallowed and the
        // result is "data:".
        std::size_t j = i + 1;
        while (j < v.size() && j < i + 7 && std::isxdigit(static_cast<unsigned char>(v[j]))) ++j;
        // No hex digit follows, so the escaped character stands for itself.
        if (j == i + 1) {
            out += v[++i];
            continue;
        }
        const unsigned long cp =
            std::strtoul(std::string(v.substr(i + 1, j - i - 1)).c_str(), nullptr, 16);
        // Zero and values beyond Unicode add nothing, but their escape is still consumed.
        if (cp > 0 && cp <= 0x10FFFF) appendUtf8(out, cp);
        if (j < v.size() && isSpace(v[j])) ++j;
        i = j - 1;
    }
    return out;
}

// Counts occurrences that do not overlap. `what` must not be empty, or the search would never
// advance.
std::size_t count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The encoding XML tells from the first bytes (a byte order mark, or "<?" in a
// wide encoding), with the length of the mark: "" when the text reads as
// ASCII does (UTF-8, or what its declaration names); null for an encoding of
// another family.
struct Start {
    const char* encoding;
    std::size_t mark;
};

Start startOf(std::string_view b) {
    auto is = [&](std::initializer_list<unsigned char> bytes) {
        if (b.size() < bytes.size()) return false;
        std::size_t i = 0;
        for (unsigned char c : bytes)
            if (static_cast<unsigned char>(b[i++]) != c) return false;
        return true;
    };
    if (is({0xEF, 0xBB, 0xBF})) return {"", 3};
    // The four-byte marks must be tested before the two-byte ones: FF FE 00 00 also begins with FF
    // FE and would otherwise be taken for UTF-16LE.
    if (is({0x00, 0x00, 0xFE, 0xFF})) return {"UTF-32BE", 4};
    if (is({0xFF, 0xFE, 0x00, 0x00})) return {"UTF-32LE", 4};
    if (is({0xFE, 0xFF})) return {"UTF-16BE", 2};
    if (is({0xFF, 0xFE})) return {"UTF-16LE", 2};
    if (is({0x00, 0x00, 0x00, 0x3C})) return {"UTF-32BE", 0};
    if (is({0x3C, 0x00, 0x00, 0x00})) return {"UTF-32LE", 0};
    if (is({0x00, 0x3C, 0x00, 0x3F})) return {"UTF-16BE", 0};
    if (is({0x3C, 0x00, 0x3F, 0x00})) return {"UTF-16LE", 0};
    if (is({0x00, 0x00, 0x3C, 0x00}) || is({0x00, 0x3C, 0x00, 0x00}) ||
        is({0x4C, 0x6F, 0xA7, 0x94}))
        return {nullptr, 0};
    return {"", 0};
}

// The encoding pseudo-attribute of the XML declaration: where it lies (from
// the space before it to its closing quote) and what it says.
struct Declared {
    std::size_t begin = 0, end = 0;
    std::string encoding;
};

std::optional<Declared> declaredEncoding(std::string_view text) {
    // The space after "<?xml" is required, so that a "<?xml-stylesheet" instruction is not taken
    // for the declaration.
    if (!text.starts_with("<?xml") || text.size() < 6 || !isSpace(text[5])) return std::nullopt;
    const std::size_t close = text.find("?>");
    const std::size_t at = text.substr(0, close).find("encoding");
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t i = at + 8;
    while (i < close && isSpace(text[i])) ++i;
    if (i >= close || text[i] != '=') return std::nullopt;
    ++i;
    while (i < close && isSpace(text[i])) ++i;
    if (i >= close || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
    const std::size_t valueEnd = text.find(text[i], i + 1);
    if (valueEnd == std::string_view::npos || valueEnd > close) return std::nullopt;
    Declared d;
    // Moving back over the space lets the caller cut the attribute out cleanly: `<?xml
    // version="1.0" encoding="latin1"?>` becomes `<?xml version="1.0"?>`. The walk stops at 5, so
    // "<?xml" itself is never touched.
    d.begin = at;
    while (d.begin > 5 && isSpace(text[d.begin - 1])) --d.begin;
    d.end = valueEnd + 1;
    d.encoding = std::string(text.substr(i + 1, valueEnd - i - 1));
    return d;
}

// Nothing is returned when GLib does not know the encoding or the bytes are not valid in it. The
// converted buffer belongs to this function and is freed after the copy, whose length comes from
// `written` rather than from a terminating zero.
std::optional<std::string> toUtf8(std::string_view text, const char* from) {
    gsize written = 0;
    GError* error = nullptr;
    gchar* out = g_convert(text.data(), static_cast<gssize>(text.size()), "UTF-8", from, nullptr,
                           &written, &error);
    if (error) g_error_free(error);
    if (!out) return std::nullopt;
    std::string s(out, written);
    g_free(out);
    return s;
}

// The text in UTF-8 with no encoding declared, or the problem.
std::string asUtf8(std::string_view bytes, std::string& utf8) {
    const Start start = startOf(bytes);
    if (!start.encoding) return "the SVG is saved in an encoding art may not use; save it as UTF-8";
    const std::string_view rest = bytes.substr(start.mark);
    const auto declared = declaredEncoding(rest);
    // An encoding recognised from the first bytes wins; the declaration is consulted only when
    // those bytes settle nothing.
    std::string from = start.encoding;
    if (from.empty() && declared) {
        const std::string name = lower(declared->encoding);
        const bool plain =
            name == "utf-8" || name == "utf8" || name == "us-ascii" || name == "ascii";
        // The name is handed to the converter, so only plain name characters may pass. This also
        // refuses iconv suffixes such as "//IGNORE", which would change how the conversion treats
        // bad input.
        const bool wellFormed = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        });
        if (!wellFormed) return "the SVG declares an encoding that is no encoding's name";
        if (!plain) from = declared->encoding;
    }
    if (from.empty()) {
        utf8 = std::string(rest);
    } else if (auto converted = toUtf8(rest, from.c_str())) {
        utf8 = std::move(*converted);
    } else {
        // The name comes from the document, so only its first 40 characters go into the message.
        return "the SVG is not in the encoding " + from.substr(0, 40) +
               (*start.encoding ? " its first bytes show" : " it declares");
    }
    // The text is UTF-8 by now. A declaration left in place would make an XML parser decode it
    // again from the old encoding. Searching afresh also finds one that became readable only
    // through the conversion, as in UTF-16.
    if (const auto d = declaredEncoding(utf8)) utf8.erase(d->begin, d->end - d->begin);
    // Conversion can lengthen the text, so the size check on the raw bytes is not enough: each
    // Latin-1 byte above 0x7F becomes two bytes.
    if (utf8.size() > SvgLimits::kBytes) return "the SVG holds more than 2 MB of text";
    return "";
}

// What an SVG text holds, read the way XML reads it: tags (their quoted
// values may hold '>'), comments, CDATA, processing instructions and the
// DOCTYPE. It errs on the side of counting more than librsvg will see.
class Scanner {
  public:
    // Keeps only a view, so the text must outlive the scanner. The counters are not reset, so a
    // scanner is good for one run.
    explicit Scanner(std::string_view text) : t_(text) {}

    std::string run() {
        // Every branch returns a position beyond the one it was given, which guarantees that the
        // loop ends. An unterminated construct runs to the end of the text. The longer openings
        // are tested before "<!", which would match them too.
        for (std::size_t i = 0; i < t_.size();) {
            if (t_[i] != '<') {
                i = characters(i);
            } else if (starts(i, "<!--")) {
                i = past(i + 4, "-->");
            } else if (starts(i, "<![CDATA[")) {
                const std::size_t end = std::min(t_.find("]]>", i + 9), t_.size());
                data(t_.substr(i + 9, end - i - 9));
                i = std::min(end + 3, t_.size());
            } else if (starts(i, "<?")) {
                i = past(i + 2, "?>");
            } else if (starts(i, "<!")) {
                i = doctype(i + 2);
            } else if (starts(i, "</")) {
                i = endTag(i + 2);
            } else {
                i = startTag(i + 1);
            }
            if (!problem_.empty()) return problem_;
        }
        return finish();
    }

    int elements() const { return static_cast<int>(elements_.size()); }
    double picturePixels() const { return pixels_; }

  private:
    struct Element {
        // Index into elements_, or -1 at the top level. A parent is recorded before its children.
        int parent;
        std::string useOf;  // the id a <use> clones
        // Characters directly inside this element, counted only while a <text> is open.
        int characters = 0;
    };

    bool starts(std::size_t i, std::string_view s) const { return t_.substr(i).starts_with(s); }
    std::size_t past(std::size_t from, std::string_view end) const {
        const std::size_t at = t_.find(end, from);
        return at == std::string_view::npos ? t_.size() : at + end.size();
    }

    std::size_t characters(std::size_t i) {
        const std::size_t end = std::min(t_.find('<', i), t_.size());
        data(t_.substr(i, end - i));
        return end;
    }

    void data(std::string_view text) {
        // Each opening brace counts as a rule, so an @media block adds one for itself besides
        // those within it.
        if (style_ > 0) rules_ += static_cast<int>(count(text, "{"));
        if (text_ < 0) return;
        int n = 0;
        // Counts code points by leaving out UTF-8 continuation bytes: "é" is C3 A9, and only C3 is
        // counted.
        for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // open_ cannot be empty here: close() resets text_ as soon as the <text> it points to is
        // closed.
        elements_[static_cast<std::size_t>(open_.back())].characters += n;
        textCharacters_ += n;
        if (textCharacters_ > SvgLimits::kTextCharacters)
            problem_ = "the SVG has a text of more than " +
                       std::to_string(SvgLimits::kTextCharacters) + " characters";
    }

    // Skips the DOCTYPE, whose internal subset may hold quoted '>' and comments.
    std::size_t doctype(std::size_t i) {
        // A '>' ends the DOCTYPE only outside the square brackets, so in `<!DOCTYPE svg [<!ELEMENT
        // a ANY>]>` the first one is passed over.
        int brackets = 0;
        while (i < t_.size()) {
            const char c = t_[i];
            if (c == '"' || c == '\'') {
                i = past(i + 1, std::string_view(&t_[i], 1));
            } else if (starts(i, "<!--")) {
                i = past(i + 4, "-->");
            } else {
                ++i;
                if (c == '[') ++brackets;
                if (c == ']') --brackets;
                if (c == '>' && brackets <= 0) break;
            }
        }
        return i;
    }

    // Prefixes are dropped without looking up their namespace, so "xlink:href" and "href" are
    // treated alike, as are "svg:use" and "use".
    static std::string_view localName(std::string_view name) {
        const auto colon = name.rfind(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    std::size_t nameEnd(std::size_t i) const {
        while (i < t_.size() && !isSpace(t_[i]) && t_[i] != '>' && t_[i] != '/' && t_[i] != '=')
            ++i;
        return i;
    }

    std::size_t endTag(std::size_t i) {
        const std::size_t end = nameEnd(i);
        const std::string_view name = localName(t_.substr(i, end - i));
        // An end tag with nothing open is ignored.
        if (!open_.empty()) close(name);
        return past(end, ">");
    }

    // Closes the innermost open element; the name serves only to keep the count of open style
    // elements.
    void close(std::string_view name) {
        open_.pop_back();
        // text_ is an index into open_, so once it is no longer below the size, the outer <text>
        // itself was closed. With text_ at 2, popping the third entry leaves size 2 and resets it.
        if (text_ >= static_cast<int>(open_.size())) text_ = -1;
        if (name == "style" && style_ > 0) --style_;
    }

    std::size_t startTag(std::size_t i) {
        const std::size_t end = nameEnd(i);
        const std::string element(localName(t_.substr(i, end - i)));
        // Recorded before its attributes are read, because attributeOf() stores the id and the
        // clone target under this index.
        elements_.push_back({open_.empty() ? -1 : open_.back(), {}});
        const int self = static_cast<int>(elements_.size()) - 1;
        if (elements_.size() > static_cast<std::size_t>(SvgLimits::kElements)) {
            problem_ =
                "the SVG has more than " + std::to_string(SvgLimits::kElements) + " elements";
            return t_.size();
        }
        i = end;
        bool empty = false;
        while (i < t_.size() && problem_.empty()) {
            while (i < t_.size() && isSpace(t_[i])) ++i;
            if (i >= t_.size()) break;
            if (t_[i] == '>') {
                ++i;
                break;
            }
            if (starts(i, "/>")) {
                i += 2;
                empty = true;
                break;
            }
            // nameEnd() returns its own start at a stray '/' or '='. Taking at least one character
            // keeps the loop moving.
            const std::size_t nameStop = std::max(nameEnd(i), i + 1);
            const std::string_view attribute = t_.substr(i, nameStop - i);
            i = nameStop;
            while (i < t_.size() && isSpace(t_[i])) ++i;
            // An attribute without a value is dropped, and reading resumes at the character that
            // stood where '=' was expected.
            if (i >= t_.size() || t_[i] != '=') continue;
            ++i;
            while (i < t_.size() && isSpace(t_[i])) ++i;
            if (i >= t_.size() || (t_[i] != '"' && t_[i] != '\'')) continue;
            const std::size_t close = t_.find(t_[i], i + 1);
            // Without a closing quote, the value is the whole rest of the text.
            const std::size_t valueEnd = close == std::string_view::npos ? t_.size() : close;
            attributeOf(element, self, attribute, t_.substr(i + 1, valueEnd - i - 1));
            i = std::min(valueEnd + 1, t_.size());
        }
        // A self-closed element has no content, so it never enters open_ and needs no end tag.
        if (empty) return i;
        open_.push_back(self);
        // Only the outermost <text> starts a count, so the text of nested elements adds to the
        // same total and shares its limit.
        if (element == "text" && text_ < 0) {
            text_ = static_cast<int>(open_.size()) - 1;
            textCharacters_ = 0;
        }
        if (element == "style") ++style_;
        return i;
    }

    void attributeOf(const std::string& element, int self, std::string_view name,
                     std::string_view raw) {
        const std::string value = xmlDecoded(raw);
        if ((name == "xmlns" || name.starts_with("xmlns:")) && withoutSpace(value) == kXInclude) {
            problem_ = "the SVG includes other documents (XInclude), which art may not do";
            return;
        }
        const std::string_view local = localName(name);
        if (local == "id" && !ids_.count(value)) ids_.emplace(value, self);
        if (local != "href") return;
        // Only references within the document are followed as clones.
        if (element == "use" && value.starts_with("#"))
            elements_[static_cast<std::size_t>(self)].useOf = value.substr(1);
        // Case and whitespace are removed for the test, so that "DA TA:" is recognised as well.
        const std::string url = lower(withoutSpace(value));
        if (!url.starts_with("data:")) return;
        // Each picture accepted here pays for one "data:" in finish(); any other data URL is left
        // unpaid and makes the document fail there.
        if ((element == "image" || element == "feImage") && embeddedPng(withoutSpace(value)))
            ++pictures_;
    }

    // A picture embedded as base64 PNG data, within the pixels left for them.
    bool embeddedPng(const std::string& url) {
        const std::size_t comma = url.find(',');
        if (comma == std::string::npos || lower(url.substr(5, comma - 5)) != "image/png;base64")
            return false;
        // 44 base64 characters decode to 33 bytes, enough for the 24 that pngSize() reads, so a
        // large picture is not decoded in full.
        const std::string head = url.substr(comma + 1, 44);
        gsize length = 0;
        guchar* bytes = g_base64_decode(head.c_str(), &length);
        const auto size = pngSize(std::string_view(reinterpret_cast<char*>(bytes), length));
        g_free(bytes);
        if (!size) return false;
        // Multiplied as doubles, because two 32-bit sides can overflow an integer of that width.
        // The sum runs over all embedded pictures.
        pixels_ += static_cast<double>(size->first) * size->second;
        if (pixels_ > SvgLimits::kPicturePixels)
            problem_ = "the SVG embeds pictures of more than 4096x4096 pixels together";
        return true;
    }

    std::string finish() {
        if (rules_ > SvgLimits::kStyleRules)
            return "the SVG's style sheets have more than " +
                   std::to_string(SvgLimits::kStyleRules) + " rules";
        // Data other than the PNG pictures (an SVG, a style sheet, a document
        // to include), however it is spelled.
        const std::string plain = lower(withoutSpace(cssDecoded(xmlDecoded(t_))));
        // The search covers the raw text, comments and character data included, after undoing
        // references, CSS escapes, spaces and case. With one accepted PNG and a style sheet
        // holding "\64 ata:", the count is 2 against 1 and the document is refused. Ordinary text
        // reading "Data: 5" is refused too.
        if (count(plain, "data:") > pictures_)
            return "the SVG refers to data other than PNG pictures (data:), which art may not do";
        return drawn();
    }

    // Elements and characters drawn, each clone counted as what it clones.
    std::string drawn() {
        // Doubles, since clones of clones multiply and could overflow an integer.
        struct Weight {
            double elements = 0, characters = 0;
        };
        const std::size_t n = elements_.size();
        std::vector<std::vector<int>> children(n);
        std::vector<int> tops;
        for (std::size_t e = 0; e < n; ++e) {
            const int parent = elements_[e].parent;
            (parent < 0 ? tops : children[static_cast<std::size_t>(parent)])
                .push_back(static_cast<int>(e));
        }
        // Index of the element that a <use> clones, or -1 if it clones nothing or its id is not in
        // the document.
        auto cloned = [&](std::size_t e) {
            const auto it = ids_.find(elements_[e].useOf);
            return elements_[e].useOf.empty() || it == ids_.end() ? -1 : it->second;
        };
        std::vector<Weight> weight(n);
        std::vector<char> state(n, 0);  // 0 not reached, 1 on the way, 2 weighed
        // Weighs each element after everything it depends on, its children and its clone target.
        // The explicit stack replaces recursion, so deep nesting cannot exhaust the call stack.
        for (std::size_t top = 0; top < n; ++top) {
            std::vector<int> stack = {static_cast<int>(top)};
            while (!stack.empty()) {
                const auto e = static_cast<std::size_t>(stack.back());
                // An element can be pushed by several dependants before it is reached; the copies
                // left over are discarded here.
                if (state[e] == 2) {
                    stack.pop_back();
                    continue;
                }
                std::vector<int> needs = children[e];
                if (const int c = cloned(e); c >= 0) needs.push_back(c);
                if (state[e] == 0) {
                    state[e] = 1;
                    // State 1 marks the elements on the path to the current one, so meeting one
                    // again means a cycle, as when a <use> inside group "a" clones "#a". Without
                    // this check the weighing would have no valid order.
                    for (int d : needs) {
                        if (state[static_cast<std::size_t>(d)] == 1)
                            return "the SVG clones (<use>) an element inside itself";
                        if (state[static_cast<std::size_t>(d)] == 0) stack.push_back(d);
                    }
                    continue;
                }
                // Second visit: all dependencies are weighed. A group of three shapes weighs 4, a
                // <use> of it 5, and a group of ten such uses 51.
                Weight w{1, static_cast<double>(elements_[e].characters)};
                for (int d : needs) {
                    w.elements += weight[static_cast<std::size_t>(d)].elements;
                    w.characters += weight[static_cast<std::size_t>(d)].characters;
                }
                // The cap keeps long chains of clones, each doubling the last, from growing to
                // infinity.
                weight[e] = {std::min(w.elements, 1e12), std::min(w.characters, 1e12)};
                state[e] = 2;
                stack.pop_back();
            }
        }
        Weight total;
        // Top-level weights already include their descendants, so adding others would count them
        // twice. Content under <defs> is not exempt: it counts where it is written and again for
        // each clone.
        for (int t : tops) {
            total.elements += weight[static_cast<std::size_t>(t)].elements;
            total.characters += weight[static_cast<std::size_t>(t)].characters;
        }
        if (total.elements > SvgLimits::kDrawnElements)
            return "the SVG's clones (<use>) draw more than " +
                   std::to_string(SvgLimits::kDrawnElements) + " elements";
        if (total.characters > 10 * SvgLimits::kTextCharacters)
            return "the SVG's clones (<use>) draw more than " +
                   std::to_string(10 * SvgLimits::kTextCharacters) + " characters of text";
        return "";
    }

    std::string_view t_;
    std::string problem_;
    std::vector<Element> elements_;
    // Indices into elements_ of the elements not yet closed, innermost last.
    std::vector<int> open_;
    std::unordered_map<std::string, int> ids_;  // the first element of each id
    int text_ = -1;                             // where in open_ the outer <text> is
    int textCharacters_ = 0;
    // How many <style> elements are open; above zero, character data is searched for rules.
    int style_ = 0;
    int rules_ = 0;
    std::size_t pictures_ = 0;
    double pixels_ = 0;
};

}  // namespace

// Reads the size from the header alone; neither the checksum nor the pixel data is looked at.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk: its length, "IHDR", width, height.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The most significant byte comes first: 00 00 01 00 gives 256. The cast keeps bytes above
        // 0x7F from being sign-extended.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return std::pair{be32(16), be32(20)};
}

ScreenedSvg screenSvg(std::string_view bytes) {
    ScreenedSvg out;
    // Checked before conversion, so oversized input costs no further work.
    if (bytes.size() > SvgLimits::kBytes) {
        out.problem = "the SVG is larger than 2 MB";
        return out;
    }
    out.problem = asUtf8(bytes, out.utf8);
    // In UTF-8 a declaration is spelled as it is: no reference can write one.
    if (out.problem.empty() && out.utf8.find("<!ENTITY") != std::string::npos)
        out.problem = "the SVG declares XML entities, which art may not use";
    // A plain search of the whole text, so these words are refused even inside a comment or CDATA.
    for (const char* markup : {"<!ATTLIST", "<!ELEMENT", "<!NOTATION"})
        if (out.problem.empty() && out.utf8.find(markup) != std::string::npos)
            out.problem =
                std::string("the SVG declares DTD markup (") + markup + "), which art may not use";
    if (out.problem.empty()) {
        Scanner scan(out.utf8);
        out.problem = scan.run();
        out.elements = scan.elements();
        out.picturePixels = scan.picturePixels();
    }
    // A refused document leaves no text behind, so a caller that overlooks the problem has nothing
    // to draw.
    if (!out.problem.empty()) out.utf8.clear();
    return out;
}

}  // namespace rt
