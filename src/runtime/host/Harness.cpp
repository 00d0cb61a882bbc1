#include "runtime/host/Harness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "runtime/audio/NullAudioDevice.h"
#include "runtime/display/TextField.h"
#include "runtime/loader/Movie.h"
#include "runtime/timeline/Clip.h"

namespace rt {

namespace {

// Records what the content asks of the window; there is no window.
class RecordingHost : public HostControl {
  public:
    explicit RecordingHost(Runtime& rt) : rt_(rt) {}
    void setFullScreen(bool on) override { rt_.fullScreen = on; }
    // Just sets a flag, so the script goes on and can check it with "expect quit".
    void quit() override { rt_.quitRequested = true; }
    void setSystemPointerVisible(bool visible) override { rt_.systemPointerVisible = visible; }

  private:
    Runtime& rt_;
};

// Empty names are kept: "a//b" gives "a", "" and "b", and find() then refuses the path instead of
// skipping the gap.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (true) {
        auto slash = path.find('/', start);
        // At the last name slash is npos, and substr cuts the oversized length at the end of the
        // string.
        names.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return names;
}

using Visit = std::function<bool(const DisplayObjectPtr&)>;

// A movie's root answers to the movie's name, as an author thinks of it:
// "game1" for the root of Volume2/lession1/game1.movie, wherever it was put.
bool namesMovie(const DisplayObject& object, const std::string& name) {
    return isMovieRoot(object) && std::filesystem::path(object.movie()->path()).stem() == name;
}

// Visits the matches of one name below `in` until `visit` says stop: depth
// first, topmost child first, the node itself before what it holds. Of several
// children of one container with the name, the one code finds by that name
// (childByName), once, so that a scenario reaches what the screen wired.
bool eachBelow(const Container& in, const std::string& name, const Visit& visit) {
    bool namedChildMet = false;
    const auto& children = in.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (child->name() == name) {
            if (!namedChildMet && visit(in.childByName(name))) return true;
            namedChildMet = true;
        } else if (namesMovie(*child, name) && visit(child)) {
            return true;
        }
        if (auto* c = dynamic_cast<const Container*>(child.get())) {
            if (eachBelow(*c, name, visit)) return true;
        }
    }
    return false;
}

// Visits the matches of names[i..] below `at`, each later name inside a match of the one before.
bool eachMatch(const DisplayObjectPtr& at, const std::vector<std::string>& names, std::size_t i,
               const Visit& visit) {
    if (i == names.size()) return visit(at);
    auto* c = dynamic_cast<const Container*>(at.get());
    return c && eachBelow(*c, names[i], [&](const DisplayObjectPtr& match) {
               return eachMatch(match, names, i + 1, visit);
           });
}

// Strict: the walk starts at the parent, so an object is not its own ancestor.
bool isAncestor(const DisplayObject* maybe, const DisplayObject& of) {
    for (const Container* p = of.parent(); p; p = p->parent()) {
        if (p == maybe) return true;
    }
    return false;
}

bool shownOnStage(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return true;
}

// Whether the object draws at p and, on each level below `holder`, nothing
// drawn above it on that level takes the point first.
bool drawnUncovered(const DisplayObject& object, const DisplayObject& holder, Point p) {
    if (!object.hitTestPoint(p.x, p.y, true)) return false;
    // The walk stops below the holder, since what covers the holder itself was settled when the
    // stage chose it as the target.
    for (const DisplayObject* o = &object; o != &holder && o->parent(); o = o->parent()) {
        if (!o->visible()) return false;
        const Container* parent = o->parent();
        // Children with a higher index draw on top, so the search starts just above the object's
        // own index.
        for (int i = parent->childIndex(*o) + 1; i < parent->numChildren(); ++i) {
            const auto sibling = parent->childAt(i);
            // Hidden siblings and those with the mouse off let the point through, so they do not
            // count as covering.
            if (sibling->visible() && sibling->mouseEnabled() &&
                sibling->hitTestPoint(p.x, p.y, true))
                return false;
        }
    }
    return true;
}

Point centreOf(const DisplayObject& object) {
    Rect b = object.stageBounds();
    // Empty bounds have no middle, so the object's own origin is used; a drag can then still end
    // on an empty container.
    if (b.empty()) return object.localToGlobal({0, 0});
    return {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

Harness::Harness(PlayerOptions options) {
    // Must come first, so that code run while the player starts finds this runtime as the current
    // one.
    setCurrentRuntime(&rt_);
    audio_ = std::make_unique<NullAudioDevice>(rt_.clock);
    // Device and host are attached before startPlayer, so that sounds or window requests made
    // during the start have somewhere to go.
    rt_.sound.setDevice(audio_.get());
    host_ = std::make_unique<RecordingHost>(rt_);
    rt_.host = host_.get();
    started_ = startPlayer(rt_, options);
    // The launcher arrives on a posted turn; running those turns here means a
    // script's first line already sees it, without moving time.
    if (started_) rt_.clock.runPosted();
}

Harness::~Harness() {
    // Another runtime may have become current since construction, and code run while the tree is
    // released must see this one.
    setCurrentRuntime(&rt_);
    // Releasing the tree may stop sounds: the device must still be there.
    rt_.stage.reset();
    // The runtime holds plain pointers to the device and the host, which this harness owns, so
    // both are cleared here.
    rt_.sound.setDevice(nullptr);
    rt_.host = nullptr;
}

DisplayObjectPtr Harness::find(const std::string& path) const {
    DisplayObjectPtr first;
    eachMatch(path, [&](const DisplayObjectPtr& o) {
        first = o;
        return true;
    });
    return first;
}

bool Harness::eachMatch(const std::string& path,
                        const std::function<bool(const DisplayObjectPtr&)>& visit) const {
    if (!rt_.stage || path.empty()) return false;
    const auto names = splitPath(path);
    if (std::any_of(names.begin(), names.end(), [](const auto& n) { return n.empty(); }))
        return false;
    return rt::eachMatch(rt_.stage, names, 0, visit);
}

std::optional<Point> Harness::hitPoint(const DisplayObject& object, int finestGrid) const {
    if (!rt_.stage || object.stage() != rt_.stage.get()) return std::nullopt;
    if (!shownOnStage(object)) return std::nullopt;  // no point of it is hit
    const Rect b = object.stageBounds();
    if (b.empty()) return std::nullopt;
    const auto* asContainer = dynamic_cast<const Container*>(&object);
    auto hits = [&](Point p) {
        DisplayObjectPtr t = rt_.stage->pointerTarget(p);
        if (!t) return false;
        if (t.get() == &object) return true;
        if (asContainer && asContainer->contains(*t)) return true;
        if (!isAncestor(t.get(), object) || !drawnUncovered(object, *t, p)) return false;
        // A container with mouseChildren off takes the events of all it holds; any
        // container takes them for the drawn leaves (art, strokes) right inside it.
        auto* holder = dynamic_cast<const Container*>(t.get());
        const bool leafOfTarget = object.parent() == holder && !asContainer &&
                                  !object.pointerTargetable() && object.mouseEnabled();
        return (holder && !holder->mouseChildren()) || leafOfTarget;
    };
    // Ever finer grids over the bounds, each tried nearest the centre first, so
    // that the point found is as central as the covering allows.
    const Point centre{b.x + b.width / 2, b.y + b.height / 2};
    for (int n : {1, 3, 5, 9, 17, 33, 65}) {
        if (n > finestGrid) break;
        std::vector<Point> grid;
        grid.reserve(static_cast<std::size_t>(n * n));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                grid.push_back({b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n});
            }
        }
        auto dist = [&](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
        std::stable_sort(grid.begin(), grid.end(),
                         [&](Point l, Point r) { return dist(l) < dist(r); });
        for (Point p : grid) {
            if (hits(p)) return p;
        }
    }
    return std::nullopt;
}

bool Harness::target(const std::string& path, Point& at) {
    // Of several matches, the first that can be hit: a screen that has gone
    // may leave a hidden element of the name above the one shown.
    bool found = false, hit = false;
    eachMatch(path, [&](const DisplayObjectPtr& object) {
        found = true;
        if (auto p = hitPoint(*object)) {
            at = *p;
            hit = true;
        }
        return hit;
    });
    if (!found) {
        error_ = "no element " + path;
        return false;
    }
    if (!hit) {
        error_ = path + " cannot be hit: it is hidden, covered or off for the pointer";
        return false;
    }
    return true;
}

bool Harness::click(const std::string& path) { return pointerAt(path, true, true); }
bool Harness::press(const std::string& path) { return pointerAt(path, true, false); }
bool Harness::release(const std::string& path) { return pointerAt(path, false, true); }

bool Harness::pointerAt(const std::string& path, bool down, bool up) {
    const CurrentRuntimeScope scope(rt_);
    // What this action's handlers show as a verdict, not an earlier one's.
    rt_.feedbackShown.clear();
    Point p;
    if (!target(path, p)) return false;
    stage().pointerMove(p);
    if (down) stage().pointerDown(p);
    if (up) stage().pointerUp(p);
    // A handler's posted work happens before the next action.
    rt_.clock.runPosted();
    return true;
}

void Harness::move(Point p) {
    const CurrentRuntimeScope scope(rt_);
    if (!rt_.stage) return;  // a player that did not start
    stage().pointerMove(p);
    rt_.clock.runPosted();
}

bool Harness::drag(const std::string& path, const std::string& toPath) {
    // Where to drop: the first match that is shown, else the first.
    DisplayObjectPtr to;
    eachMatch(toPath, [&](const DisplayObjectPtr& o) {
        if (!to) to = o;
        if (!shownOnStage(*o)) return false;
        to = o;
        return true;
    });
    if (!to) {
        error_ = "no element " + toPath;
        return false;
    }
    return dragFrom(path, centreOf(*to));
}

bool Harness::drag(const std::string& path, Point to) { return dragFrom(path, to); }

bool Harness::dragFrom(const std::string& path, Point to) {
    const CurrentRuntimeScope scope(rt_);
    if (!press(path)) return false;
    // The way starts where the press landed, which may be off the object's centre. From x = 20 to
    // x = 120 the moves go to 30, 40 and so on up to 120.
    const Point from = stage().pointer();
    // Several moves, as a hand makes them, so that code following the pointer
    // on each move sees the way and not only the end.
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    // Sent straight to the stage: release() would look for a hittable point on an element and
    // could let go somewhere else.
    stage().pointerUp(to);
    rt_.clock.runPosted();
    return true;
}

void Harness::waitMs(double ms) { rt_.clock.advanceBy(ms); }

void Harness::waitFrames(int n) { rt_.clock.advanceFrames(n); }

bool Harness::shot(const std::string& file, int width, int height) {
    if (!rt_.stage) {
        error_ = "there is no stage";
        return false;
    }
    // If either side is zero or negative, both are replaced by the stage's size, rounded to whole
    // pixels.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(rt_.stage->stageWidth()));
        height = static_cast<int>(std::lround(rt_.stage->stageHeight()));
    }
    renderer_.render(*rt_.stage, width, height);
    if (!renderer_.writePng(file)) {
        error_ = "cannot write " + file;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Scenario scripts

namespace {

std::string trimmed(const std::string& s) {
    // "\r" is included, so scripts with Windows line ends read the same.
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool parseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // from_chars stops at the first character it cannot use, so p == end refuses "12px". It also
    // reads "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// A shot's side in pixels at most: a typo's extra digits would ask for gigabytes.
constexpr int kMaxShotSide = 8192;

bool parseCount(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // A value too large for int sets ec and is refused, as are "-1" and "2.5".
    return ec == std::errc() && p == end && out >= 0;
}

// One script line split into words; `rest(n)` is the text after the first n
// words, kept as written (a TEXT argument may hold spaces and '#').
class Words {
  public:
    explicit Words(const std::string& line) : line_(line) {
        std::string::size_type i = 0;
        while (true) {
            i = line_.find_first_not_of(" \t", i);
            if (i == std::string::npos) break;
            auto e = line_.find_first_of(" \t", i);
            if (e == std::string::npos) e = line_.size();
            words_.push_back(line_.substr(i, e - i));
            // Kept in step with words_, so rest() can cut the original line with its inner spacing
            // intact: in "expect text title Hi  # 1", rest(3) is "Hi  # 1".
            starts_.push_back(i);
            i = e;
        }
    }
    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const { return words_[i]; }
    std::string rest(std::size_t n) const {
        return n < words_.size() ? trimmed(line_.substr(starts_[n])) : "";
    }
    // The words without a trailing comment, for commands that take no TEXT.
    Words withoutComment() const {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            // Only a word that begins with '#' starts a comment, so a name like "a#b" stays whole.
            if (words_[i][0] == '#') return Words(line_.substr(0, starts_[i]));
        }
        return *this;
    }

  private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<std::string::size_type> starts_;
};

class ScriptRunner {
  public:
    explicit ScriptRunner(Harness& h) : h_(h) {}

    // Empty when the line held; otherwise why not.
    std::string run(const std::string& line) {
        const Words all(line);
        const std::string& cmd = all[0];
        const Words w = all.withoutComment();
        std::vector<std::string> words;
        for (std::size_t i = 0; i < w.size(); ++i) words.push_back(w[i]);
        if (auto done = accessCommand(h_, words)) return *done;
        if (cmd == "expect") return expect(all);
        if (cmd == "click" || cmd == "press" || cmd == "release") {
            if (w.size() != 2) return "expected: " + cmd + " PATH";
            bool ok = cmd == "click"   ? h_.click(w[1])
                      : cmd == "press" ? h_.press(w[1])
                                       : h_.release(w[1]);
            return ok ? "" : h_.lastError();
        }
        if (cmd == "move") {
            Point p;
            if (w.size() != 3 || !parseNumber(w[1], p.x) || !parseNumber(w[2], p.y))
                return "expected: move X Y";
            h_.move(p);
            return "";
        }
        if (cmd == "drag") return drag(w);
        if (cmd == "wait") {
            // The clock runs every frame of a wait: a day of it would take
            // hours, so one line waits ten minutes of play at most.
            constexpr double kMaxWaitMs = 10 * 60 * 1000;
            constexpr int kMaxWaitFrames = 10 * 60 * 60;
            double ms = 0;
            int frames = 0;
            if (w.size() == 3 && w[2] == "ms" && parseNumber(w[1], ms) && ms >= 0) {
                if (ms > kMaxWaitMs) return "a wait is at most 600000 ms";
                h_.waitMs(ms);
                return "";
            }
            if (w.size() == 3 && (w[2] == "frames" || w[2] == "frame") &&
                parseCount(w[1], frames)) {
                if (frames > kMaxWaitFrames) return "a wait is at most 36000 frames";
                h_.waitFrames(frames);
                return "";
            }
            return "expected: wait N ms or wait N frames";
        }
        if (cmd == "shot") {
            // An optional size renders the stage scaled, as a screen of that size shows it.
            int width = 0, height = 0;
            const bool sized = w.size() == 4 && parseCount(w[2], width) &&
                               parseCount(w[3], height) && width > 0 && height > 0 &&
                               width <= kMaxShotSide && height <= kMaxShotSide;
            if ((w.size() != 2 && !sized) || w[1].size() < 5 || !w[1].ends_with(".png"))
                return "expected: shot FILE.png or shot FILE.png WIDTH HEIGHT";
            return h_.shot(w[1], width, height) ? "" : h_.lastError();
        }
        return "unknown command " + cmd;
    }

  private:
    std::string drag(const Words& w) {
        // The word count tells the two forms apart: four words name an element, five give
        // coordinates.
        if (w.size() == 4 && w[2] == "to") return h_.drag(w[1], w[3]) ? "" : h_.lastError();
        Point p;
        if (w.size() == 5 && w[2] == "to" && parseNumber(w[3], p.x) && parseNumber(w[4], p.y))
            return h_.drag(w[1], p) ? "" : h_.lastError();
        return "expected: drag PATH to PATH or drag PATH to X Y";
    }

    // "play a/b/../c.mp3" -> "play a/c.mp3": a path of the sound log as the
    // author names the file, for a check that matches either form.
    static std::string folded(const std::string& line) {
        const auto space = line.find(' ');
        if (space == std::string::npos || line.find("..", space) == std::string::npos) return line;
        const auto path = ContentRoot::normalise(line.substr(space + 1));
        return path ? line.substr(0, space + 1) + *path : line;
    }

    std::string expectLine(const std::vector<std::string>& lines, const std::string& what,
                           const std::string& text, bool present) {
        if (text.empty())
            return "expected: expect " + std::string(present ? "" : "no ") + what + " TEXT";
        const bool sounds = what == "sound";
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos ||
                   (sounds && folded(l).find(text) != std::string::npos);
        });
        if (present && found == lines.end()) return "no " + what + " line contains it";
        if (!present && found != lines.end()) return "a " + what + " line contains it: " + *found;
        return "";
    }

    std::string expect(const Words& all) {
        if (all.size() < 2) return "expected: expect WHAT ...";
        const std::string& what = all[1];
        const auto& trace = h_.runtime().trace.lines();
        const auto& sounds = h_.runtime().sound.log();
        if (what == "trace") return expectLine(trace, "trace", all.rest(2), true);
        if (what == "sound") return expectLine(sounds, "sound", all.rest(2), true);
        if (what == "no" && all.size() >= 3 && all[2] == "trace")
            return expectLine(trace, "trace", all.rest(3), false);
        if (what == "no" && all.size() >= 3 && all[2] == "sound")
            return expectLine(sounds, "sound", all.rest(3), false);
        if (what == "text") {
            if (all.size() < 3) return "expected: expect text PATH TEXT";
            auto o = h_.find(all[2]);
            if (!o) return "no element " + all[2];
            auto* t = dynamic_cast<const TextField*>(o.get());
            if (!t) return all[2] + " is not a text field";
            return t->text() == all.rest(3) ? "" : "its text is \"" + t->text() + "\"";
        }

        const Words w = all.withoutComment();
        const std::string shown =
            h_.runtime().feedbackShown.empty() ? "none" : h_.runtime().feedbackShown;
        auto isFeedback = [](const std::string& word) {
            return word == "cheer" || word == "fail" || word == "none";
        };
        if (what == "feedback" && w.size() == 3 && isFeedback(w[2]))
            return shown == w[2] ? "" : "the feedback shown is " + shown;
        if (what == "no" && w.size() >= 3 && w[2] == "feedback") {
            if (w.size() == 3) return shown == "none" ? "" : "the feedback shown is " + shown;
            if (w.size() == 4 && isFeedback(w[3]))
                return shown != w[3] ? "" : "the feedback shown is " + shown;
            return "expected: expect no feedback [cheer|fail|none]";
        }
        if (what == "feedback") return "expected: expect feedback cheer|fail|none";
        if (what == "fullscreen" && w.size() == 2)
            return h_.runtime().fullScreen ? "" : "the player is not full screen";
        if (what == "quit" && w.size() == 2)
            return h_.runtime().quitRequested ? "" : "nothing asked to quit";
        if (what == "missing" && w.size() == 3)
            return h_.find(w[2]) ? "there is an element " + w[2] : "";
        if ((what == "visible" || what == "hidden") && w.size() == 3) {
            // Holds when some match is as expected: a gone screen's hidden
            // element does not hide the shown one of its name, nor the other way.
            bool found = false, held = false;
            h_.eachMatch(w[2], [&](const DisplayObjectPtr& o) {
                found = true;
                held = shownOnStage(*o) == (what == "visible");
                return held;
            });
            if (!found) return "no element " + w[2];
            if (held) return "";
            return what == "visible" ? "it or an ancestor is hidden"
                                     : "it and all its ancestors are visible";
        }
        if (what == "frame" && w.size() == 4) {
            int n = 0;
            if (!parseCount(w[3], n)) return "expected: expect frame PATH N";
            auto o = h_.find(w[2]);
            if (!o) return "no element " + w[2];
            auto* c = dynamic_cast<const Clip*>(o.get());
            if (!c) return w[2] + " is not a clip";
            return c->currentFrame() == n ? ""
                                          : "it is on frame " + std::to_string(c->currentFrame());
        }
        if (what == "label" && w.size() == 4) {
            auto o = h_.find(w[2]);
            if (!o) return "no element " + w[2];
            auto* c = dynamic_cast<const Clip*>(o.get());
            if (!c) return w[2] + " is not a clip";
            return c->currentLabel() == w[3] ? "" : "its label is \"" + c->currentLabel() + "\"";
        }
        if (what == "count" && w.size() == 4) {
            int n = 0;
            if (!parseCount(w[3], n)) return "expected: expect count PATH N";
            auto o = h_.find(w[2]);
            if (!o) return "no element " + w[2];
            auto* c = dynamic_cast<const Container*>(o.get());
            const int has = c ? c->numChildren() : 0;
            return has == n ? "" : "it has " + std::to_string(has) + " children";
        }
        return "unknown or malformed expect";
    }

    Harness& h_;
};

}  // namespace

// Returns 0 when all lines held, 1 at the first line that failed, and 2 when the player never
// started.
int runScript(Harness& harness, std::istream& script, std::ostream& err,
              const std::string& scriptName) {
    if (!harness.started()) {
        const rt::Trace& trace = harness.runtime().trace;
        // The trace is printed because it may tell why the start failed, and no script line will
        // run to check it.
        for (std::size_t i = 0; i < trace.lines().size(); ++i)
            err << Trace::shown(trace.kind(i), trace.lines()[i]) << "\n";
        err << scriptName << ": the player did not start\n";
        return 2;
    }
    ScriptRunner runner(harness);
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        // Counted before blank and comment lines are skipped, so a reported number matches the
        // script file.
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        const std::string why = runner.run(line);
        if (!why.empty()) {
            err << scriptName << ":" << number << ": " << line << ": " << why << "\n";
            // Later lines build on the state left by earlier ones, so the run ends at the first
            // failure.
            return 1;
        }
    }
    return 0;
}

}  // namespace rt
