// The headless host against a small content root (tests/data/harness):
//
//   stage 480x320
//   ├─ txt "Hello"                (120,115) 90x30          topmost
//   ├─ spinner  3 frames, loops   (410,120)
//   ├─ drag0                      (390,20)  80x80, dragged by the test class
//   ├─ hiddenBtn                  (300,20), invisible
//   ├─ btnC                       (20,110)  80x80
//   ├─ panel                      (220,150) 160x100
//   │   ├─ twin                   (230,160) 80x80
//   │   └─ (background art)
//   ├─ twin                       (20,200)  80x80
//   ├─ cover (art)                (130,10)  100x100, lies over btnB
//   ├─ btnB                       (140,20)  80x80
//   └─ btnA                       (20,20)   80x80            bottom
//
// Buttons have frames "up" (1) and "down" (2). The launcher's class
// HarnessIndex traces what is clicked, turns clicked buttons to frame 2 and
// plays the movie's sound "pop" (an mp3 of 300 ms written by the test).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../support/TempContent.h"
#include "runtime/display/Shape.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Movie.h"
#include "runtime/timeline/Clip.h"

namespace {

namespace fs = std::filesystem;
using rt::Point;

class HarnessIndex : public rt::Clip {
  public:
    void constructed() override {
        addEventListener(rt::events::Added, [this](rt::Event&) {
            if (started_) return;
            started_ = true;
            rt::runtime().trace.note("index started");
        });
        for (const char* name : {"btnA", "btnB", "btnC", "hiddenBtn"}) {
            auto button = childAs<rt::Clip>(name);
            button->addEventListener(rt::events::Click, [this, b = button.get()](rt::Event&) {
                rt::runtime().trace.note("clicked " + b->name());
                b->gotoAndStop(2);
                if (movie()) movie()->playSound("pop");
            });
        }
        auto panel = childAs<rt::Container>("panel");
        panel->addEventListener(rt::events::Click,
                                [](rt::Event&) { rt::runtime().trace.note("clicked panel"); });
        panel->childByName("twin")->addEventListener(rt::events::Click, [](rt::Event&) {
            rt::runtime().trace.note("clicked twin in panel");
        });
        auto drag = childByName("drag0");
        drag->addEventListener(rt::events::Press, [d = drag.get()](rt::Event&) {
            d->stage()->startDrag(d->shared_from_this());
        });
        drag->addEventListener(rt::events::Release, [d = drag.get()](rt::Event&) {
            d->stage()->stopDrag();
            rt::runtime().trace.note("dropped drag0");
        });
    }

  private:
    bool started_ = false;
};

void registerTestClasses(rt::ClassRegistry& registry) {
    registry.define("HarnessIndex",
                    [](const rt::ClassContext&) { return std::make_shared<HarnessIndex>(); });
}

class HarnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(fs::path(TADPOLE_TEST_DATA) / "harness/index.movie",
                      content.root() / "index.movie", fs::copy_options::overwrite_existing);
        content.writeMp3("Sounds/pop.mp3", 300);
        rt::PlayerOptions options;
        options.contentRoot = content.root();
        options.registerClasses = registerTestClasses;
        harness.reset();  // one player at a time is current
        harness = std::make_unique<rt::Harness>(options);
        ASSERT_TRUE(harness->started()) << traceText();
    }

    std::string traceText() const {
        std::string all;
        for (const auto& l : harness->runtime().trace.lines()) all += l + "\n";
        return all;
    }
    bool traced(const std::string& text) const { return harness->runtime().trace.contains(text); }
    int run(const std::string& script, std::string* errOut = nullptr) {
        std::istringstream in(script);
        std::ostringstream err;
        const int code = rt::runScript(*harness, in, err, "case.scn");
        if (errOut) *errOut = err.str();
        return code;
    }
    rt::Clip& clip(const std::string& path) {
        auto c = std::dynamic_pointer_cast<rt::Clip>(harness->find(path));
        EXPECT_TRUE(c) << path;
        return *c;
    }
    // A stroke drawn by code over the screen, as the linking lines are.
    std::shared_ptr<rt::Shape> addStroke(Point from, Point to, double thickness) {
        auto line = std::make_shared<rt::Shape>();
        line->lineStyle(thickness, 0x000000);
        line->moveTo(from.x, from.y);
        line->lineTo(to.x, to.y);
        harness->find("btnA")->parent()->addChild(line);
        return line;
    }

    testsupport::TempContent content;
    std::unique_ptr<rt::Harness> harness;
};

TEST_F(HarnessTest, StartsFromTheLauncherStageAndHasItArrivedBeforeTheFirstAction) {
    EXPECT_EQ(harness->stage().stageWidth(), 480);
    EXPECT_EQ(harness->stage().stageHeight(), 320);
    EXPECT_EQ(harness->stage().background(), 0x336699u);
    EXPECT_EQ(harness->runtime().clock.frameRate(), 24);
    // Arrived, started by joining the display, frame 1 entered; no time has passed.
    EXPECT_TRUE(harness->find("btnA"));
    EXPECT_TRUE(traced("index started"));
    EXPECT_TRUE(traced("harness movie on frame 1"));
    EXPECT_EQ(harness->runtime().clock.framesTicked(), 0u);
}

TEST(HarnessStart, ALauncherThatCannotBeReadOrParsedStopsTheStartWithOneTraceLine) {
    struct Case {
        const char* name;
        const char* launcher;  // null: no file at all
        std::string expected;
    };
    const Case cases[] = {
        {"missing", nullptr, "index.movie: cannot read the launcher movie: the file is missing"},
        {"syntax", "{\"format\": 1,", "index.movie:1:14: syntax error"},
        {"invalid", "{\"format\": 7, \"timeline\": {}}",
         "index.movie:1: /format: format must be 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempContent content;
        if (c.launcher) content.write("index.movie", c.launcher);
        rt::PlayerOptions options;
        options.contentRoot = content.root();
        rt::Harness harness(options);
        EXPECT_FALSE(harness.started());
        const auto& lines = harness.runtime().trace.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind(c.expected, 0), 0u) << lines[0];
        // The file by its path inside the root: where the root lies is no help to an author.
        EXPECT_EQ(lines[0].find(content.root().string()), std::string::npos) << lines[0];

        std::istringstream script("click btnA\n");
        std::ostringstream err;
        EXPECT_EQ(rt::runScript(harness, script, err, "s.scn"), 2);
        EXPECT_NE(err.str().find(lines[0]), std::string::npos) << err.str();
    }
}

TEST_F(HarnessTest, FindSearchesTopmostFirstAndEachNameBelowThePreviousMatch) {
    // The panel lies above the stage-level twin, so its twin is met first.
    auto first = harness->find("twin");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent()->name(), "panel");
    EXPECT_EQ(harness->find("panel/twin"), first);
    EXPECT_EQ(first->x(), 10);

    // A later name is looked for only inside the earlier match.
    EXPECT_FALSE(harness->find("panel/btnA"));
    EXPECT_FALSE(harness->find("btnA/twin"));
    for (const char* bad : {"", "nothing", "panel/", "/panel", "panel//twin"})
        EXPECT_FALSE(harness->find(bad)) << bad;

    // Two of a name in one container: the one code finds by name, so that a
    // scenario clicks what the screen wired.
    auto root = harness->find("btnA")->parent();
    auto lower = std::make_shared<rt::Container>();
    lower->setName("dup");
    auto upper = std::make_shared<rt::Container>();
    upper->setName("dup");
    root->addChildAt(lower, 0);
    root->addChild(upper);
    EXPECT_EQ(root->childByName("dup"), lower);
    EXPECT_EQ(harness->find("dup"), lower);
}

TEST_F(HarnessTest, ClickGoesThroughRealHitTesting) {
    EXPECT_TRUE(harness->click("btnA")) << harness->lastError();
    EXPECT_TRUE(traced("clicked btnA"));
    EXPECT_EQ(clip("btnA").currentFrame(), 2);

    // Covered by art above it, or invisible: nothing of it can be reached.
    for (const char* path : {"btnB", "hiddenBtn"}) {
        EXPECT_FALSE(harness->click(path)) << path;
        EXPECT_NE(harness->lastError().find("cannot be hit"), std::string::npos);
        EXPECT_FALSE(traced(std::string("clicked ") + path));
    }
    EXPECT_FALSE(harness->click("nothing"));
    EXPECT_EQ(harness->lastError(), "no element nothing");

    // A wide stroke over btnC takes the pointer until its pointer flag is off.
    auto line = addStroke({0, 150}, {120, 150}, 120);
    EXPECT_FALSE(harness->click("btnC"));
    line->setMouseEnabled(false);
    EXPECT_TRUE(harness->click("btnC")) << harness->lastError();
    EXPECT_TRUE(traced("clicked btnC"));
}

TEST_F(HarnessTest, AContainerWithMouseChildrenOffTakesItsChildrensClicks) {
    EXPECT_TRUE(harness->click("panel/twin"));
    EXPECT_TRUE(traced("clicked twin in panel"));
    EXPECT_TRUE(traced("clicked panel"));  // bubbled

    harness->runtime().trace.clear();
    std::dynamic_pointer_cast<rt::Container>(harness->find("panel"))->setMouseChildren(false);
    EXPECT_TRUE(harness->click("panel/twin")) << harness->lastError();
    EXPECT_TRUE(traced("clicked panel"));
    EXPECT_FALSE(traced("clicked twin in panel"));
}

TEST_F(HarnessTest, HitPointIsTheCentreWhenFreeAndAnUncoveredPointOtherwise) {
    auto a = harness->find("btnA");
    EXPECT_EQ(harness->hitPoint(*a), (Point{60, 60}));

    // A dot of radius 25 over the centre: another point of btnA, still really btnA.
    addStroke({60, 60}, {60.5, 60}, 50);
    auto p = harness->hitPoint(*a);
    ASSERT_TRUE(p);
    EXPECT_GT(std::hypot(p->x - 60, p->y - 60), 25);
    EXPECT_TRUE(a->stageBounds().contains(*p));
    EXPECT_EQ(harness->stage().pointerTarget(*p), a);

    EXPECT_FALSE(harness->hitPoint(*harness->find("btnB")));
    // Art hit on behalf of its button counts as the art's point too.
    auto art = std::dynamic_pointer_cast<rt::Container>(harness->find("btnC"))->childAt(0);
    EXPECT_TRUE(harness->hitPoint(*art));
}

TEST_F(HarnessTest, DragPressesMovesInStepsAndReleasesAtTheTarget) {
    int moves = 0;
    auto drag0 = harness->find("drag0");
    drag0->addEventListener(rt::events::Move, [&](rt::Event&) { ++moves; });
    // Pressed at its centre (430,60); the grab offset is kept.
    ASSERT_TRUE(harness->drag("drag0", Point{100, 250})) << harness->lastError();
    EXPECT_DOUBLE_EQ(drag0->x(), 390 + (100 - 430));
    EXPECT_DOUBLE_EQ(drag0->y(), 20 + (250 - 60));
    EXPECT_GE(moves, 9);
    EXPECT_TRUE(traced("dropped drag0"));
    EXPECT_FALSE(harness->stage().dragged());

    // To an element: the centre of its stage bounds (the panel's is 300,200).
    ASSERT_TRUE(harness->drag("drag0", "panel")) << harness->lastError();
    const auto b = drag0->stageBounds();
    EXPECT_DOUBLE_EQ(b.x + b.width / 2, 300);
    EXPECT_DOUBLE_EQ(b.y + b.height / 2, 200);
    EXPECT_FALSE(harness->drag("drag0", "nowhere"));
}

TEST_F(HarnessTest, AScriptRunsAgainstTheSmallMovie) {
    const std::string script = R"(# the small movie from start to end
expect trace index started

# frames tick only on waits
expect frame spinner 1
wait 1 frames
expect frame spinner 2
wait 2 frames
expect frame spinner 1

expect frame btnA 1
click btnA
expect trace clicked btnA
expect frame btnA 2
expect label btnA down
expect sound play Sounds/pop.mp3
expect no sound end
wait 299 ms
expect no sound end
wait 30 ms
expect sound end Sounds/pop.mp3

expect visible panel/twin
expect hidden hiddenBtn
expect count panel 2
expect text txt Hello
expect missing nothingHere
click panel/twin   # a trailing comment
expect trace clicked twin in panel
expect no trace clicked btnB
press drag0
move 200 200
release drag0
expect trace dropped drag0
drag drag0 to panel
drag drag0 to 10 10
)";
    std::string err;
    EXPECT_EQ(run(script, &err), 0) << err << traceText();
    EXPECT_EQ(err, "");
}

TEST_F(HarnessTest, TheFixtureScenarioFilePasses) {
    std::ifstream in(fs::path(TADPOLE_TEST_DATA) / "harness/smoke.scn");
    ASSERT_TRUE(in);
    std::ostringstream err;
    EXPECT_EQ(rt::runScript(*harness, in, err, "smoke.scn"), 0) << err.str();
}

TEST_F(HarnessTest, AFailingLineStopsTheScriptAndNamesTheLineAndWhy) {
    struct Case {
        std::string script;
        std::string error;  // the whole report
    };
    const Case cases[] = {
        {"expect frame btnA 2\n", "case.scn:1: expect frame btnA 2: it is on frame 1\n"},
        {"\n# first click the covered one\nclick btnB\nclick btnA\n",
         "case.scn:3: click btnB: btnB cannot be hit: it is hidden, covered or off for the "
         "pointer\n"},
        {"click nowhere\n", "case.scn:1: click nowhere: no element nowhere\n"},
        {"jump btnA\n", "case.scn:1: jump btnA: unknown command jump\n"},
        {"wait 5 hours\n", "case.scn:1: wait 5 hours: expected: wait N ms or wait N frames\n"},
        {"wait -1 frames\n", "case.scn:1: wait -1 frames: expected: wait N ms or wait N frames\n"},
        // Found by fuzzing: a wait of days ran for hours.
        {"wait 1e8 ms\n", "case.scn:1: wait 1e8 ms: a wait is at most 600000 ms\n"},
        {"wait 2000000000 frames\n",
         "case.scn:1: wait 2000000000 frames: a wait is at most 36000 frames\n"},
        {"move 10\n", "case.scn:1: move 10: expected: move X Y\n"},
        {"click btnA btnC\n", "case.scn:1: click btnA btnC: expected: click PATH\n"},
        {"drag drag0 to\n",
         "case.scn:1: drag drag0 to: expected: drag PATH to PATH or drag PATH to X Y\n"},
        {"shot picture\n",
         "case.scn:1: shot picture: expected: shot FILE.png or shot FILE.png WIDTH HEIGHT\n"},
        {"shot picture.png 0 720\n",
         "case.scn:1: shot picture.png 0 720: expected: shot "
         "FILE.png or shot FILE.png WIDTH HEIGHT\n"},
        {"shot picture.png 99999 720\n",
         "case.scn:1: shot picture.png 99999 720: expected: "
         "shot FILE.png or shot FILE.png WIDTH HEIGHT\n"},
        {"expect trace never said\n",
         "case.scn:1: expect trace never said: no trace line "
         "contains it\n"},
        {"expect sound play\n", "case.scn:1: expect sound play: no sound line contains it\n"},
        {"expect no trace index started\n",
         "case.scn:1: expect no trace index started: a trace line contains it: index started\n"},
        {"expect count btnA 5\n", "case.scn:1: expect count btnA 5: it has 1 children\n"},
        {"expect visible hiddenBtn\n",
         "case.scn:1: expect visible hiddenBtn: it or an ancestor is hidden\n"},
        {"expect hidden panel/twin\n",
         "case.scn:1: expect hidden panel/twin: it and all its ancestors are visible\n"},
        {"expect frame cover 1\n", "case.scn:1: expect frame cover 1: cover is not a clip\n"},
        {"expect missing btnA\n", "case.scn:1: expect missing btnA: there is an element btnA\n"},
        {"expect colour btnA red\n",
         "case.scn:1: expect colour btnA red: unknown or malformed expect\n"},
        {"expect quit\n", "case.scn:1: expect quit: nothing asked to quit\n"},
    };
    for (const auto& c : cases) {
        SetUp();  // a fresh player for each case
        std::string err;
        EXPECT_EQ(run(c.script, &err), 1) << c.script;
        EXPECT_EQ(err, c.error);
    }
    // The line after the failing one did not run.
    EXPECT_FALSE(traced("clicked btnA"));
}

// The verdict a check showed: set by the content's feedback, cleared by the
// next pointer action, so a script asks about the check it just made.
TEST_F(HarnessTest, FeedbackIsTheVerdictShownSinceTheLastPointerAction) {
    std::string err;
    EXPECT_EQ(run("expect feedback none\nexpect no feedback\nexpect no feedback cheer\n", &err), 0)
        << err;
    harness->runtime().feedbackShown = "cheer";
    EXPECT_EQ(run("expect feedback cheer\nexpect no feedback fail\nexpect no feedback none\n"
                  "click btnA\nexpect feedback none\n",
                  &err),
              0)
        << err;
    const struct {
        const char* shown;
        const char* script;
        const char* error;
    } cases[] = {
        {"fail", "expect feedback cheer\n",
         "case.scn:1: expect feedback cheer: the feedback shown is fail\n"},
        {"", "expect feedback fail\n",
         "case.scn:1: expect feedback fail: the feedback shown is none\n"},
        {"fail", "expect no feedback\n",
         "case.scn:1: expect no feedback: the feedback shown is fail\n"},
        {"fail", "expect no feedback fail\n",
         "case.scn:1: expect no feedback fail: the feedback shown is fail\n"},
        {"", "expect feedback yes\n",
         "case.scn:1: expect feedback yes: expected: expect feedback cheer|fail|none\n"},
    };
    for (const auto& c : cases) {
        harness->runtime().feedbackShown = c.shown;
        EXPECT_EQ(run(c.script, &err), 1) << c.script;
        EXPECT_EQ(err, c.error);
    }
}

// The log names a sound as the player built its path ("a/../b.mp3"); a check
// finds it by that path and by the one an author writes, with ".." folded.
TEST_F(HarnessTest, ASoundIsFoundByItsPathAsBuiltAndWithTheClimbFolded) {
    std::ifstream in(fs::path(TADPOLE_TEST_DATA) / "harness/index.movie");
    std::string movie((std::istreambuf_iterator<char>(in)), {});
    const std::string plain = "\"Sounds/pop.mp3\"";
    movie.replace(movie.find(plain), plain.size(), "\"Art/../Sounds/pop.mp3\"");
    content.write("index.movie", movie);
    rt::PlayerOptions options;
    options.contentRoot = content.root();
    options.registerClasses = registerTestClasses;
    harness.reset();
    harness = std::make_unique<rt::Harness>(options);
    ASSERT_TRUE(harness->started()) << traceText();
    std::string err;
    EXPECT_EQ(run("click btnA\n"
                  "expect sound play Art/../Sounds/pop.mp3\n"
                  "expect sound play Sounds/pop.mp3\n"
                  "expect no sound play Art/Sounds\n",
                  &err),
              0)
        << err;
    EXPECT_EQ(run("expect no sound play Sounds/pop.mp3\n", &err), 1);
    EXPECT_EQ(err,
              "case.scn:1: expect no sound play Sounds/pop.mp3: a sound line contains it: play "
              "Art/../Sounds/pop.mp3\n");
}

TEST_F(HarnessTest, HiddenAncestorsHideTheirChildren) {
    harness->find("panel")->setVisible(false);
    EXPECT_EQ(run("expect hidden panel/twin\n"), 0);
    EXPECT_FALSE(harness->click("panel/twin"));
}

// As after a screen has gone: a hidden element of a name above the shown one.
TEST_F(HarnessTest, PointerCommandsTakeAMatchThatCanBeHitAndChecksAnyMatch) {
    harness->find("panel")->setVisible(false);  // its twin is met first, hidden
    std::string err;
    EXPECT_EQ(run("click twin\n"
                  "expect hidden twin\n"
                  "expect visible twin\n"
                  "press twin\n"
                  "release twin\n"
                  "drag drag0 to twin\n",
                  &err),
              0)
        << err;
    // Released at the centre of the stage-level twin.
    EXPECT_DOUBLE_EQ(harness->stage().pointer().x, 60);
    EXPECT_DOUBLE_EQ(harness->stage().pointer().y, 240);
    // None of the matches can be hit: the path is named.
    harness->find("btnA")->parent()->childByName("twin")->setVisible(false);
    EXPECT_FALSE(harness->click("twin"));
    EXPECT_EQ(harness->lastError(),
              "twin cannot be hit: it is hidden, covered or off for the pointer");
}

TEST_F(HarnessTest, AMovieIsNamedByItsFileForAPath) {
    auto a = harness->find("index/btnA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, harness->find("btnA"));
    EXPECT_EQ(run("click index/btnA\nexpect trace clicked btnA\n"), 0);
    EXPECT_FALSE(harness->find("index.movie/btnA"));
}

TEST_F(HarnessTest, ShotWritesAPngOfTheStage) {
    const auto file = content.root() / "shot.png";
    EXPECT_EQ(run("click btnA\nshot " + file.string() + "\n"), 0);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 0u);
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // With a size the stage is drawn scaled to it.
    const auto big = content.root() / "big.png";
    EXPECT_EQ(run("shot " + big.string() + " 300 200\n"), 0);
    std::ifstream bigIn(big, std::ios::binary);
    unsigned char header[24] = {};
    bigIn.read(reinterpret_cast<char*>(header), 24);
    const auto be32 = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(be32(16), 300);
    EXPECT_EQ(be32(20), 200);

    EXPECT_FALSE(harness->shot((content.root() / "no/such/folder/x.png").string()));
    EXPECT_NE(harness->lastError().find("cannot write"), std::string::npos);
}

}  // namespace
