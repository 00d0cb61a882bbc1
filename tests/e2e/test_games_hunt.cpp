// Lesson 1's games on the demo volume as a restless child plays them: clicks
// beside the elements, on their edges and dots, on lines, under a feedback
// animation, and screens left or replaced while a line follows the pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "DemoFixture.h"
#include "framework/Common.h"
#include "runtime/display/Shape.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

namespace {

using Screens = std::vector<std::weak_ptr<rt::Clip>>;

// The app's classes, with every game1 screen the player makes remembered, so
// a test can tell whether a replaced screen was really released.
std::function<void(rt::ClassRegistry&)> classesRecording(std::shared_ptr<Screens> made) {
    return [made](rt::ClassRegistry& registry) {
        tadpole::registerClasses(registry);
        auto app = std::make_shared<rt::ClassRegistry>();
        tadpole::registerClasses(*app);
        registry.define("game1", [app, made](const rt::ClassContext& ctx) {
            auto screen = app->create("game1", ctx.movie);
            made->push_back(screen);
            return screen;
        });
    };
}

class GamesHunt : public DemoTest {
  protected:
    GamesHunt() : GamesHunt(std::make_shared<Screens>()) {}
    explicit GamesHunt(std::shared_ptr<Screens> screens)
        : DemoTest(classesRecording(screens)), made(std::move(screens)) {}

    void SetUp() override {
        DemoTest::SetUp();
        if (HasFatalFailure()) return;
        click("btn0");
        ASSERT_TRUE(settle([&] { return h.find("a3") != nullptr; }));
        h.waitFrames(1);
    }

    // A click where a finger lands, whatever is there.
    void clickAt(rt::Point p) {
        h.stage().pointerMove(p);
        h.stage().pointerDown(p);
        h.stage().pointerUp(p);
        h.runtime().clock.runPosted();
    }

    // Opens game<kind> from the menu, walking the chain.
    void open(int kind) {
        click("a3");
        ASSERT_TRUE(arrived(1));
        for (int k = 2; k <= kind; ++k) {
            click("btnNext");
            ASSERT_TRUE(arrived(k));
        }
    }
    rt::ClipPtr clip(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Clip>(h.find(path));
    }
    int frameOf(const std::string& path) { return clip(path)->currentFrame(); }

    // Whether the pointer at p reaches `o` (the element or something inside it).
    bool reaches(rt::Point p, const rt::DisplayObject& o) {
        auto t = h.stage().pointerTarget(p);
        for (auto* q = t.get(); q; q = q->parent())
            if (q == &o) return true;
        return false;
    }
    // The innermost named object the pointer at p reaches, for messages.
    std::string reached(rt::Point p) {
        for (auto t = h.stage().pointerTarget(p); t;
             t = t->parent() ? t->parent()->shared_from_this() : nullptr)
            if (!t->name().empty()) return t->name();
        return "the stage";
    }
    int alive() const {
        int n = 0;
        for (auto& s : *made) n += !s.expired();
        return n;
    }
    bool following() { return h.stage().hasEventListener(rt::events::Move); }

    std::shared_ptr<Screens> made;
};

// The lesson menu lies under every game screen. A click on a game's sky, on
// a rounded corner or between two pots went through to the menu: over `a3`
// it reloaded game1 (losing every line), over `btnBack` it closed the lesson.
TEST_F(GamesHunt, ClicksBesideTheElementsStayOnTheScreen) {
    click("a3");
    ASSERT_TRUE(arrived(1));
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        auto shown = screen();
        int escaped = 0;
        for (double y = 2; y < 720; y += 12)
            for (double x = 2; x < 1280; x += 12)
                if (!reaches({x, y}, *shown) && ++escaped <= 3)
                    ADD_FAILURE() << "(" << x << ", " << y << ") reaches " << reached({x, y});
        EXPECT_EQ(escaped, 0);
        if (kind < 4) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }

    for (int k = 4; k > 1; --k) {
        click("btnPrev");
        ASSERT_TRUE(arrived(k - 1));
    }
    auto game1 = screen();
    click("btn0");
    click("btn6");
    const auto traced = h.runtime().trace.lines().size();
    clickAt({700, 300});  // the menu's a3 lies beneath
    clickAt({60, 60});    // the menu's btnBack lies beneath
    EXPECT_EQ(screen(), game1);
    EXPECT_EQ(h.runtime().trace.lines().size(), traced) << h.runtime().trace.lines().back();
    EXPECT_EQ(clip("btn0")->prop("link").asInt(), 6);
}

// Points of each element a child may aim at: the whole card or tile (less
// its rounded corners) and the red linking dots. Palette pots were hit only
// on the pot's own strokes, so a click on the word or beside the pot missed.
TEST_F(GamesHunt, EveryPartOfAnElementTakesTheClick) {
    struct Part {
        int kind;
        std::string prefix;
        int first, last;
        rt::Rect inner;  // in the element's own coordinates
    };
    const std::vector<Part> parts = {
        {1, "btn", 0, 4, {10, 10, 84, 84}},    // left cards, dot on the right
        {1, "btn", 5, 9, {30, 10, 84, 84}},    // right cards, dot on the left
        {2, "btn", 0, 3, {12, 12, 196, 226}},  // picture cards
        {2, "color", 0, 3, {8, 8, 104, 108}},  // pot tiles
        {4, "btnA", 0, 8, {8, 8, 126, 126}},   // the grid's cells that show
        {4, "color", 0, 4, {8, 8, 104, 108}},  // pot tiles, scaled down
    };
    open(1);
    int kind = 1;
    for (const auto& part : parts) {
        while (kind < part.kind) {
            click("btnNext");
            ASSERT_TRUE(arrived(++kind));
        }
        for (int i = part.first; i <= part.last; ++i) {
            const std::string name = part.prefix + std::to_string(i);
            auto o = h.find(name);
            ASSERT_TRUE(o) << name;
            const rt::Rect& r = part.inner;
            int missed = 0;
            for (double y = r.y; y <= r.y + r.height; y += 4)
                for (double x = r.x; x <= r.x + r.width; x += 4)
                    missed += !reaches(o->localToGlobal({x, y}), *o);
            EXPECT_EQ(missed, 0) << name;
        }
    }

    // Back on game1: link by the dots, and through a spot under a line.
    for (int k = 4; k > 1; --k) {
        click("btnPrev");
        ASSERT_TRUE(arrived(k - 1));
    }
    auto dot = [&](int i) {
        return h.find("btn" + std::to_string(i))->localToGlobal({i < 5 ? 112.0 : 12.0, 52});
    };
    clickAt(dot(0));
    clickAt(dot(2));  // the line runs straight over btn1's dot
    EXPECT_EQ(clip("btn0")->prop("link").asInt(), 2);
    clickAt(dot(1));
    clickAt(dot(7));
    EXPECT_EQ(clip("btn1")->prop("link").asInt(), 7);
    EXPECT_EQ(clip("btn7")->prop("link").asInt(), 1);
}

// A feedback animation covers the middle of the screen for a second or two;
// a child who sees "Try again!" and at once clicks a square beneath the
// cloud must reach the square. Every feedback movie is seen at least once.
TEST_F(GamesHunt, TheScreenStaysLiveUnderItsFeedback) {
    open(4);
    std::vector<rt::DisplayObjectPtr> targets;
    for (int i = 0; i < 9; ++i) targets.push_back(h.find("btnA" + std::to_string(i)));  // shown
    for (int k = 0; k < 5; ++k) targets.push_back(h.find("color" + std::to_string(k)));
    targets.push_back(h.find("btnRestart"));

    std::set<std::string> seen, covered;
    auto watch = [&] {
        click("btnCheck");
        rt::LoadingSlotPtr slot;
        for (auto& c : screen()->children())
            if (auto s = std::dynamic_pointer_cast<rt::LoadingSlot>(c)) slot = s;
        ASSERT_TRUE(slot);
        ASSERT_TRUE(settle([&] { return slot->content() != nullptr; }));
        seen.insert(slot->path());
        for (int frame = 0; slot->parent() && frame < 200; ++frame) {
            for (auto& t : targets) {
                const rt::Rect b = t->stageBounds();
                if (!reaches({b.x + b.width / 2, b.y + b.height / 2}, *t))
                    covered.insert(t->name() + " under " + slot->path());
            }
            h.waitFrames(1);
        }
        EXPECT_FALSE(slot->parent()) << "the feedback never ended";
    };
    for (int round = 0; round < 30 && seen.size() < 2; ++round) watch();  // blank grid: fails

    // The fix itself, as the child meets it: paint under the cloud while it shows.
    click("btnCheck");
    h.waitFrames(8);
    clickAt(h.find("color2")->localToGlobal({60, 60}));
    clickAt(h.find("btnA4")->localToGlobal({44, 44}));
    EXPECT_EQ(frameOf("btnA4"), 4);
    h.waitMs(2000);

    const auto k = key();
    for (int i = 0; i < 25; ++i) {
        if (k[i] < 2) continue;
        click("color" + std::to_string(k[i] - 2));
        click("btnA" + std::to_string(i));
    }
    for (int round = 0; round < 40 && seen.size() < 6; ++round) watch();  // right: cheers
    EXPECT_EQ(seen.size(), 6u);
    std::string list;
    for (auto& c : covered) list += "\n  " + c;
    EXPECT_TRUE(covered.empty()) << "covered while the feedback played:" << list;
}

// A line follows the pointer through a stage listener. Neither a screen
// replaced by a second quick a3 or by btnNext, nor one left with btnReturn,
// may keep it: the replaced ones are released, the left one stops following.
TEST_F(GamesHunt, NoLineOutlivesItsScreen) {
    const rt::Point a3 = *h.hitPoint(*h.find("a3"));
    h.stage().pointerMove(a3);
    for (int i = 0; i < 2; ++i) {  // two taps before either load arrives
        h.stage().pointerDown(a3);
        h.stage().pointerUp(a3);
    }
    ASSERT_TRUE(settle([&] { return made->size() == 2 && arrived(1); }));
    EXPECT_EQ(alive(), 1) << "the first game1 was replaced by the second";

    click("btn0");
    h.move({700, 300});
    ASSERT_TRUE(following());
    click("btnNext");
    ASSERT_TRUE(arrived(2));
    EXPECT_EQ(alive(), 0);
    EXPECT_FALSE(following());

    click("btnPrev");
    ASSERT_TRUE(arrived(1));
    auto left = screen();
    click("btn3");
    click("btnReturn");  // the line follows the pointer up to the button
    std::shared_ptr<rt::Shape> line;
    for (auto& c : left->children())
        if (auto shape = std::dynamic_pointer_cast<rt::Shape>(c)) line = shape;
    ASSERT_TRUE(line);
    const auto before = line->strokes();
    h.move({100, 500});
    EXPECT_FALSE(following());
    EXPECT_EQ(line->strokes().size(), before.size());
    EXPECT_EQ(line->strokes().back().points, before.back().points);

    left.reset();
    click("a3");
    ASSERT_TRUE(arrived(1));
    EXPECT_EQ(alive(), 1) << "only the screen shown is alive";
}

}  // namespace
