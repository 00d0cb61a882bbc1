#pragma once
// Small builders shared by the display, timeline, pointer and clock tests:
// movies are written in code (MovieData is plain data) and art is faked.
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/MovieData.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Picture.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace coretest {

// Art of a given size that is either solid or a disc filling its box.
class FakeArt : public rt::Art {
  public:
    FakeArt(double w, double h, bool disc = false) : w_(w), h_(h), disc_(disc) {}
    rt::Rect bounds() const override { return {0, 0, w_, h_}; }
    bool covers(rt::Point p) const override {
        if (!bounds().contains(p)) return false;
        if (!disc_) return true;
        const double dx = (p.x - w_ / 2) / (w_ / 2), dy = (p.y - h_ / 2) / (h_ / 2);
        return dx * dx + dy * dy <= 1;
    }
    const std::string& source() const override { return source_; }

  private:
    double w_, h_;
    bool disc_;
    std::string source_ = "fake";
};

inline std::shared_ptr<rt::Picture> square(double w, double h, rt::Point offset = {}) {
    return std::make_shared<rt::Picture>(std::make_shared<FakeArt>(w, h), offset);
}

inline std::shared_ptr<rt::Picture> disc(double radius) {
    return std::make_shared<rt::Picture>(std::make_shared<FakeArt>(2 * radius, 2 * radius, true),
                                         rt::Point{-radius, -radius});
}

inline rt::Placement symbolAt(int depth, std::string ref, std::string name, int from, int to,
                              double x = 0) {
    rt::Placement p;
    p.kind = rt::Placement::Kind::Symbol;
    p.depth = depth;
    p.ref = std::move(ref);
    p.name = std::move(name);
    p.from = from;
    p.to = to;
    p.transform.x = x;
    return p;
}

inline rt::Action traceAction(std::string text) {
    return {rt::Action::Kind::Trace, 0, std::move(text)};
}
inline rt::Action stopAction() { return {rt::Action::Kind::Stop, 0, ""}; }
inline rt::Action gotoAndStopAction(int frame) {
    return {rt::Action::Kind::GotoAndStop, frame, ""};
}

// A timeline whose every frame traces "<prefix><frame>" when entered.
inline rt::TimelineData tracingTimeline(int frames, const std::string& prefix) {
    rt::TimelineData t;
    t.totalFrames = frames;
    for (int f = 1; f <= frames; ++f) t.actions[f] = {traceAction(prefix + std::to_string(f))};
    return t;
}

inline std::shared_ptr<rt::Movie> makeMovie(rt::MovieData data, std::string path = "test/x.movie") {
    return std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)),
                                       std::move(path));
}

// A current runtime with a stage, and the trace read back as a list.
struct World {
    rt::Runtime runtime;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);

    World() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = stage;
    }
    ~World() { rt::setCurrentRuntime(nullptr); }
    const std::vector<std::string>& trace() const { return runtime.trace.lines(); }
    // Loads a movie the way the loader does: root built, frame 1 actions run.
    rt::ClipPtr start(const std::shared_ptr<rt::Movie>& movie, bool onStage = true) {
        auto root = movie->instantiateRoot();
        if (onStage) stage->addChild(root);
        root->enterFirstFrame();
        return root;
    }
};

}  // namespace coretest
