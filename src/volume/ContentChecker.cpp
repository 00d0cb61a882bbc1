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
#include "framework/Common.h"
#include "framework/MenuBase.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/Mp3Decoder.h"
#include "runtime/content/JsonLines.h"
#include "runtime/content/MovieParser.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/ContentMessage.h"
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

int gameKind(const std::string& className) {
    if (className.size() == 5 && className.rfind("game", 0) == 0 && className[4] >= '1' &&
        className[4] <= '7')
        return className[4] - '0';
    return 0;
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
    void add(Finding f) { findings_.push_back(std::move(f)); }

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

    int lineOf(const std::string& pointer) const {
        const int l = rt::lineOfPointer(text_, pointer);
        return l > 0 ? l : 1;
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
            elements(file, data, Index::elements().list());
        if (stem == "caidan") {
            elements(file, data, MenuBase::elements().list());
            soundFile(file, "", folder,
                      Common::SoundFile(Common::sdIntroDir, Common::lbCaidan, "Intro"));
            feedback(folder);
            menuEntries(file, folder);
        }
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
    // of them, the child may press the other.
    void duplicates(const std::string& file, const rt::MovieData& data) {
        const auto& ps = data.root.placements;
        for (std::size_t i = 0; i < ps.size(); ++i)
            for (std::size_t j = i + 1; j < ps.size(); ++j)
                if (!ps[i].name.empty() && ps[i].name == ps[j].name && ps[i].from <= ps[j].to &&
                    ps[j].from <= ps[i].to) {
                    const std::string ptr = "/timeline/placements/" + std::to_string(j);
                    add({file, lineOf(ptr), ptr,
                         "two elements named " + ps[i].name + " (depths " +
                             std::to_string(ps[i].depth) + " and " + std::to_string(ps[j].depth) +
                             ")"});
                }
    }

    // Text in a font that is not installed, or with characters no font has:
    // the player shows it otherwise than the author wrote it.
    void texts(const std::string& file, const rt::MovieData& data) {
        auto timeline = [&](const rt::TimelineData& t, const std::string& prefix) {
            for (const auto& p : t.placements) {
                if (p.kind != rt::Placement::Kind::Text) continue;
                const std::string problem = rt::FontCheck::problemOf(p.text.font, p.text.text);
                if (problem.empty()) continue;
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
                const auto path =
                    traced([&] { return runtime_.content.resolve(a.file, runtime_.trace, folder); },
                           file, "/art/" + rt::pointerToken(id) + "/file");
                if (path) traced([&] { return runtime_.art->fromFile(*path); });
            } else if (!a.inlineSvg.empty()) {
                traced([&] { return runtime_.art->fromSvgText(a.inlineSvg, file + "#" + id); });
            }
        }
    }

    void soundFile(const std::string& file, const std::string& pointer, const std::string& folder,
                   const std::string& sound) {
        const auto path = traced(
            [&] { return runtime_.content.resolve(sound, runtime_.trace, folder); }, file, pointer);
        if (!path) return;
        const auto name = rt::ContentRoot::normalise(sound, folder);
        const std::string shown = name ? *name : sound;
        const int line = pointer.empty() ? 1 : lineOf(pointer);
        // What the player says when it starts the sound.
        const rt::ContentFile probe(*path);
        if (probe.problem() == "is missing")
            add({file, line, pointer, "sound " + shown + " is missing"});
        else if (!probe.ok() || probe.size() > rt::ContentFile::kMaxReadBytes)
            add({file, line, pointer,
                 "sound cannot be played: " + shown + ": the file " +
                     (probe.ok() ? "is too large" : probe.problem())});
        // The sound device asks both: two mp3 frames in a row, and a decoder
        // that takes the file.
        else if (!rt::mp3DurationMs(*path) || !rt::Mp3Decoder::open(*path))
            add({file, line, pointer,
                 "sound cannot be played: " + shown +
                     ": no mp3 audio can be decoded from the file"});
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

    void game(const std::string& file, const std::string& folder, int kind,
              const rt::MovieData& data) {
        const int set = traced([&] { return sets_.setOf(folder); });
        if (set == 0) return;
        traced([&] { return sets_.introOnOpen(folder); });  // its settings, said well
        const GameBinding b = bindGame(set, kind, data.params, file);
        if (!b.problem.empty()) {
            // "/params/answer has 9 entries, ...": the pointer leads, as in the player.
            const auto space = b.problem.find(' ');
            if (b.problem.rfind("/", 0) == 0 && space != std::string::npos)
                add({file, lineOf(b.problem.substr(0, space)), b.problem.substr(0, space),
                     b.problem.substr(space + 1)});
            else
                add({file, 1, "", b.problem});
        }
        if (!b.variant) return;
        elements(file, data, elementsNeeded(b));
        const StandardButtons buttons = gameButtons(b);
        leadsTo(file, folder, "btnPrev", buttons.prev);
        leadsTo(file, folder, "btnNext", buttons.next);
        soundFile(file, "", folder,
                  Common::SoundFile(Common::sdSharedDir, Common::lbGame, "Title"));
        soundFile(
            file, "", folder,
            Common::SoundFile(Common::sdIntroDir, Common::lbGame + std::to_string(kind), "Intro"));
        soundFile(file, "", folder, Common::SoundFile(Common::sdSharedDir, "Sd", "DJ"));
    }

    // Every element the screen looks up, with the frames it needs; an optional
    // one may be left out, and one inside a missing holder is not named again.
    void elements(const std::string& file, const rt::MovieData& data,
                  const std::vector<ElementNeed>& needs) {
        std::set<std::string> unmet;
        auto insideUnmet = [&](const std::string& path) {
            for (auto slash = path.find('/'); slash != std::string::npos;
                 slash = path.find('/', slash + 1))
                if (unmet.count(path.substr(0, slash))) return true;
            return false;
        };
        for (const ElementNeed& need : needs) {
            if (insideUnmet(need.name)) {
                unmet.insert(need.name);
                continue;
            }
            const rt::Placement* placed = placementAt(data, need.name);
            if (!placed) {
                unmet.insert(need.name);
                if (!need.optional)
                    add({file, lineOf("/timeline/placements"), "", "missing element " + need.name});
                continue;
            }
            if (const char* wanted = kindProblem(*placed, need.kind)) {
                unmet.insert(need.name);
                add({file, lineOf(placementPointer(data, need.name)), "",
                     "element " + need.name + " is not a " + wanted});
                continue;
            }
            const rt::SymbolData* symbol =
                placed->kind == rt::Placement::Kind::Symbol ? data.symbol(placed->ref) : nullptr;
            const int frames = symbol ? symbol->timeline.totalFrames : 1;
            const int line = lineOf("/symbols/" + placed->ref);
            if (frames < need.frames)
                add({file, line, "",
                     "element " + need.name + " has " + std::to_string(frames) + " frame" +
                         (frames == 1 ? "" : "s") + ", the screen needs " +
                         std::to_string(need.frames)});
            if (!need.label.empty() && !labelled(symbol, need.label, need.frames))
                add({file, line, "",
                     "element " + need.name + " has no frame labelled " + need.label +
                         " among frames 1 to " + std::to_string(need.frames) +
                         ", the screen judges by it"});
        }
    }

    // What a placement would have to be to serve as the kind of element the
    // screen needs, as the player says it; null when it serves.
    static const char* kindProblem(const rt::Placement& placed, ElementKind kind) {
        using K = rt::Placement::Kind;
        if (kind == ElementKind::Clip && placed.kind != K::Symbol) return "clip";
        if (kind == ElementKind::Text && placed.kind != K::Text) return "text field";
        return nullptr;
    }

    // The JSON pointer of the placement a path names on the root timeline
    // ("/timeline/placements/3"); for one inside a symbol, that symbol's.
    static std::string placementPointer(const rt::MovieData& data, const std::string& path) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) {
            const auto& ps = data.root.placements;
            for (std::size_t i = ps.size(); i-- > 0;)
                if (ps[i].name == path)
                    return "/timeline/placements/" + std::to_string(ps[i].sourceIndex);
            return "";
        }
        const rt::Placement* holder = placementAt(data, path.substr(0, slash));
        return holder ? "/symbols/" + rt::pointerToken(holder->ref) : "";
    }

    // Each sound the screen plays from the movie by name is in its sounds.
    void sounds(const std::string& file, const rt::MovieData& data,
                const std::vector<std::string>& names) {
        for (const auto& name : names)
            if (!data.sounds.count(name))
                add({file, lineOf("/sounds"), "", "missing sound " + name});
    }

    // Whether a frame the screen can send the symbol to carries the label.
    static bool labelled(const rt::SymbolData* symbol, const std::string& label, int frames) {
        if (!symbol) return false;
        for (const auto& [name, frame] : symbol->timeline.labels)
            if (name == label && frame <= frames) return true;
        return false;
    }

    // A next or previous button leads to a screen of this lesson folder.
    void leadsTo(const std::string& file, const std::string& folder, const std::string& button,
                 const std::string& label) {
        if (label.empty()) return;
        const std::string target = lower(label) + Common::movieExt;
        std::error_code ec;
        if (!fs::is_regular_file(runtime_.content.root() / folder / target, ec))
            add({file, 1, "",
                 button + " leads to " + target + ", which this lesson does not have"});
    }

    // Each menu entry opens a screen of the lesson folder.
    void menuEntries(const std::string& file, const std::string& folder) {
        for (const auto& kind : LessonIndex::kinds()) {
            if (kind.menuEntry.empty()) continue;
            const std::string target = kind.movie + Common::movieExt;
            std::error_code ec;
            if (!fs::is_regular_file(runtime_.content.root() / folder / target, ec))
                add({file, 1, "",
                     "menu entry " + kind.menuEntry + " opens " + target +
                         ", which this lesson does not have"});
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
        if (!needs.problem.empty()) {
            const std::string pointer = needs.problem.rfind("/", 0) == 0
                                            ? needs.problem.substr(0, needs.problem.find(' '))
                                            : "";
            add({file, pointer.empty() ? 1 : lineOf(pointer), "", needs.problem});
        }
        elements(file, data, needs.elements);
        sounds(file, data, needs.sounds);
        const StandardButtons buttons =
            LessonIndex::buttons(classSet(set, data.params, movie), movie);
        leadsTo(file, folder, "btnPrev", buttons.prev);
        leadsTo(file, folder, "btnNext", buttons.next);
        const ScreenKind* kind = LessonIndex::kind(movie);
        if (!kind->title.empty())
            soundFile(file, "", folder, std::string(Common::sdSharedDir) + kind->title);
        // The intro is heard through the narration toggle, or at opening
        // where the lesson asks for that.
        if (buttons.intro == IntroWiring::Narration || speaksAtOpening)
            soundFile(file, "", folder, std::string(Common::sdIntroDir) + kind->intro);
    }

    rt::Runtime runtime_;
    rt::CurrentRuntimeScope scope_;
    LessonSets sets_;
    std::string text_;
    std::set<std::string> checkedFeedback_;
    std::vector<Finding> findings_;
};

}  // namespace

ContentChecker::ContentChecker(fs::path root) : root_(std::move(root)) {}

std::vector<Finding> ContentChecker::run() { return Check(root_).run(); }

}  // namespace tadpole
