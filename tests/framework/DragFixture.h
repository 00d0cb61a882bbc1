#pragma once
// A screen of a fake movie ("test/drag.movie") on an 800x600 stage, with
// builders for square elements and a pointer that drags by a grab point.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../runtime/core_fixtures.h"
#include "../support/Pointer.h"
#include "FrameworkFixture.h"
#include "runtime/display/TextField.h"
#include "runtime/loader/Movie.h"

namespace frameworktest {

class DragTest : public FrameworkTest {
  protected:
    DragTest() {
        screen = clipOnStage("screen");
        screen->setMovie(coretest::makeMovie({}, "test/drag.movie"));
    }

    // A clip named `name` at (x, y) whose art is a w x h square from its origin;
    // with `text` it also holds a text field `txt` showing it.
    rt::ClipPtr add(const std::string& name, double x, double y, double w = 40, double h = 40,
                    const char* text = nullptr) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(name);
        c->setPosition(x, y);
        c->addChild(coretest::square(w, h));
        if (text) {
            auto txt = std::make_shared<rt::TextField>();
            txt->setName("txt");
            txt->setBox(w, h);
            txt->setText(text);
            c->addChild(txt);
        }
        screen->addChild(c);
        return c;
    }
    rt::DisplayObjectPtr el(const std::string& name) const { return screen->childByName(name); }
    rt::Point at(const std::string& name) const { return {el(name)->x(), el(name)->y()}; }
    std::string textOf(const std::string& name) const {
        auto c = std::dynamic_pointer_cast<rt::Container>(el(name));
        auto t = c ? c->childAs<rt::TextField>("txt") : nullptr;
        return t ? t->text() : "(none)";
    }

    // Presses `grab` away from the element's origin, moves to `to` and, unless
    // `hold`, releases there.
    void drag(const std::string& name, rt::Point grab, rt::Point to, bool hold = false) {
        const rt::Point from{el(name)->x() + grab.x, el(name)->y() + grab.y};
        if (hold)
            testsupport::pressAlong(*player.stage, {from, to});
        else
            testsupport::dragAlong(*player.stage, {from, to});
    }
    // Drags by the element's centre so that its origin lands on `origin`.
    void dropAt(const std::string& name, rt::Point origin, double size = 40) {
        drag(name, {size / 2, size / 2}, {origin.x + size / 2, origin.y + size / 2});
    }
    int traceLinesWith(const std::string& text) const {
        int n = 0;
        for (const auto& l : player.trace.lines()) n += l.find(text) != std::string::npos;
        return n;
    }

    std::shared_ptr<rt::Clip> screen;
};

}  // namespace frameworktest

namespace rt {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
}  // namespace rt
