#include "volume/ScreenWatcher.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/Base.h"
#include "framework/Common.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"
#include "volume/ContentChecker.h"

namespace tadpole {

namespace fs = std::filesystem;

namespace {

constexpr double kPollMs = 500;

// The live activity screen shown last (topmost), or null.
Base* screenOnShow(rt::DisplayObject& object) {
    Base* found = nullptr;
    if (auto* base = dynamic_cast<Base*>(&object); base && !base->silenced() && base->movie())
        found = base;
    if (auto* c = dynamic_cast<rt::Container*>(&object))
        for (int i = 0; i < c->numChildren(); ++i)
            if (Base* inner = screenOnShow(*c->childAt(i))) found = inner;
    return found;
}

class Watcher {
  public:
    Watcher(rt::Runtime& rt, std::ostream& out) : rt_(rt), out_(out) {}

    void poll() {
        Base* screen = rt_.stage ? screenOnShow(*rt_.stage) : nullptr;
        if (!screen) {
            watched_.clear();
            return;
        }
        const auto movie = screen->movie();
        auto now = stamps(*movie);
        if (movie->path() != moviePath_) {
            moviePath_ = movie->path();
            watched_ = std::move(now);
            return;
        }
        if (now == watched_) return;
        watched_ = std::move(now);
        reload(*screen, *movie);
    }

  private:
    using Stamps = std::map<std::string, fs::file_time_type>;

    // The movie's file and its art files, with when each last changed (a
    // missing file has no entry, so its coming back counts as a change).
    Stamps stamps(const rt::Movie& movie) const {
        std::set<std::string> files = {movie.path()};
        for (const auto& [id, art] : movie.data().art)
            if (!art.file.empty())
                if (auto p = rt::ContentRoot::normalise(art.file, movie.folder())) files.insert(*p);
        Stamps out;
        for (const auto& f : files) {
            std::error_code ec;
            const auto t = fs::last_write_time(rt_.content.root() / f, ec);
            if (!ec) out[f] = t;
        }
        return out;
    }

    void reload(Base& screen, const rt::Movie& movie) {
        out_ << "changed: " << movie.path() << "\n";
        int said = 0;
        for (const auto& f : ContentChecker(rt_.content.root()).run())
            if (watched_.count(f.file) || f.file == movie.path()) {
                out_ << f.text() << "\n";
                ++said;
            }
        // A fix leaves no line: say so, or the author cannot tell it worked.
        if (said == 0) out_ << "ok: " << movie.path() << " has no problems\n";
        out_.flush();
        rt_.loader.clearCache();
        rt_.art->forgetDecoded();
        // The menu loads the screen again as if the child had asked for it.
        Common::getInstance().LoadGameOrTanmi(fs::path(movie.path()).stem().string(), &screen);
    }

    rt::Runtime& rt_;
    std::ostream& out_;
    std::string moviePath_;
    Stamps watched_;
};

void schedule(rt::Runtime& rt, const std::shared_ptr<Watcher>& watcher) {
    std::weak_ptr<Watcher> weak = watcher;
    rt.clock.setTimeout(
        kPollMs,
        [&rt, weak] {
            if (auto w = weak.lock()) {
                w->poll();
                schedule(rt, w);
            }
        },
        rt.stage);
}

}  // namespace

void watchScreens(rt::Runtime& rt, std::ostream& out) {
    if (!rt.stage) return;
    auto watcher = std::make_shared<Watcher>(rt, out);
    rt.stage->retain(watcher);
    schedule(rt, watcher);
}

}  // namespace tadpole
