#include "volume/ContentChecker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <variant>

#include "Codes/Registration.h"
#include "Codes/ScreenNeeds.h"
#include "Codes/games/GameBinding.h"
#include "Codes/home/Index.h"
#include "Codes/lessons/LessonIndex.h"
#include "Codes/lessons/LessonSets.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "Codes/practice/PracticeRows.h"
#include "framework/Common.h"
#include "framework/MenuBase.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/content/JsonLines.h"
#include "runtime/content/MovieParser.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Nearest.h"
#include "runtime/core/Runtime.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"
#include "runtime/render/FontCheck.h"

namespace tadpole {

namespace fs = std::filesystem;

std::string Finding::text() const {
    return rt::ContentMessage{file, line, column, pointer, what}.text();
}

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string folderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// The class a movie of this file name must name: screens are bound by their
// movie's name ("game3.movie" plays class game3); "" where any class will do.
std::string classForFile(const std::string& stem) {
    static const std::set<std::string> screens = {"qingjing", "tanmi1", "tanmi2", "baobao"};
    if (stem == "index") return "Index";
    if (screens.count(stem)) return stem;
    if (stem.size() == 5 && stem.rfind("game", 0) == 0 && stem[4] >= '1' && stem[4] <= '7')
        return stem;
    return "";
}

// The placement a path names: "panelHost/btn0" is btn0 inside the symbol
// placed as panelHost. Null when a name on the way is not placed.
const rt::Placement* placementAt(const rt::MovieData& data, const std::string& path) {
    const rt::TimelineData* in = &data.root;
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const rt::Placement* placed = nullptr;
        for (const auto& p : in->placements)
            if (p.name == name) placed = &p;
        if (!placed || slash == std::string::npos) return placed;
        const rt::SymbolData* s =
            placed->kind == rt::Placement::Kind::Symbol ? data.symbol(placed->ref) : nullptr;
        if (!s) return nullptr;
        in = &s->timeline;
        from = slash + 1;
    }
}

// Whether an element placed so draws nothing on its first frame: its box is
// then empty, and an empty box catches no dropped piece. Art is taken to draw;
// what is wrong with it is named with the art.
bool drawsNothing(const rt::MovieData& data, const rt::Placement& p, int depth = 0) {
    if (p.transform.scaleX == 0 || p.transform.scaleY == 0) return true;
    if (p.kind == rt::Placement::Kind::Text) return p.text.width <= 0 || p.text.height <= 0;
    const rt::SymbolData* s = p.kind == rt::Placement::Kind::Symbol ? data.symbol(p.ref) : nullptr;
    if (!s || depth > 32) return false;
    for (const auto& child : s->timeline.placements)
        if (child.from <= 1 && child.to >= 1 && child.transform.visible &&
            !drawsNothing(data, child, depth + 1))
            return false;
    return true;
}

int gameKind(const std::string& className) {
    if (className.size() == 5 && className.rfind("game", 0) == 0 && className[4] >= '1' &&
        className[4] <= '7')
        return className[4] - '0';
    return 0;
}

// "btn0", "btn1" ... "btn9", "color1" -> "btn0 … btn9, color1": a run of one
// prefix in a row is written by its ends.
std::string namesText(const std::vector<std::string>& names) {
    auto split = [](const std::string& n, std::string& prefix) {
        const auto digits = n.find_last_not_of("0123456789");
        if (digits == std::string::npos || digits + 1 == n.size() || n.size() - digits > 7)
            return -1;
        prefix = n.substr(0, digits + 1);
        return std::stoi(n.substr(digits + 1));
    };
    std::string out;
    for (std::size_t i = 0; i < names.size();) {
        std::string prefix, next;
        const int first = split(names[i], prefix);
        std::size_t j = i + 1;
        if (first >= 0)
            while (j < names.size() && split(names[j], next) == first + static_cast<int>(j - i) &&
                   next == prefix)
                ++j;
        out += out.empty() ? "" : ", ";
        out += names[i];
        if (j - i > 2) out += " … " + names[j - 1];
        if (j - i == 2) out += ", " + names[j - 1];
        i = j;
    }
    return out;
}

// What the child meets when a standard button is missing; "" for any other name.
std::string missingButton(const std::string& name, const StandardButtons& b) {
    if (name == "btnReturn") return "the child cannot leave the screen for the menu";
    if (name == "btnRestart") return "the child cannot start the screen again";
    if (name == "btnCheck") return "the child cannot have the answer checked";
    if (name == "btnIntro")
        return b.intro == IntroWiring::Silence ? "the child cannot silence the screen"
                                               : "the child cannot hear the instruction";
    if (name == "btnNext") return "the child cannot go on to " + lower(b.next);
    if (name == "btnPrev") return "the child cannot go back to " + lower(b.prev);
    return "";
}

// A screen's problem with what the child then meets appended: "WHAT; EFFECT".
std::string withEffect(const std::string& what, const std::string& effect) {
    return effect.empty() ? what : what + "; " + effect;
}

// One volume being checked: the findings so far, and the runtime services the
// shared readers (content root, art library, lesson sets) report through.
class Check {
  public:
    explicit Check(const fs::path& root) : scope_(runtime_) {
        runtime_.content = rt::ContentRoot(root);
        registerClasses(runtime_.classes);
    }

    std::vector<Finding> run() {
        const fs::path& root = runtime_.content.root();
        if (rt::ContentFile(root / "index.movie").problem() == "is missing")
            add({"index.movie", 1, "", "the launcher movie is missing"});
        for (const auto& m : walk(root)) movie(m);
        for (const auto& [file, n] : unlisted_)
            findings_.push_back(
                {file, 1, "", "and " + std::to_string(n) + " more problems not listed here"});
        std::sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
            return std::tie(a.file, a.line, a.pointer, a.what) <
                   std::tie(b.file, b.line, b.pointer, b.what);
        });
        findings_.erase(
            std::unique(findings_.begin(), findings_.end(),
                        [](const Finding& a, const Finding& b) { return a.text() == b.text(); }),
            findings_.end());
        return findings_;
    }

  private:
    // A file gives at most this many lines; the rest are counted in one more.
    // A movie of thousands of faults would otherwise give thousands of lines,
    // each costing a walk over its text to find its line.
    static constexpr int kLinesPerFile = 100;

    void add(Finding f) {
        if (!room(f.file)) return;
        ++lines_[f.file];
        findings_.push_back(std::move(f));
    }
    // Whether `file` may give another line; when not, the line is counted.
    bool room(const std::string& file) {
        if (lines_[file] < kLinesPerFile) return true;
        ++unlisted_[file];
        return false;
    }

    // Runs a shared reader and turns each trace line it writes ("FILE:LINE:
    // POINTER: WHAT") into a finding, so the checker and the player say the
    // same thing. A line that names no file (a refused path) is about `file`
    // at `pointer`.
    template <class F>
    auto traced(F&& read, const std::string& file = "", const std::string& pointer = "") {
        const std::size_t before = runtime_.trace.lines().size();
        auto result = read();
        const auto& lines = runtime_.trace.lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            if (runtime_.trace.kind(i) == rt::TraceKind::Note) continue;
            const std::string& line = lines[i];
            // The file is known: its name may hold what the form does not parse (a space).
            const std::string named = rt::oneLine(file) + ": ";
            auto m = !file.empty() && line.rfind(named, 0) == 0
                         ? rt::ContentMessage{file, 0, 0, "", line.substr(named.size())}
                         : rt::ContentMessage::parse(line);
            if (m.file.empty() && !file.empty()) m = {file, lineOf(pointer), 0, pointer, m.what};
            add({m.file, std::max(m.line, 1), m.pointer, m.what, m.column});
        }
        return result;
    }

    // The movies of the volume, by their paths inside the root as the player
    // names them. Links are not followed: a movie or a folder that is a link
    // is judged as the player judges it, by where it leads.
    std::vector<std::string> walk(const fs::path& root) {
        std::vector<std::string> movies;
        std::error_code ec;
        for (fs::recursive_directory_iterator
                 it(root, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            const std::string rel = it->path().lexically_relative(root).generic_string();
            std::error_code kind;
            if (it->path().extension() == ".movie") {
                movies.push_back(rel);
                if (it->is_directory(kind)) it.disable_recursion_pending();
            } else if (it->is_symlink(kind) && it->is_directory(kind)) {
                traced([&] { return runtime_.content.resolve(rel, runtime_.trace); }, rel);
            }
        }
        std::sort(movies.begin(), movies.end());
        return movies;
    }

    // The line of the value, or of the object that lacks it (a missing key is
    // looked for where it belongs).
    int lineOf(std::string pointer) const {
        while (true) {
            const int l = rt::lineOfPointer(text_, pointer);
            if (l > 0) return l;
            const auto slash = pointer.rfind('/');
            if (slash == std::string::npos || pointer.empty()) return 1;
            pointer.erase(slash);
        }
    }

    void movie(const std::string& file) {
        // Read as the player reads it: inside the root, within the same bound.
        text_.clear();
        auto read = traced([&] { return rt::readMovieFile(file); }, file);
        if (!read) return;
        text_ = std::move(*read);
        auto parsed = rt::parseMovie(text_, file);
        if (auto* e = std::get_if<rt::ContentError>(&parsed)) {
            int line = 1, column = 0;
            if (std::sscanf(e->where.c_str(), "line %d, column %d", &line, &column) == 2)
                add({file, line, "", e->what, column});
            else
                add({file, lineOf(e->where), e->where, e->what});
            return;
        }
        const rt::MovieData& data = std::get<rt::MovieData>(parsed);
        const std::string folder = folderOf(file);
        const std::string stem = fs::path(file).stem().string();
        className(file, stem, data);
        duplicates(file, data);
        texts(file, data);
        art(file, folder, data);
        for (const auto& [name, sound] : data.sounds)
            soundFile(file, "/sounds/" + name, folder, sound);
        // The launcher and the menus: what the home screen and the menu find.
        if (stem == "index" && data.className == "Index")
            elements(file, data, Index::elements().list(), [](const std::string&) {
                return std::string("the home screen plays without it");
            });
        if (stem == "caidan") {
            elements(file, data, MenuBase::elements().list(),
                     [](const std::string&) { return std::string("the menu plays without it"); });
            soundFile(file, "", folder,
                      Common::SoundFile(Common::sdIntroDir, Common::lbCaidan, "Intro"),
                      "the menu plays it when it opens");
            feedback(folder);
            menuEntries(file, folder, data);
        }
        if (file == "index.movie") launcherLessons(file, data);
        if (const int kind = gameKind(data.className)) game(file, folder, kind, data);
        if (data.className == stem && !gameKind(stem) && LessonIndex::kind(stem))
            screen(file, folder, stem, data);
    }

    void className(const std::string& file, const std::string& stem, const rt::MovieData& data) {
        const std::string& cls = data.className;
        if (!cls.empty() && !runtime_.classes.has(cls)) {
            std::string what = "unknown class " + cls;
            for (const auto& known : runtime_.classes.names())
                if (lower(known) == lower(cls)) what += "; did you mean " + known + "?";
            add({file, lineOf("/class"), "/class", what});
            return;
        }
        const std::string expected = classForFile(stem);
        if (!expected.empty() && cls != expected)
            add({file, lineOf("/class"), "/class",
                 "class " + (cls.empty() ? std::string("(none)") : cls) + ", but " + stem +
                     ".movie plays class " + expected});
    }

    // Two live elements of one name on the root timeline: the screen wires one
    // of them, the child may press the other. Placements of a name are swept
    // in the order they start, so a movie of thousands costs no more than
    // sorting them.
    void duplicates(const std::string& file, const rt::MovieData& data) {
        const auto& ps = data.root.placements;
        std::map<std::string, std::vector<std::size_t>> byName;
        for (std::size_t i = 0; i < ps.size(); ++i)
            if (!ps[i].name.empty()) byName[ps[i].name].push_back(i);
        for (auto& [name, at] : byName) {
            std::stable_sort(at.begin(), at.end(),
                             [&](std::size_t a, std::size_t b) { return ps[a].from < ps[b].from; });
            std::size_t longest = at.front();  // of those begun, the one ending last
            for (std::size_t k = 1; k < at.size(); ++k) {
                const std::size_t j = at[k];
                if (ps[j].from <= ps[longest].to && room(file)) {
                    const std::size_t first = std::min(longest, j), second = std::max(longest, j);
                    const std::string ptr = "/timeline/placements/" + std::to_string(second);
                    add({file, lineOf(ptr), ptr,
                         "two elements named " + name + " (depths " +
                             std::to_string(ps[first].depth) + " and " +
                             std::to_string(ps[second].depth) + ")"});
                }
                if (ps[j].to > ps[longest].to) longest = j;
            }
        }
    }

    // Text in a font that is not installed, or with characters no font has:
    // the player shows it otherwise than the author wrote it.
    void texts(const std::string& file, const rt::MovieData& data) {
        auto timeline = [&](const rt::TimelineData& t, const std::string& prefix) {
            for (const auto& p : t.placements) {
                if (p.kind != rt::Placement::Kind::Text) continue;
                const std::string problem = rt::FontCheck::problemOf(p.text.font, p.text.text);
                if (problem.empty() || !room(file)) continue;
                const std::string ptr =
                    prefix + "/timeline/placements/" + std::to_string(p.sourceIndex) + "/text";
                add({file, lineOf(ptr), ptr, problem});
            }
        };
        timeline(data.root, "");
        for (const auto& [id, symbol] : data.symbols)
            timeline(symbol.timeline, "/symbols/" + rt::pointerToken(id));
    }

    void art(const std::string& file, const std::string& folder, const rt::MovieData& data) {
        // Named references, not a structured binding: clang 14 (the fuzz
        // build) cannot capture a binding in a lambda.
        for (const auto& entry : data.art) {
            const std::string& id = entry.first;
            const auto& a = entry.second;
            if (!a.file.empty()) {
                const std::string ptr = "/art/" + rt::pointerToken(id) + "/file";
                const auto path =
                    traced([&] { return runtime_.content.resolve(a.file, runtime_.trace, folder); },
                           file, ptr);
                if (path && rt::ContentFile(*path).problem() == "is missing")
                    missingArt(file, ptr, id, a.file, *path);
                else if (path)
                    traced([&] { return runtime_.art->fromFile(*path); });
            } else if (!a.inlineSvg.empty()) {
                traced([&] { return runtime_.art->fromSvgText(a.inlineSvg, file + "#" + id); });
            }
        }
    }

    // A sound the movie names, or one whose name the player builds (`builtBy`
    // says for what: "btnIntro of game1 plays it").
    // An art file that is not there is named where the movie names it, with
    // a file of that folder whose name is a slip of it.
    void missingArt(const std::string& file, const std::string& pointer, const std::string& id,
                    const std::string& named, const fs::path& path) {
        std::vector<std::string> there;
        std::error_code ec;
        for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end;
             it.increment(ec))
            there.push_back(it->path().filename().string());
        std::sort(there.begin(), there.end());
        const std::string meant = rt::nearest(path.filename().string(), there);
        add({file, lineOf(pointer), pointer,
             "art file " + named + " is missing; the child sees nothing where art " + id +
                 " is placed" + (meant.empty() ? "" : "; did you mean " + meant + "?")});
    }

    void soundFile(const std::string& file, const std::string& pointer, const std::string& folder,
                   const std::string& sound, const std::string& builtBy = "") {
        const auto path = traced(
            [&] { return runtime_.content.resolve(sound, runtime_.trace, folder); }, file, pointer);
        if (!path) return;
        const auto name = rt::ContentRoot::normalise(sound, folder);
        const std::string shown = name ? *name : sound;
        const int line = pointer.empty() ? 1 : lineOf(pointer);
        // What the player says when it starts the sound.
        const rt::ContentFile probe(*path);
        const std::string effect =
            builtBy.empty() ? ""
                            : builtBy + ", by a name the player builds: the child hears nothing";
        if (probe.problem() == "is missing")
            add({file, line, pointer, withEffect("sound " + shown + " is missing", effect)});
        else if (const auto why = rt::unreadableSound(probe); !why.empty())
            add({file, line, pointer,
                 withEffect("sound cannot be played: " + shown + ": " + why, effect)});
        else if (!decodable(*path))
            add({file, line, pointer,
                 withEffect("sound cannot be played: " + shown + ": " + rt::kNoMp3Audio, effect)});
    }

    // What the sound device asks of a file: two mp3 frames in a row, and a
    // decoder that takes it.
    static bool decodable(const std::filesystem::path& path) {
        return rt::mp3DurationMs(path) && rt::Mp3Decoder::open(path);
    }

    // Every cheer and fail movie: with one missing, some seeds leave the child
    // without feedback.
    void feedback(const std::string& lessonFolder) {
        auto one = [&](const std::string& dir, const std::string& name) {
            const auto path =
                rt::ContentRoot::normalise(dir + name + Common::movieExt, lessonFolder);
            if (!path || !checkedFeedback_.insert(*path).second) return;
            std::error_code ec;
            if (!fs::is_regular_file(runtime_.content.root() / *path, ec))
                add({*path, 1, "", "feedback movie " + name + " is missing"});
        };
        for (int i = 1; i <= Common::duiCount; ++i) one(Common::duiDir, "dui" + std::to_string(i));
        for (int i = 1; i <= Common::cuoCount; ++i) one(Common::cuoDir, "cuo" + std::to_string(i));
    }

    // A row or key problem the screen would trace, with what the child then
    // meets: "/params/answer has 9 entries, ..." leads with its pointer.
    void screenProblem(const std::string& file, const std::string& problem,
                       const std::string& effect) {
        const auto space = problem.find(' ');
        if (problem.rfind("/", 0) == 0 && space != std::string::npos)
            add({file, lineOf(problem.substr(0, space)), problem.substr(0, space),
                 withEffect(problem.substr(space + 1), effect)});
        else
            add({file, lineOf("/class"), "/class", withEffect(problem, effect)});
    }

    // Keys of params that the screen never reads, each with the known key
    // it is closest to. `complete` says whether every field the screen reads
    // was asked for; when a bad key cut the reading short, only a slip of a
    // field asked for is named, so a later field is never taken for unknown.
    void unknownKeys(const std::string& file, const nlohmann::json& params,
                     std::vector<std::string> known, bool complete) {
        if (!params.is_object()) return;
        known.push_back(kBorrowField);
        for (const auto& [key, value] : params.items()) {
            if (std::find(known.begin(), known.end(), key) != known.end()) continue;
            const std::string meant = rt::nearest(key, known);
            if (meant.empty() && !complete) continue;
            const std::string ptr = "/params/" + rt::pointerToken(key);
            add({file, lineOf(ptr), ptr,
                 "unknown key; the screen never reads it" +
                     (meant.empty() ? "" : "; did you mean " + meant + "?")});
        }
    }

    void game(const std::string& file, const std::string& folder, int kind,
              const rt::MovieData& data) {
        const int set = traced([&] { return sets_.setOf(folder); });
        if (set == 0) return;
        traced([&] { return sets_.introOnOpen(folder); });  // its settings, said well
        const GameBinding b = bindGame(set, kind, data.params, file);
        const std::string task = b.variant ? "the " + b.variant->mechanicNames() +
                                                 " task cannot be played: the check shows nothing"
                                           : "";
        if (!b.problem.empty())
            screenProblem(file, b.problem, b.variant ? task : "only the standard buttons work");
        if (!b.variant) return;
        // Screens with logic of their own read their key, `answer`, when they start.
        auto known = paramsAsked(b.variant->mechanics, data.params);
        if (b.variant->screen) known.push_back("answer");
        unknownKeys(file, data.params, known, b.problem.empty());
        const StandardButtons buttons = gameButtons(b);
        // What only the screen's own logic looks up leaves the mechanics playing.
        const ElementNeeds mechanics = elementsOf(b.variant->mechanics);
        auto ownOnly = [&](const std::string& name) {
            return std::none_of(mechanics.list().begin(), mechanics.list().end(),
                                [&](const ElementNeed& n) { return n.name == name; });
        };
        elements(file, data, elementsNeeded(b), [&](const std::string& name) {
            const std::string button = missingButton(name, buttons);
            if (!button.empty()) return button;
            return ownOnly(name) ? std::string("the screen plays without it") : task;
        });
        leadsTo(file, folder, data, "btnPrev", buttons.prev);
        leadsTo(file, folder, data, "btnNext", buttons.next);
        const std::string game = gameMovie(kind);
        if (kind == 1)
            soundFile(file, "/class", folder,
                      Common::SoundFile(Common::sdSharedDir, Common::lbGame, "Title"),
                      "game1 plays it when it opens");
        soundFile(
            file, placed(data, "btnIntro"), folder,
            Common::SoundFile(Common::sdIntroDir, Common::lbGame + std::to_string(kind), "Intro"),
            "btnIntro of " + game + " plays it");
        soundFile(file, placed(data, "btnRestart"), folder,
                  Common::SoundFile(Common::sdSharedDir, "Sd", "DJ"),
                  "btnRestart of " + game + " plays it, as every click of the player");
    }

    // The pointer of the root's placement of that name, "" when there is none.
    static std::string placed(const rt::MovieData& data, const std::string& name) {
        for (const auto& p : data.root.placements)
            if (p.name == name) return "/timeline/placements/" + std::to_string(p.sourceIndex);
        return "";
    }

    // Every element the screen looks up, with the frames it needs. A missing
    // one is named at the placement whose name is a slip of it ("bnt1" for
    // btn1), else at the list of placements it belongs in, with what the
    // child then meets (`effectOf`); an optional one may be left out.
    void elements(const std::string& file, const rt::MovieData& data,
                  const std::vector<ElementNeed>& needs,
                  const std::function<std::string(const std::string&)>& effectOf) {
        std::set<std::string> needed;
        int absent = 0;
        for (const ElementNeed& need : needs) {
            needed.insert(need.name);
            if (!need.optional && !placementAt(data, need.name)) ++absent;
        }
        // Many names missing at once are no slips of the pen but another row's
        // elements (a misspelt borrow): one line for them, without guesses.
        constexpr int kMostSlips = 3;
        const bool slips = absent <= kMostSlips;
        // Missing names with no slip near them, by list and effect, in order.
        std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::string>>> lost;
        for (const ElementNeed& need : needs) {
            const rt::Placement* placed = placementAt(data, need.name);
            if (!placed) {
                if (!need.optional)
                    missing(file, data, need.name, needed, slips, effectOf(need.name), lost);
                continue;
            }
            if (const char* wanted = kindProblem(*placed, need.kind)) {
                const std::string ptr = placementPointer(data, need.name);
                add({file, ptr.empty() ? 1 : lineOf(ptr), ptr,
                     "element " + need.name + " is not a " + wanted + "; the screen finds none"});
                continue;
            }
            const rt::SymbolData* symbol =
                placed->kind == rt::Placement::Kind::Symbol ? data.symbol(placed->ref) : nullptr;
            const int frames = symbol ? symbol->timeline.totalFrames : 1;
            const std::string ptr = symbol ? "/symbols/" + rt::pointerToken(placed->ref) : "";
            const int line = ptr.empty() ? 1 : lineOf(ptr);
            if (frames < need.frames)
                add({file, line, ptr,
                     "element " + need.name + " has " + std::to_string(frames) + " frame" +
                         (frames == 1 ? "" : "s") + ", the screen needs " +
                         std::to_string(need.frames) +
                         "; the child sees no change where the screen asks for a later frame"});
            if (!need.label.empty() && !labelled(symbol, need.label, need.frames))
                add({file, line, ptr,
                     "element " + need.name + " has no frame labelled " + need.label +
                         " among frames 1 to " + std::to_string(need.frames) +
                         ", the screen judges by it; the check never passes"});
            if (need.catchesDrops && drawsNothing(data, *placed))
                add({file, line, ptr,
                     "element " + need.name +
                         " draws nothing, so it catches no piece dropped on it"});
        }
        for (const auto& [where, names] : lost)
            add({file, lineOf(where.first), where.first,
                 withEffect(
                     std::string(names.size() == 1 ? "missing element " : "missing elements ") +
                         namesText(names),
                     where.second)});
    }

    // What a placement would have to be to serve as the kind of element the
    // screen needs, as the player says it; null when it serves.
    static const char* kindProblem(const rt::Placement& placed, ElementKind kind) {
        using K = rt::Placement::Kind;
        if (kind == ElementKind::Clip && placed.kind != K::Symbol) return "clip";
        if (kind == ElementKind::Text && placed.kind != K::Text) return "text field";
        return nullptr;
    }

    // The JSON pointer of the placement a path names ("/timeline/placements/3",
    // or one in the placements of the symbol holding it).
    std::string placementPointer(const rt::MovieData& data, const std::string& path) const {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) return placed(data, path);
        const rt::Placement* holder = placementAt(data, path.substr(0, slash));
        const rt::SymbolData* s = holder && holder->kind == rt::Placement::Kind::Symbol
                                      ? data.symbol(holder->ref)
                                      : nullptr;
        if (!s) return "";
        const std::string leaf = path.substr(slash + 1);
        for (const auto& p : s->timeline.placements)
            if (p.name == leaf)
                return "/symbols/" + rt::pointerToken(holder->ref) + "/timeline/placements/" +
                       std::to_string(p.sourceIndex);
        return "";
    }

    // Each sound the screen plays from the movie by name is in its sounds.
    void sounds(const std::string& file, const rt::MovieData& data,
                const std::vector<std::string>& names) {
        for (const auto& name : names)
            if (!data.sounds.count(name))
                add({file, lineOf("/sounds"), data.sounds.empty() ? "" : "/sounds",
                     "missing sound " + name +
                         "; the screen plays it, and the child hears nothing"});
    }

    // A missing element at the placement of its slip, or noted in `lost`
    // under the list it belongs in.
    template <class Lost>
    void missing(const std::string& file, const rt::MovieData& data, const std::string& path,
                 const std::set<std::string>& needed, bool slips, const std::string& effect,
                 Lost& lost) {
        // The timeline it belongs in: the root's, or that of the element holding it.
        const auto slash = path.rfind('/');
        const std::string holder = slash == std::string::npos ? "" : path.substr(0, slash);
        const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
        const rt::TimelineData* timeline = &data.root;
        std::string list = "/timeline/placements";
        if (!holder.empty()) {
            const rt::Placement* h = placementAt(data, holder);
            const rt::SymbolData* s =
                h && h->kind == rt::Placement::Kind::Symbol ? data.symbol(h->ref) : nullptr;
            if (!s) return;  // the holder is missing: said for the holder
            timeline = &s->timeline;
            list = "/symbols/" + rt::pointerToken(h->ref) + "/timeline/placements";
        }
        // A name the screen needs is no slip of another (btn10 of btn1).
        std::vector<std::string> names;
        for (const auto& p : timeline->placements)
            if (!p.name.empty() && !needed.count(holder.empty() ? p.name : holder + "/" + p.name))
                names.push_back(p.name);
        const std::string slip = slips ? rt::nearest(leaf, names) : "";
        if (slip.empty()) {
            const auto key = std::make_pair(list, effect);
            auto it = std::find_if(lost.begin(), lost.end(),
                                   [&](const auto& l) { return l.first == key; });
            if (it == lost.end()) it = lost.insert(lost.end(), {key, {}});
            it->second.push_back(path);
            return;
        }
        for (const auto& p : timeline->placements)
            if (p.name == slip) {
                const std::string ptr = list + "/" + std::to_string(p.sourceIndex) + "/name";
                add({file, lineOf(ptr), ptr,
                     withEffect("missing element " + path, effect) + "; did you mean " + slip +
                         "?"});
                return;
            }
    }

    // Whether a frame the screen can send the symbol to carries the label.
    static bool labelled(const rt::SymbolData* symbol, const std::string& label, int frames) {
        if (!symbol) return false;
        for (const auto& [name, frame] : symbol->timeline.labels)
            if (name == label && frame <= frames) return true;
        return false;
    }

    // A next or previous button leads to a screen of this lesson folder.
    void leadsTo(const std::string& file, const std::string& folder, const rt::MovieData& data,
                 const std::string& button, const std::string& label) {
        if (label.empty()) return;
        const std::string ptr = placed(data, button);
        const std::string target = lower(label) + Common::movieExt;
        std::error_code ec;
        if (!fs::is_regular_file(runtime_.content.root() / folder / target, ec))
            add({file, lineOf(ptr.empty() ? "/timeline/placements" : ptr),
                 ptr.empty() ? "/timeline/placements" : ptr,
                 button + " leads to " + target +
                     ", which this lesson does not have; the child's tap on it does nothing"});
    }

    // Each menu entry opens a screen of the lesson folder.
    void menuEntries(const std::string& file, const std::string& folder,
                     const rt::MovieData& data) {
        for (const auto& kind : LessonIndex::kinds()) {
            if (kind.menuEntry.empty()) continue;
            const std::string target = kind.movie + Common::movieExt;
            std::error_code ec;
            if (fs::is_regular_file(runtime_.content.root() / folder / target, ec)) continue;
            const std::string ptr = placed(data, kind.menuEntry);
            add({file, ptr.empty() ? 1 : lineOf(ptr), ptr,
                 "menu entry " + kind.menuEntry + " opens " + target +
                     ", which this lesson does not have; the child's tap on it does nothing"});
        }
    }

    // The lessons the launcher offers: each lesson button shown at start
    // opens one lesson on each page the launcher shows a page button for.
    void launcherLessons(const std::string& file, const rt::MovieData& data) {
        auto shown = [&](const std::string& name) {
            for (const auto& p : data.root.placements)
                if (p.name == name && p.from == 1) return p.transform.visible;
            return false;
        };
        const int perPage = Index::totalLes / 2;
        for (int i = 0; i < perPage; ++i) {
            const std::string button = "btn" + std::to_string(i);
            if (!shown(button)) continue;
            std::vector<std::pair<int, std::string>> lacking;  // lesson, its menu
            for (int page = 0; page < 2; ++page) {
                if (page > 0 && !shown("btnPage" + std::to_string(page))) continue;
                const int lesson = i + 1 + page * perPage;
                const std::string menu = "Volume" + std::to_string(Index::crtVolume) + "/lession" +
                                         std::to_string(lesson) + "/caidan" + Common::movieExt;
                std::error_code ec;
                if (!fs::is_regular_file(runtime_.content.root() / menu, ec))
                    lacking.push_back({lesson, menu});
            }
            if (lacking.empty()) continue;
            std::string lessons, menus;
            for (std::size_t k = 0; k < lacking.size(); ++k) {
                lessons += (k ? " and " : "") + std::to_string(lacking[k].first);
                menus += (k ? ", " : "") + lacking[k].second;
            }
            const std::string ptr = placed(data, button);
            add({file, lineOf(ptr), ptr,
                 button + " opens " + (lacking.size() == 1 ? "lesson " : "lessons ") + lessons +
                     ", which " + (lacking.size() == 1 ? "has" : "have") + " no menu movie " +
                     menus +
                     "; the child's tap on it does nothing (hide the button with \"visible\": "
                     "false, or add the lesson)"});
        }
    }

    // A story, exploration, creation or practice screen: the elements of its
    // buttons and row, where its buttons lead, its title and intro sounds.
    void screen(const std::string& file, const std::string& folder, const std::string& movie,
                const rt::MovieData& data) {
        const int set = traced([&] { return sets_.setOf(folder); });
        if (set == 0) return;
        const bool speaksAtOpening = traced([&] { return sets_.introOnOpen(folder); });
        const ScreenNeeds needs = screenNeeds(set, movie, data.params, file);
        // What the row's own elements and a bad row leave the child with.
        std::string task = "the screen plays without it", none = "only the standard buttons work";
        std::vector<std::string> known;
        bool complete = needs.problem.empty();
        if (movie == "qingjing") none = "it plays as a plain story";
        if (movie == "tanmi2") none = "the sticker book is closed";
        if (movie == "tanmi1") known.push_back("answer");
        if (movie == "baobao") {
            const PracticeBinding b = bindPractice(set, data.params, file);
            if (b.row && !b.row->mechanics.empty())
                none = task = "the " + b.row->mechanicNames() +
                              " task cannot be played: the check shows nothing";
            if (b.row) known = paramsAsked(b.row->mechanics, data.params);
            if (b.row && b.row->screen) known.push_back("answer");
        }
        if (!needs.problem.empty()) screenProblem(file, needs.problem, none);
        unknownKeys(file, data.params, known, complete);
        const StandardButtons buttons =
            LessonIndex::buttons(classSet(set, data.params, movie), movie);
        elements(file, data, needs.elements, [&](const std::string& name) {
            const std::string button = missingButton(name, buttons);
            return button.empty() ? task : button;
        });
        sounds(file, data, needs.sounds);
        leadsTo(file, folder, data, "btnPrev", buttons.prev);
        leadsTo(file, folder, data, "btnNext", buttons.next);
        const ScreenKind* kind = LessonIndex::kind(movie);
        if (!kind->title.empty())
            soundFile(file, "/class", folder, std::string(Common::sdSharedDir) + kind->title,
                      movie + " plays it when it opens");
        // The intro is heard through the narration toggle, or at opening
        // where the lesson asks for that.
        if (buttons.intro == IntroWiring::Narration)
            soundFile(file, placed(data, "btnIntro"), folder,
                      std::string(Common::sdIntroDir) + kind->intro,
                      "btnIntro of " + movie + " plays it");
        else if (speaksAtOpening)
            soundFile(file, "/class", folder, std::string(Common::sdIntroDir) + kind->intro,
                      movie + " plays it when it opens");
    }

    rt::Runtime runtime_;
    rt::CurrentRuntimeScope scope_;
    LessonSets sets_;
    std::string text_;
    std::set<std::string> checkedFeedback_;
    std::vector<Finding> findings_;
    std::map<std::string, int> lines_, unlisted_;  // by file
};

}  // namespace

ContentChecker::ContentChecker(fs::path root) : root_(std::move(root)) {}

std::vector<Finding> ContentChecker::run() { return Check(root_).run(); }

}  // namespace tadpole
