#pragma once
// A screen of the test movie "test/game.movie" on the stage, for the mechanics'
// tests: clips with numbered frames and a 40x40 drawn box from their origin,
// clicked and dragged through the stage like a child's pointer.
#include <memory>
#include <string>
#include <vector>

#include "../support/Pointer.h"
#include "BoxSymbol.h"
#include "FrameworkFixture.h"
#include "runtime/loader/Movie.h"

namespace frameworktest {

class MechanicScreen : public FrameworkTest {
  protected:
    static constexpr double kBox = 40;
    static constexpr const char* kMovie = "test/game.movie";

    MechanicScreen() {
        rt::MovieData data;
        for (int frames = 1; frames <= 3; ++frames) {
            const std::string id = "Box" + std::to_string(frames);
            data.symbols[id] = boxSymbol(id, frames, kBox);
        }
        movie =
            std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)), kMovie);
        screen = clipOnStage("screen");
        screen->setMovie(movie);
    }

    // A stopped clip of `frames` frames (1 to 3) on the screen.
    rt::ClipPtr add(const std::string& name, double x, double y, int frames = 3) {
        auto e = movie->newInstanceOfSymbol("Box" + std::to_string(frames));
        e->setName(name);
        e->setPosition(x, y);
        e->stop();
        screen->addChild(e);
        return e;
    }
    // prefix + first ... prefix + (first + n - 1) in a row at height y.
    void addRow(const std::string& prefix, int first, int n, double y, int frames = 3) {
        for (int i = first; i < first + n; ++i)
            add(prefix + std::to_string(i), 50 + 60.0 * i, y, frames);
    }

    rt::ClipPtr el(const std::string& name) const { return screen->childAs<rt::Clip>(name); }
    std::vector<int> frames(const std::string& prefix, int first, int n) const {
        std::vector<int> out;
        for (int i = first; i < first + n; ++i)
            out.push_back(el(prefix + std::to_string(i))->currentFrame());
        return out;
    }
    std::vector<bool> shown(const std::string& prefix, int n) const {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) out.push_back(el(prefix + std::to_string(i))->visible());
        return out;
    }

    // A press and release at the middle of the element's box.
    void tap(const std::string& name) {
        testsupport::tapAt(*player.stage, el(name)->localToGlobal({kBox / 2, kBox / 2}));
    }
    void taps(const std::vector<std::string>& names) {
        for (const auto& n : names) tap(n);
    }
    bool tracedOnce(const std::string& text) const {
        int n = 0;
        for (const auto& line : player.trace.lines())
            if (line.find(text) != std::string::npos) ++n;
        return n == 1;
    }

    std::shared_ptr<rt::Movie> movie;
    std::shared_ptr<rt::Clip> screen;
};

}  // namespace frameworktest
