/*
 * Asks Pango whether a font's families are installed and whether a text lays out without unknown
 * glyphs, and turns the answers into one message. report() takes a field's font and text through
 * problemOf(), which keeps its answers, empty ones included, in a static map, and hands a
 * non-empty message to the field's movie.
 */
#include "runtime/render/FontCheck.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "runtime/display/TextField.h"
#include "runtime/loader/Movie.h"
#include "runtime/render/TextLayout.h"

namespace rt {

namespace {

// A day of play shows few distinct texts; past this the oldest answers go.
constexpr std::size_t kKeptAnswers = 4096;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Built on the first call and kept, so a font installed while the process runs is not seen. Names
// are in lower case; look them up through lower().
const std::set<std::string>& installedFamilies() {
    static const std::set<std::string> families = [] {
        std::set<std::string> out = {"sans", "sans-serif", "serif", "monospace", "system-ui"};
        PangoFontFamily** list = nullptr;
        int n = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &n);
        for (int i = 0; i < n; ++i) out.insert(lower(pango_font_family_get_name(list[i])));
        // Only the array is ours to free; the families belong to the font map.
        g_free(list);
        return out;
    }();
    return families;
}

// The families a font description names ("DejaVu Sans Bold" -> DejaVu Sans).
bool anyInstalled(const std::string& font, std::string& named) {
    PangoFontDescription* d = pango_font_description_from_string(font.c_str());
    const char* family = pango_font_description_get_family(d);
    // Copied before the description, which owns the string, is freed.
    named = family ? family : "";
    pango_font_description_free(d);
    if (named.empty()) return true;  // no family named: the default one is used
    std::size_t start = 0;
    // One installed family of the list is enough. With "Foo, Bar" (size 8) the first comma is at
    // 3, the next search starts at 4 and finds none, so comma becomes 8 and a start of 9 ends the
    // loop.
    while (start <= named.size()) {
        const auto comma = std::min(named.find(',', start), named.size());
        std::string one = named.substr(start, comma - start);
        one.erase(0, one.find_first_not_of(' '));
        one.erase(one.find_last_not_of(' ') + 1);
        if (installedFamilies().count(lower(one))) return true;
        start = comma + 1;
    }
    return false;
}

struct Surface {
    Surface()
        : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cr(cairo_create(image)) {}
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(image);
    }
    // Declared before cr, which is created from it: members are initialised in this order.
    cairo_surface_t* image;
    cairo_t* cr;
};

int unknownIn(const std::string& font, const std::string& text) {
    static Surface surface;
    TextField field;
    field.setFont(font);
    field.setText(text);
    field.setBox(100000, 100);
    return TextLayout(surface.cr, field).unknownGlyphs();
}

// The characters of a text no installed font has, as "U+4E00 (一)".
std::string unknownCharacters(const std::string& font, const std::string& text) {
    std::string out;
    int listed = 0;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        // The lead byte gives the length in UTF-8: 一 starts with 0xE4, so 3 bytes are taken.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        const std::string ch = text.substr(i, len);
        i += len;
        // The checks run cheapest first: a repeat or a space never reaches the layout in
        // unknownIn().
        if (!seen.insert(ch).second || ch == " " || unknownIn(font, ch) == 0) continue;
        if (++listed > 5) {
            out += ", ...";
            break;
        }
        // A malformed sequence yields (gunichar)-1 or -2, whose eight hex digits still fit in
        // code.
        gunichar u = g_utf8_get_char_validated(ch.c_str(), static_cast<gssize>(ch.size()));
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
        out += (out.empty() ? "" : ", ") + std::string(code) + " (" + ch + ")";
    }
    return out;
}

}  // namespace

std::string FontCheck::problemOf(const std::string& font, const std::string& text) {
    static std::map<std::string, std::string> answers;
    // The newline keeps font "a" with text "bc" apart from font "ab" with text "c".
    const std::string key = font + '\n' + text;
    if (auto it = answers.find(key); it != answers.end()) return it->second;
    if (answers.size() >= kKeptAnswers) answers.clear();
    std::string problem, named;
    if (!anyInstalled(font, named))
        problem = "font " + named + " is not installed; the text is shown in another font";
    // The whole text is laid out once; its characters are tried singly only when that finds
    // something unknown.
    if (!text.empty() && unknownIn(font, text) > 0) {
        if (!problem.empty()) problem += "; ";
        problem += "no installed font has the characters " + unknownCharacters(font, text) +
                   ", shown as boxes";
    }
    return answers[key] = problem;
}

void FontCheck::report(const TextField& field) {
    const std::string problem = problemOf(field.font(), field.text());
    if (problem.empty()) return;
    const auto movie = field.movie();
    if (!movie) return;  // the player's own text: no author to tell
    movie->problem(
        "", "text field" + (field.name().empty() ? "" : " " + field.name()) + ": " + problem);
}

}  // namespace rt
