#pragma once
// A screen for the linking mechanics: elements in a row, each a clip whose
// drawn extent is a 40x40 text box, driven through the stage's pointer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../support/Pointer.h"
#include "CaseName.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "runtime/timeline/Clip.h"

namespace linktest {

constexpr double kSize = 40;
// A spot of the screen with no element on it.
constexpr rt::Point kNowhere{20, 20};

// A case of the pair linkers: after the steps, the verdict, each element's
// partner, the lines on the screen and the element a line is in progress from.
struct PairCase {
    const char* name;
    std::vector<int> key;
    std::vector<std::string> steps;  // as LinkScreen::play reads them
    bool check;
    std::vector<std::optional<int>> links;
    int linesShown;
    int crtBtn;
};

inline void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class LinkScreen : public ::testing::Test {
  protected:
    LinkScreen() {
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
        runtime.stage->addChild(screen);
        // Trace lines name the movie the elements came from.
        screen->setMovie(
            std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(), "test/game.movie"));
    }

    void addElements(int n, int skip = -1, const std::string& prefix = "btn", double y = 300) {
        for (int i = 0; i < n; ++i) {
            if (i == skip) continue;
            addElementAt(prefix + std::to_string(i), 100 + 150.0 * i, y);
        }
    }

    rt::ClipPtr addElementAt(const std::string& name, double x, double y) {
        auto btn = std::make_shared<rt::Clip>();
        btn->setName(name);
        btn->setPosition(x, y);
        auto face = std::make_shared<rt::TextField>();
        face->setBox(kSize, kSize);
        btn->addChild(face);
        screen->addChild(btn);
        return btn;
    }

    rt::DisplayObjectPtr el(const std::string& name) const { return screen->childByName(name); }
    rt::DisplayObjectPtr btn(int i) const { return el("btn" + std::to_string(i)); }

    rt::Point centreOf(const rt::DisplayObject& e) const {
        return {e.x() + kSize / 2, e.y() + kSize / 2};
    }
    rt::Point centreOf(const std::string& name) const { return centreOf(*el(name)); }

    // The pointer travels to the element, then presses and releases there.
    void click(const std::string& name) { testsupport::tapAt(*runtime.stage, centreOf(name)); }
    void click(int i) { click("btn" + std::to_string(i)); }

    // A press on one element, moves across the screen, a release at `to`.
    void drag(const std::string& from, rt::Point to) {
        const rt::Point p = centreOf(from);
        testsupport::dragAlong(*runtime.stage, {p, {(p.x + to.x) / 2, (p.y + to.y) / 2 + 60}, to});
    }

    // Steps of a case: "2" clicks btn2, "0>1" drags from btn0 to btn1, "0>_"
    // drags from btn0 to nowhere, "c" clicks the colour picker color0.
    void play(const std::vector<std::string>& steps) {
        for (const std::string& s : steps) {
            if (s == "c") {
                click("color0");
                continue;
            }
            const auto arrow = s.find('>');
            if (arrow == std::string::npos) {
                click(std::stoi(s));
                continue;
            }
            const std::string from = "btn" + s.substr(0, arrow), to = s.substr(arrow + 1);
            drag(from, to == "_" ? kNowhere : centreOf("btn" + to));
        }
    }

    static std::optional<int> linkOf(const rt::DisplayObject& e) {
        const rt::Value& v = e.prop("link");
        if (v.isNull()) return std::nullopt;
        return v.asInt();
    }
    // Each element's `link` as a partner index, or none.
    std::vector<std::optional<int>> pairLinks(int n) const {
        std::vector<std::optional<int>> out;
        for (int i = 0; i < n; ++i) out.push_back(linkOf(*btn(i)));
        return out;
    }

    int linesShown() const {
        int n = 0;
        for (auto& c : screen->children())
            if (std::dynamic_pointer_cast<rt::Shape>(c)) ++n;
        return n;
    }

    int traceCount(const std::string& text) const {
        int n = 0;
        for (auto& l : runtime.trace.lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
};

}  // namespace linktest
