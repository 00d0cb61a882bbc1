/*
 * Turns the text of a JSON movie document into a checked MovieData, or into a ContentError that
 * tells where and why it was refused. parseMovie tests size and nesting on the raw text, parses
 * it, and hands the tree to readMovie; the small readers either return a valid value or throw
 * Invalid, so the first problem found ends the parse. Sound, art and symbol names are collected
 * before a timeline is read, because TimelineReader checks references against them. SymbolGraph
 * runs last, over the finished symbols, and relies on those references having been resolved.
 * Readers are handed the JSON pointer of their value, which becomes the position in the message.
 */
#include "runtime/content/MovieParser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/content/JsonLines.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Nearest.h"

namespace rt {

std::string ContentError::line() const {
    // where holds either a JSON pointer or the "line L, column C" text from lineColumn. The second
    // form is dropped here because the same position is already passed as numbers and would appear
    // twice.
    const bool syntax = where.rfind("line ", 0) == 0;
    return ContentMessage{file, lineNumber, column, syntax ? "" : where, what}.text();
}

namespace {

using nlohmann::json;

// Limits that keep a hostile or broken file from exhausting the player.
constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
// Applied to the raw text before json::parse runs, so a document that is too deep is refused
// without building its tree.
constexpr int kMaxNesting = kMaxJsonNesting;
constexpr int kMaxFrames = 100000;
constexpr int kMaxSymbolNesting = 64;
// A double because it is compared with the weights SymbolGraph adds up, which are doubles too.
constexpr double kMaxObjects = 100000;
constexpr double kMaxStageSide = 8192;
constexpr double kMaxTextSide = 8192;
constexpr double kMaxTextSize = 1000;
constexpr double kMaxBlur = 255;
constexpr int kMaxGlowQuality = 15;

// Thrown inside the parser only; parseMovie turns it into a ContentError.
struct Invalid {
    // where is a JSON pointer into the document; what is the message without any position in it.
    std::string where, what;
};

// The document root has an empty pointer, which is shown as "/". Callers pass "" rather than "/"
// when keys will be appended, so that child gives "/stage" and not "//stage".
[[noreturn]] void fail(std::string where, std::string what) {
    throw Invalid{where.empty() ? "/" : std::move(where), std::move(what)};
}

// Names from the document go into one trace line: control characters would
// break it in two and a huge key would drown it, so both are tamed. Cuts fall
// between UTF-8 characters.
std::string shortened(std::string_view s) {
    constexpr std::size_t kMax = 64;
    std::size_t end = s.size();
    // If the byte at the cut continues a character, the cut moves back to that character's first
    // byte, which is then left out as well. With a two-byte character at bytes 63 and 64, end goes
    // from 64 to 63 and the result is 63 bytes plus "...".
    if (end > kMax) {
        end = kMax;
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    }
    std::string out;
    for (char c : s.substr(0, end)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    if (end < s.size()) out += "...";
    return out;
}

// RFC 6901: '~' and '/' inside a key are escaped.
std::string child(const std::string& ptr, std::string_view key) {
    // Shortening comes before escaping, so that the cut cannot split an escape sequence such as
    // "~1" in two.
    return ptr + "/" + pointerToken(shortened(key));
}

std::string child(const std::string& ptr, std::size_t index) {
    return ptr + "/" + std::to_string(index);
}

std::string inQuotes(std::string_view s) { return "\"" + shortened(s) + "\""; }

const char* typeName(const json& v) {
    switch (v.type()) {
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        case json::value_t::string:
            return "a string";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::null:
            return "null";
        // nlohmann keeps signed, unsigned and floating numbers as separate types; they all end
        // here, since the difference means nothing to someone editing the document.
        default:
            return "a number";
    }
}

// The caller makes the test and passes its outcome in ok, so one function words every type
// mismatch the same way.
void expectType(const json& v, const std::string& ptr, bool ok, const char* wanted) {
    if (!ok) fail(ptr, std::string("expected ") + wanted + ", found " + typeName(v));
}

// Checks that v is an object holding only the allowed keys.
void expectObject(const json& v, const std::string& ptr,
                  std::initializer_list<std::string_view> allowed) {
    // This must precede the loop: items() also walks a list, using its indexes as keys, and a list
    // would then be reported as an object with the unknown key "0".
    expectType(v, ptr, v.is_object(), "an object");
    for (const auto& [key, value] : v.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // A misspelt key is the commonest slip: name the key it is closest to.
            const std::string meant =
                nearest(key, std::vector<std::string>(allowed.begin(), allowed.end()));
            fail(child(ptr, key),
                 meant.empty() ? "unknown key" : "unknown key; did you mean " + meant + "?");
        }
    }
}

// A null pointer means the key is absent. A key written with the value null is found, and then
// goes through the type check of whoever reads it. The pointer refers into obj, so it is good only
// while the document lives.
const json* member(const json& obj, std::string_view key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const json& required(const json& obj, const std::string& ptr, std::string_view key) {
    const json* v = member(obj, key);
    // The pointer names the key that should have been there, so the message shows what to add and
    // where.
    if (!v) fail(child(ptr, key), "required key is missing");
    return *v;
}

double number(const json& v, const std::string& ptr) {
    expectType(v, ptr, v.is_number(), "a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) fail(ptr, "expected a finite number");
    return d;
}

std::string rangeText(double lo, double hi) {
    // std::to_string writes six decimals, so trailing zeros and then a bare point are removed: 255
    // becomes "255.000000", "255." and finally "255". Zeros before the point survive because the
    // search stops at the point.
    auto fmt = [](double d) {
        std::string s = std::to_string(d);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "must be between " + fmt(lo) + " and " + fmt(hi);
}

double numberIn(const json& v, const std::string& ptr, double lo, double hi) {
    const double d = number(v, ptr);
    // Both ends are allowed, so an alpha of exactly 0 or 1 passes.
    if (d < lo || d > hi) fail(ptr, rangeText(lo, hi));
    return d;
}

double positiveUpTo(const json& v, const std::string& ptr, double hi) {
    const double d = number(v, ptr);
    // Zero is refused here, unlike in numberIn. The limit is printed as an int, so callers should
    // pass a whole number for hi.
    if (d <= 0 || d > hi)
        fail(ptr, "must be greater than 0 and at most " + std::to_string(static_cast<int>(hi)));
    return d;
}

// Integers may be written 3 or 3.0; anything else with a fraction is refused.
// Doubles hold every value the limits allow exactly enough for the range test.
int integer(const json& v, const std::string& ptr, double lo, double hi,
            const char* wanted = "an integer") {
    expectType(v, ptr, v.is_number(), wanted);
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d) fail(ptr, std::string("expected ") + wanted);
    // The range test has to come before the cast at the end, since converting a double that does
    // not fit in an int is undefined behaviour.
    if (d < lo || d > hi) {
        auto text = [](double x) { return std::to_string(static_cast<long long>(x)); };
        if (hi >= std::numeric_limits<int>::max()) fail(ptr, "must be at least " + text(lo));
        fail(ptr, "must be between " + text(lo) + " and " + text(hi));
    }
    return static_cast<int>(d);
}

bool boolean(const json& v, const std::string& ptr) {
    expectType(v, ptr, v.is_boolean(), "a boolean");
    return v.get<bool>();
}

// Returns a reference into the document, not a copy; callers copy it into the result before the
// document goes away.
const std::string& string(const json& v, const std::string& ptr) {
    expectType(v, ptr, v.is_string(), "a string");
    return v.get_ref<const std::string&>();
}

// Accepts two spellings of one value: "#FF8000" and 16744448 both give 0xFF8000. Every refusal
// uses the same text, because a bad value gives no hint which of the two was meant.
std::uint32_t colour(const json& v, const std::string& ptr) {
    constexpr const char* kWanted = "expected a colour \"#RRGGBB\" or an integer 0 to 16777215";
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s.size() != 7 || s[0] != '#') fail(ptr, kWanted);
        std::uint32_t rgb = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            const char c = s[i];
            int d = 0;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                fail(ptr, kWanted);
            }
            // Each digit shifts the earlier ones up by four bits: for "#1A0000" rgb goes 1, then 1
            // * 16 + 10 = 26, and after four zeros 0x1A0000.
            rgb = rgb * 16 + static_cast<std::uint32_t>(d);
        }
        return rgb;
    }
    if (!v.is_number()) fail(ptr, kWanted);
    // A whole number written with a fraction, such as 255.0, is stored as a float and accepted
    // here; 255.5 is not. The range is checked before the cast, which would be undefined for a
    // negative or oversized value.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d || d < 0 || d > 0xFFFFFF) fail(ptr, kWanted);
        return static_cast<std::uint32_t>(d);
    }
    // is_number_integer is true for unsigned numbers too. One of 2^63 or more turns negative in
    // this conversion and is refused with the same message as a truly negative one.
    if (v.is_number_integer() && v.get<std::int64_t>() < 0) fail(ptr, kWanted);
    const auto u = v.get<std::uint64_t>();
    if (u > 0xFFFFFF) fail(ptr, kWanted);
    return static_cast<std::uint32_t>(u);
}

// A path inside a movie: relative, so that it can be confined to the content
// root when it is resolved against the movie's folder.
const std::string& relativePath(const json& v, const std::string& ptr) {
    const auto& s = string(v, ptr);
    if (s.empty()) fail(ptr, "path is empty");
    // A drive prefix counts as absolute even with no slash after it, so "C:a.svg" is refused just
    // like "/a.svg" and "\a.svg".
    const bool drive = s.size() >= 2 && s[1] == ':' &&
                       ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
    if (s[0] == '/' || s[0] == '\\' || drive) fail(ptr, "path must be relative: " + inQuotes(s));
    return s;
}

// What the timelines may refer to, gathered before any timeline is read.
struct Names {
    std::set<std::string> symbols, art, sounds;
};

// The transform values an object actually names. Optionals keep "not written" apart from "written
// with the default value": a key with x = 0 moves the object to 0, while a key without x leaves it
// where it was.
struct TransformFields {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;

    void read(const json& obj, const std::string& ptr) {
        auto num = [&](const char* key, std::optional<double>& out) {
            if (const json* v = member(obj, key)) out = number(*v, child(ptr, key));
        };
        num("x", x);
        num("y", y);
        num("scaleX", scaleX);
        num("scaleY", scaleY);
        num("rotation", rotation);
        // alpha is the one number here with a range; the others may be any finite value, negative
        // ones included.
        if (const json* v = member(obj, "alpha")) alpha = numberIn(*v, child(ptr, "alpha"), 0, 1);
        if (const json* v = member(obj, "visible")) visible = boolean(*v, child(ptr, "visible"));
    }
    // Overlays the written values on t and leaves the rest alone. A placement starts from
    // TransformData's defaults, whereas a key starts from the state the key before it left.
    void applyTo(TransformData& t) const {
        if (x) t.x = *x;
        if (y) t.y = *y;
        if (scaleX) t.scaleX = *scaleX;
        if (scaleY) t.scaleY = *scaleY;
        if (rotation) t.rotation = *rotation;
        if (alpha) t.alpha = *alpha;
        if (visible) t.visible = *visible;
    }
};

Glow readGlow(const json& v, const std::string& ptr) {
    expectObject(v, ptr,
                 {"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"});
    // Starts from Glow's own defaults, so an empty object is a valid glow and each key written
    // replaces just one value.
    Glow g;
    if (const json* c = member(v, "color")) g.color = colour(*c, child(ptr, "color"));
    if (const json* c = member(v, "alpha")) g.alpha = numberIn(*c, child(ptr, "alpha"), 0, 1);
    if (const json* c = member(v, "blurX"))
        g.blurX = numberIn(*c, child(ptr, "blurX"), 0, kMaxBlur);
    if (const json* c = member(v, "blurY"))
        g.blurY = numberIn(*c, child(ptr, "blurY"), 0, kMaxBlur);
    if (const json* c = member(v, "strength")) {
        g.strength = numberIn(*c, child(ptr, "strength"), 0, kMaxBlur);
    }
    if (const json* c = member(v, "quality")) {
        g.quality = integer(*c, child(ptr, "quality"), 0, kMaxGlowQuality);
    }
    if (const json* c = member(v, "inner")) g.inner = boolean(*c, child(ptr, "inner"));
    if (const json* c = member(v, "knockout")) g.knockout = boolean(*c, child(ptr, "knockout"));
    return g;
}

TextData readText(const json& v, const std::string& ptr) {
    expectObject(v, ptr, {"text", "font", "size", "color", "align", "width", "height"});
    TextData t;
    if (const json* c = member(v, "text")) t.text = string(*c, child(ptr, "text"));
    if (const json* c = member(v, "font")) t.font = string(*c, child(ptr, "font"));
    // The font size must be above zero, while the width and height of the field below may be zero.
    if (const json* c = member(v, "size"))
        t.size = positiveUpTo(*c, child(ptr, "size"), kMaxTextSize);
    if (const json* c = member(v, "color")) t.color = colour(*c, child(ptr, "color"));
    if (const json* c = member(v, "align")) {
        t.align = string(*c, child(ptr, "align"));
        if (t.align != "left" && t.align != "center" && t.align != "right") {
            fail(child(ptr, "align"), "must be \"left\", \"center\" or \"right\"");
        }
    }
    if (const json* c = member(v, "width"))
        t.width = numberIn(*c, child(ptr, "width"), 0, kMaxTextSide);
    if (const json* c = member(v, "height")) {
        t.height = numberIn(*c, child(ptr, "height"), 0, kMaxTextSide);
    }
    return t;
}

std::string frameRange(int lo, int hi) {
    return "must be a frame between " + std::to_string(lo) + " and " + std::to_string(hi);
}

// Reads one timeline and is used once: read moves the result out, after which only order() is of
// use. The Names object is held by reference, so it must outlive the reader and be complete before
// read is called.
class TimelineReader {
  public:
    TimelineReader(const Names& names, std::string ptr) : names_(names), ptr_(std::move(ptr)) {}
    // For each placement as sorted, its index in the document (for messages).
    const std::vector<std::size_t>& order() const { return order_; }

    TimelineData read(const json& v) {
        expectObject(v, ptr_, {"frames", "labels", "actions", "placements"});
        // The reading order is fixed, whatever the order in the document. The frame count comes
        // first because labels, actions and placements are checked against it, and labels come
        // before actions because a goto may name one.
        if (const json* f = member(v, "frames")) {
            tl_.totalFrames = integer(*f, child(ptr_, "frames"), 1, kMaxFrames);
        }
        if (const json* l = member(v, "labels")) readLabels(*l, child(ptr_, "labels"));
        if (const json* a = member(v, "actions")) readActions(*a, child(ptr_, "actions"));
        if (const json* p = member(v, "placements")) readPlacements(*p, child(ptr_, "placements"));
        return std::move(tl_);
    }

  private:
    // Like integer, but with messages that speak of frames. Both lo and hi are valid frames.
    static int frame(const json& v, const std::string& ptr, int lo, int hi) {
        expectType(v, ptr, v.is_number(), "a frame number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d) fail(ptr, "expected a frame number");
        if (d < lo || d > hi) fail(ptr, frameRange(lo, hi));
        return static_cast<int>(d);
    }

    void readLabels(const json& v, const std::string& ptr) {
        expectType(v, ptr, v.is_object(), "an object");
        for (const auto& [label, f] : v.items()) {
            const std::string p = child(ptr, label);
            if (label.empty()) fail(p, "a label may not be empty");
            tl_.labels.emplace_back(label, frame(f, p, 1, tl_.totalFrames));
            // The set is for lookups by name; tl_.labels is about to be sorted by frame and cannot
            // be searched by name quickly.
            labelNames_.insert(label);
        }
        // nlohmann's default object hands out keys in alphabetical order, and the stable sort
        // keeps that order for labels that share a frame.
        std::stable_sort(tl_.labels.begin(), tl_.labels.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    bool hasLabel(const std::string& label) const { return labelNames_.count(label) != 0; }

    // Frame keys are written as plain decimal numbers ("12"), nothing else.
    int frameKey(const std::string& key, const std::string& ptr) const {
        // At most nine digits keeps std::stoi from overflowing, since 999999999 fits in an int.
        // Leading zeros are refused, so "12" and "012" cannot both add actions to frame 12. "0" is
        // let through to get the clearer range message below.
        const bool digits =
            !key.empty() && key.size() <= 9 && (key[0] != '0' || key == "0") &&
            std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) fail(ptr, "expected a frame number as the key");
        const int f = std::stoi(key);
        if (f < 1 || f > tl_.totalFrames) fail(ptr, frameRange(1, tl_.totalFrames));
        return f;
    }

    void readActions(const json& v, const std::string& ptr) {
        expectType(v, ptr, v.is_object(), "an object");
        for (const auto& [key, list] : v.items()) {
            const std::string p = child(ptr, key);
            const int f = frameKey(key, p);
            expectType(list, p, list.is_array(), "a list of actions");
            // The entry is made even when the list is empty, so a frame with no actions in its
            // list still appears in the map.
            auto& out = tl_.actions[f];
            for (std::size_t i = 0; i < list.size(); ++i) {
                out.push_back(readAction(list[i], child(p, i)));
            }
        }
    }

    Action readAction(const json& v, const std::string& ptr) const {
        Action a;
        // Actions without an argument are plain strings; those with one are objects whose single
        // key is the action's name and whose value is the argument.
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if (s == "stop") {
                a.kind = Action::Kind::Stop;
            } else if (s == "play") {
                a.kind = Action::Kind::Play;
            } else if (s == "stopAllSounds") {
                a.kind = Action::Kind::StopAllSounds;
            } else {
                fail(ptr, "unknown action " + inQuotes(s));
            }
            return a;
        }
        expectType(v, ptr, v.is_object(), "an action");
        // With exactly one entry, v.begin() below is valid and there is no question of which
        // action runs first.
        if (v.size() != 1) fail(ptr, "an action object has exactly one key");
        const std::string& key = v.begin().key();
        const json& arg = v.begin().value();
        const std::string p = child(ptr, key);
        if (key == "gotoAndStop" || key == "gotoAndPlay") {
            a.kind = key == "gotoAndStop" ? Action::Kind::GotoAndStop : Action::Kind::GotoAndPlay;
            // The JSON type decides, not the content: "5" is looked up as a label, while 5 is a
            // frame number. With a label a.frame stays 0, which is no valid frame, and that tells
            // the two forms apart later.
            if (arg.is_string()) {
                a.text = arg.get<std::string>();
                if (!hasLabel(a.text))
                    fail(p, "no label " + inQuotes(a.text) + " in this timeline");
            } else {
                expectType(arg, p, arg.is_number(), "a frame number or a label");
                a.frame = frame(arg, p, 1, tl_.totalFrames);
            }
        } else if (key == "parentGotoAndStop") {
            // The holder's frames are not known here (a symbol may be placed in
            // several clips): the number is clamped when the action runs.
            a.kind = Action::Kind::ParentGotoAndStop;
            // Only the general frame limit can be applied here.
            a.frame = frame(arg, p, 1, kMaxFrames);
        } else if (key == "sound") {
            a.kind = Action::Kind::PlaySound;
            a.text = string(arg, p);
            if (!names_.sounds.count(a.text)) fail(p, "no sound " + inQuotes(a.text));
        } else if (key == "trace") {
            a.kind = Action::Kind::Trace;
            a.text = string(arg, p);
        } else {
            fail(p, "unknown action");
        }
        return a;
    }

    void readPlacements(const json& v, const std::string& ptr) {
        expectType(v, ptr, v.is_array(), "a list");
        std::vector<std::pair<Placement, std::size_t>> read;
        read.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            read.emplace_back(readPlacement(v[i], child(ptr, i)), i);
        }
        // Sorting by depth and then by first frame gives the order TimelineData promises and puts
        // the placements that could collide next to each other.
        std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.depth, a.first.from) < std::pair(b.first.depth, b.first.from);
        });
        // Comparing neighbours is enough: once each span starts after the one before it ends, no
        // two spans at that depth can meet. At depth 1, frames 1 to 10 followed by 5 to 12 fail
        // because 5 <= 10, and the message reports frames 5 to 10.
        for (std::size_t i = 1; i < read.size(); ++i) {
            const auto& [prev, prevIndex] = read[i - 1];
            const auto& [next, nextIndex] = read[i];
            if (prev.depth == next.depth && next.from <= prev.to) {
                // The placement that comes later in the document is the one blamed, whatever the
                // sort did, and the message names the earlier one.
                const std::size_t later = std::max(prevIndex, nextIndex);
                const std::size_t other = std::min(prevIndex, nextIndex);
                fail(child(ptr, later), "overlaps placement " + std::to_string(other) +
                                            " at depth " + std::to_string(next.depth) +
                                            " on frames " + std::to_string(next.from) + " to " +
                                            std::to_string(std::min(prev.to, next.to)));
            }
        }
        // order_ and tl_.placements grow together, so order_[i] is the document index of the i-th
        // sorted placement. SymbolGraph depends on this to point at the right entry.
        for (auto& [p, index] : read) {
            p.sourceIndex = index;
            tl_.placements.push_back(std::move(p));
            order_.push_back(index);
        }
    }

    Placement readPlacement(const json& v, const std::string& ptr) const {
        expectObject(
            v, ptr,
            {"depth", "from", "to", "symbol", "art", "text", "name", "x", "y", "scaleX", "scaleY",
             "rotation", "alpha", "visible", "tint", "glow", "mouseEnabled", "keys"});
        Placement p;
        p.depth = integer(required(v, ptr, "depth"), child(ptr, "depth"), 0,
                          std::numeric_limits<int>::max());
        if (const json* f = member(v, "from")) {
            p.from = frame(*f, child(ptr, "from"), 1, tl_.totalFrames);
        }
        // Without "to" a placement lasts a single frame. When "to" is given, p.from is its lower
        // bound, so a span cannot end before it starts.
        p.to = p.from;
        if (const json* t = member(v, "to"))
            p.to = frame(*t, child(ptr, "to"), p.from, tl_.totalFrames);

        const json* sym = member(v, "symbol");
        const json* art = member(v, "art");
        const json* text = member(v, "text");
        // Each comparison counts as 0 or 1, so the sum is the number of kinds named. Both none and
        // two or more are refused.
        if ((sym != nullptr) + (art != nullptr) + (text != nullptr) != 1) {
            fail(ptr, "exactly one of \"symbol\", \"art\" and \"text\" is required");
        }
        if (sym) {
            p.kind = Placement::Kind::Symbol;
            p.ref = string(*sym, child(ptr, "symbol"));
            // SymbolGraph later looks this id up with at(), which would throw if the reference had
            // not been checked here.
            if (!names_.symbols.count(p.ref))
                fail(child(ptr, "symbol"), "no symbol " + inQuotes(p.ref));
        } else if (art) {
            p.kind = Placement::Kind::Art;
            p.ref = string(*art, child(ptr, "art"));
            if (!names_.art.count(p.ref)) fail(child(ptr, "art"), "no art " + inQuotes(p.ref));
        } else {
            p.kind = Placement::Kind::Text;
            p.text = readText(*text, child(ptr, "text"));
        }
        if (const json* n = member(v, "name")) p.name = string(*n, child(ptr, "name"));
        TransformFields own;
        own.read(v, ptr);
        own.applyTo(p.transform);
        if (const json* t = member(v, "tint")) p.tint = colour(*t, child(ptr, "tint"));
        if (const json* g = member(v, "glow")) p.glow = readGlow(*g, child(ptr, "glow"));
        if (const json* m = member(v, "mouseEnabled")) {
            p.mouseEnabled = boolean(*m, child(ptr, "mouseEnabled"));
        }
        // Keys come last because readKeys needs the finished span to check their frames and the
        // finished transform as the starting state.
        if (const json* k = member(v, "keys")) readKeys(*k, child(ptr, "keys"), p);
        return p;
    }

    // Keys may come in any order; each carries the values in force at its
    // frame, so a key that names only x keeps the rest from the key before.
    void readKeys(const json& v, const std::string& ptr, Placement& p) const {
        expectType(v, ptr, v.is_array(), "a list");
        // A key as written, before missing values are filled in. index remembers its place in the
        // document, which the sort would otherwise lose and the messages need.
        struct Raw {
            int frame;
            bool tween;
            TransformFields fields;
            std::size_t index;
        };
        std::vector<Raw> raw;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string kp = child(ptr, i);
            const json& k = v[i];
            expectObject(
                k, kp,
                {"frame", "tween", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"});
            // A key must lie inside the placement's own span, not just inside the timeline.
            Raw r{frame(required(k, kp, "frame"), child(kp, "frame"), p.from, p.to), false, {}, i};
            if (const json* t = member(k, "tween")) r.tween = boolean(*t, child(kp, "tween"));
            r.fields.read(k, kp);
            raw.push_back(std::move(r));
        }
        std::stable_sort(raw.begin(), raw.end(),
                         [](const Raw& a, const Raw& b) { return a.frame < b.frame; });
        // state runs through the keys in frame order, so the sort must come first. From x = 0, y =
        // 5, a key at frame 10 with x = 100 gives (100, 5), and one at frame 20 with y = 50 gives
        // (100, 50).
        TransformData state = p.transform;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // After the sort, two keys on one frame are neighbours. Neither could be said to win,
            // so the later one in the document is refused.
            if (i > 0 && raw[i].frame == raw[i - 1].frame) {
                fail(child(child(ptr, std::max(raw[i].index, raw[i - 1].index)), "frame"),
                     "two keys at frame " + std::to_string(raw[i].frame));
            }
            raw[i].fields.applyTo(state);
            p.keys.push_back(TransformKey{raw[i].frame, state, raw[i].tween});
        }
    }

    const Names& names_;
    std::string ptr_;
    TimelineData tl_;
    std::vector<std::size_t> order_;
    std::set<std::string> labelNames_;
};

StageData readStage(const json& v, const std::string& ptr) {
    expectObject(v, ptr, {"width", "height", "fps", "background"});
    StageData s;
    // Set as soon as the key exists, even for an empty object, so a stage that was given can be
    // told from one left at its defaults.
    s.present = true;
    if (const json* c = member(v, "width"))
        s.width = positiveUpTo(*c, child(ptr, "width"), kMaxStageSide);
    if (const json* c = member(v, "height")) {
        s.height = positiveUpTo(*c, child(ptr, "height"), kMaxStageSide);
    }
    if (const json* c = member(v, "fps")) s.fps = positiveUpTo(*c, child(ptr, "fps"), 120);
    if (const json* c = member(v, "background"))
        s.background = colour(*c, child(ptr, "background"));
    return s;
}

ArtData readArt(const std::string& id, const json& v, const std::string& ptr) {
    expectObject(v, ptr, {"file", "svg", "x", "y"});
    ArtData a;
    a.id = id;
    const json* file = member(v, "file");
    const json* svg = member(v, "svg");
    // The two tests are equal both when neither key is there and when both are, so one comparison
    // covers either mistake.
    if ((file != nullptr) == (svg != nullptr)) {
        fail(ptr, "exactly one of \"file\" and \"svg\" is required");
    }
    if (file) a.file = relativePath(*file, child(ptr, "file"));
    if (svg) a.inlineSvg = string(*svg, child(ptr, "svg"));
    if (const json* c = member(v, "x")) a.offset.x = number(*c, child(ptr, "x"));
    if (const json* c = member(v, "y")) a.offset.y = number(*c, child(ptr, "y"));
    return a;
}

using PlacementOrder = std::map<std::string, std::vector<std::size_t>>;

// Symbols placing themselves, directly or through others, would make
// instantiation recurse for ever; a long chain or a wide tree of symbols
// would exhaust the stack or the memory. Walks the symbol graph once.
class SymbolGraph {
  public:
    // Keeps references only, so the movie and the order map must outlive the check.
    SymbolGraph(const MovieData& movie, const PlacementOrder& order)
        : movie_(movie), order_(order) {}

    // Every symbol is visited, so a cycle or an overlong chain is refused even in a symbol nothing
    // places. The object count is judged for the root alone, and must wait until the symbols it
    // places have been measured.
    void check() {
        for (const auto& [id, symbol] : movie_.symbols) visit(id, 1);
        if (weigh(movie_.root) > kMaxObjects) {
            fail("/timeline", "the movie would make more than " +
                                  std::to_string(static_cast<int>(kMaxObjects)) +
                                  " display objects");
        }
    }

  private:
    // Kept per symbol once its whole subtree is done. A symbol that places no other symbol has
    // height 1.
    struct Measure {
        int height;     // symbol levels, itself included
        double weight;  // objects one instance makes at most, over all its frames
    };

    double weigh(const TimelineData& tl) const {
        // The first 1 is the clip itself. A symbol with three pieces of art weighs 4, and a
        // timeline placing it twice weighs 1 + 4 + 4 = 9. Placements count even when their frame
        // spans never meet.
        double total = 1;
        for (const auto& p : tl.placements) {
            total += p.kind == Placement::Kind::Symbol ? measured_.at(p.ref).weight : 1;
            // Stops at one above the limit, which keeps nested doublings from growing without
            // bound and still makes any timeline that includes this one exceed the limit.
            if (total > kMaxObjects) return kMaxObjects + 1;
        }
        return total;
    }

    // Both the walk's own depth and the memoised heights are bounded, so the
    // verdict does not depend on where the walk starts.
    void visit(const std::string& id, int level) {
        // A symbol measured earlier is not walked again, so one that is placed in many clips costs
        // a single walk.
        if (measured_.count(id)) return;
        const std::string ptr = child("/symbols", id);
        const std::string tooDeep =
            "symbols nested deeper than " + std::to_string(kMaxSymbolNesting) + " levels";
        if (level > kMaxSymbolNesting) fail(ptr, tooDeep);
        path_.push_back(id);
        const auto& tl = movie_.symbols.at(id).timeline;
        int height = 1;
        for (std::size_t i = 0; i < tl.placements.size(); ++i) {
            const auto& p = tl.placements[i];
            if (p.kind != Placement::Kind::Symbol) continue;
            // path_ holds the symbols from the start of the walk down to this one. Meeting one of
            // them again closes a loop: with A, B, C on the path and C placing B, the text is "B
            // -> C -> B".
            auto onPath = std::find(path_.begin(), path_.end(), p.ref);
            if (onPath != path_.end()) {
                // A long loop is shown by its ends.
                const auto n = static_cast<std::size_t>(path_.end() - onPath);
                std::string cycle;
                for (std::size_t k = 0; k < n; ++k) {
                    // For a loop of 8, entries 0 to 2 are shown, then k jumps to 6, so that 6 and
                    // 7 follow the dots.
                    if (n > 6 && k == 3) {
                        cycle += "... -> ";
                        k = n - 2;
                    }
                    cycle += shortened(*(onPath + static_cast<std::ptrdiff_t>(k))) + " -> ";
                }
                const auto& order = order_.at(id);
                // i counts sorted placements; order turns it back into the index the document
                // uses.
                fail(child(child(child(ptr, "timeline"), "placements"), order.at(i)) + "/symbol",
                     "symbol " + inQuotes(p.ref) + " contains itself: " + cycle + shortened(p.ref));
            }
            visit(p.ref, level + 1);
            height = std::max(height, measured_.at(p.ref).height + 1);
        }
        path_.pop_back();
        // The level test alone would miss chains whose lower part was measured earlier. With 40
        // symbols already measured and 30 above them, level gets no further than 31, but height
        // reaches 65 on the way back and is refused here.
        if (height > kMaxSymbolNesting) fail(ptr, tooDeep);
        // Stored only after the children are done, since weigh reads their measures.
        measured_[id] = Measure{height, weigh(tl)};
    }

    const MovieData& movie_;
    const PlacementOrder& order_;
    std::vector<std::string> path_;
    std::map<std::string, Measure> measured_;
};

// The byte offset nlohmann reports, as "line L, column C".
std::string lineColumn(std::string_view text, std::size_t offset) {
    const auto [line, column] = lineAndColumn(text, offset);
    // ContentError::line recognises this text by its leading "line ", so the two must change
    // together.
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's text, without its prefix, its own position and the raw token
// (which may be long or not valid UTF-8).
std::string syntaxWhat(const std::string& message) {
    std::string what = message;
    const auto col = what.find("column ");
    if (col != std::string::npos) {
        const auto colon = what.find(": ", col);
        if (colon != std::string::npos) what = what.substr(colon + 2);
    } else if (const auto bracket = what.find("] "); bracket != std::string::npos) {
        what = what.substr(bracket + 2);
    }
    // The token sits between "; last read: " and an optional "; expected", so the part before it
    // and the expectation after it are joined.
    const auto lastRead = what.find("; last read: ");
    if (lastRead != std::string::npos) {
        const auto expected = what.rfind("; expected");
        std::string tail =
            expected != std::string::npos && expected > lastRead ? what.substr(expected) : "";
        what = what.substr(0, lastRead) + tail;
    }
    std::string clean;
    // All bytes outside printable ASCII become '?', so the cut at 200 bytes cannot leave half a
    // character behind.
    for (char c : what.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        clean += (u < 0x20 || u >= 0x7F) ? '?' : c;
    }
    return clean;
}

MovieData readMovie(const json& doc) {
    expectType(doc, "/", doc.is_object(), "an object");
    const json* format = member(doc, "format");
    if (!format) fail("/format", "required key is missing");
    // Checked before the other keys, so a document of another format is told so instead of having
    // its keys called unknown. 1.0 is accepted as well as 1.
    if (!format->is_number() || format->get<double>() != 1) fail("/format", "format must be 1");
    expectObject(doc, "",
                 {"format", "stage", "class", "params", "sounds", "art", "symbols", "timeline"});

    MovieData movie;
    Names names;
    if (const json* s = member(doc, "stage")) movie.stage = readStage(*s, "/stage");
    if (const json* c = member(doc, "class")) movie.className = string(*c, "/class");
    // Taken over as it stands, with any JSON type allowed; nothing in the parser looks inside.
    if (const json* p = member(doc, "params")) movie.params = *p;
    if (const json* s = member(doc, "sounds")) {
        expectType(*s, "/sounds", s->is_object(), "an object");
        for (const auto& [name, path] : s->items()) {
            movie.sounds[name] = relativePath(path, child("/sounds", name));
            names.sounds.insert(name);
        }
    }
    if (const json* a = member(doc, "art")) {
        expectType(*a, "/art", a->is_object(), "an object");
        for (const auto& [id, art] : a->items()) {
            movie.art[id] = readArt(id, art, child("/art", id));
            names.art.insert(id);
        }
    }
    const json* symbols = member(doc, "symbols");
    if (symbols) {
        expectType(*symbols, "/symbols", symbols->is_object(), "an object");
        // Ids are gathered in a pass of their own, because a symbol may place one that is read
        // after it.
        for (const auto& [id, symbol] : symbols->items()) names.symbols.insert(id);
    }
    const json& rootTimeline = required(doc, "", "timeline");

    PlacementOrder order;
    if (symbols) {
        for (const auto& [id, symbol] : symbols->items()) {
            const std::string ptr = child("/symbols", id);
            expectObject(symbol, ptr, {"class", "timeline"});
            SymbolData s;
            s.id = id;
            if (const json* c = member(symbol, "class"))
                s.className = string(*c, child(ptr, "class"));
            // A symbol without a timeline keeps an empty order, matching the default timeline of
            // one frame with no placements.
            auto& placementOrder = order[id];
            if (const json* t = member(symbol, "timeline")) {
                TimelineReader reader(names, child(ptr, "timeline"));
                s.timeline = reader.read(*t);
                // order() is filled by read, so it can be fetched only afterwards.
                placementOrder = reader.order();
            }
            movie.symbols[id] = std::move(s);
        }
    }
    movie.root = TimelineReader(names, "/timeline").read(rootTimeline);

    // Needs all symbols and the root in place, as symbols may refer to one another in any order.
    SymbolGraph(movie, order).check();
    return movie;
}

}  // namespace

ParseResult parseMovie(std::string_view text, const std::string& fileName) {
    // Starts at the document root, which is the position reported when a failure has none of its
    // own, such as a text that is too large.
    ContentError error{fileName, "/", ""};
    auto at = [&](std::size_t offset) {
        error.where = lineColumn(text, offset);
        std::tie(error.lineNumber, error.column) = lineAndColumn(text, offset);
    };
    try {
        if (text.size() > kMaxBytes) {
            error.what = "larger than 16 MiB";
            return error;
        }
        if (auto deep = nestedBeyond(text, kMaxNesting)) {
            at(*deep);
            error.what = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
            return error;
        }
        json doc;
        try {
            doc = json::parse(text.begin(), text.end());
        } catch (const json::parse_error& e) {
            // nlohmann counts bytes from 1 and uses 0 for an unknown position, while at takes an
            // offset from 0.
            at(e.byte == 0 ? 0 : e.byte - 1);
            error.what = syntaxWhat(e.what());
            return error;
        } catch (const json::out_of_range& e) {
            // A number too large for a double; nlohmann gives no offset, so
            // point at the number's first appearance.
            std::string what = syntaxWhat(e.what());
            // The number stands between single quotes in the message. If the 200-byte cut removed
            // the closing quote, both searches find the same one, q2 > q1 fails, and the error
            // points at the start of the text.
            const auto q1 = what.find('\''), q2 = what.rfind('\'');
            std::size_t first = 0;
            if (q1 != std::string::npos && q2 > q1) {
                first = text.find(what.substr(q1 + 1, q2 - q1 - 1));
                if (first == std::string_view::npos) first = 0;
            }
            at(first);
            error.what = what;
            return error;
        }
        return readMovie(doc);
    } catch (const Invalid& invalid) {
        error.where = invalid.where;
        error.what = invalid.what;
        // Invalid carries only a pointer, so the line is looked up in the text afterwards; the
        // column is left unset.
        error.lineNumber = lineOfPointer(text, invalid.where);
    } catch (const std::exception& e) {
        // Catches what the readers do not raise themselves, such as a failed allocation, so that
        // it is reported like any other refusal.
        error.what = std::string("cannot be read: ") + syntaxWhat(e.what());
    } catch (...) {
        error.what = "cannot be read";
    }
    return error;
}

}  // namespace rt
