/*
 * Puts a 1280x720 stage and one screen clip in place, and lets a test fill the screen with stopped
 * paint and palette clips and click them by name. The constructor builds the symbols that
 * addElements instantiates; clicks then go through the stage's pointer, and frameOf or frames read
 * back the frame a clip shows.
 */
#pragma once
// Content symbols for the painting mechanics' screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/Pointer.h"
#include "BoxSymbol.h"
#include "runtime/content/MovieData.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "runtime/timeline/Clip.h"

namespace painttest {

constexpr double kSize = 40;

inline rt::SymbolData symbolOf(const std::string& id, int frames) {
    return frameworktest::boxSymbol(id, frames, kSize);
}

// A screen on the stage with paint elements (7 frames: uncoloured and five
// colours) in one row and palette elements (2 frames) in another.
class PaintScreen : public ::testing::Test {
  protected:
    PaintScreen() {
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
        runtime.stage->addChild(screen);
        rt::MovieData data;
        data.symbols["Paint"] = symbolOf("Paint", 7);
        data.symbols["Swatch"] = symbolOf("Swatch", 2);
        movie = std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)),
                                            "test/game.movie");
        // Trace lines name the movie the elements came from.
        screen->setMovie(movie);
    }

    // A skipped index leaves a gap rather than closing the row: with n 3 and skip 1 the clips are
    // number 0 at x 100 and number 2 at x 300, so a number keeps its place.
    void addElements(const std::string& prefix, int n, const char* symbol, double y,
                     int skip = -1) {
        for (int i = 0; i < n; ++i) {
            if (i == skip) continue;
            auto e = movie->newInstanceOfSymbol(symbol);
            e->setName(prefix + std::to_string(i));
            e->setPosition(100 + 100.0 * i, y);
            e->stop();
            screen->addChild(e);
        }
    }
    void addScreen(int paints, int colours, const std::string& palette = "color") {
        addElements("btn", paints, "Paint", 400);
        addElements(palette, colours, "Swatch", 600);
    }

    rt::ClipPtr el(const std::string& name) const { return screen->childAs<rt::Clip>(name); }
    int frameOf(const std::string& name) const { return el(name)->currentFrame(); }
    std::vector<int> frames(const std::string& prefix, int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(frameOf(prefix + std::to_string(i)));
        return out;
    }

    void click(const std::string& name) {
        auto e = el(name);
        // Screen child coordinates serve as stage coordinates because the screen clip is not moved
        // here: btn1 of addScreen, at (200, 400), is tapped at (220, 420).
        testsupport::tapAt(*runtime.stage, {e->x() + kSize / 2, e->y() + kSize / 2});
    }

    rt::Runtime runtime;
    // Initialised before the constructor body runs, which already adds it to the stage.
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Movie> movie;
};

}  // namespace painttest
