// The story, exploration and sticker screens of every lesson of the demo
// volume, played through the harness: each opens with its sound and logo, its
// triggers or pieces do what its row says, restart puts it back, and next and
// previous lead between the exploration and the sticker scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../support/TempContent.h"
#include "Codes/creations/StickerScene.h"
#include "DemoFixture.h"
#include "runtime/input/Stage.h"

namespace {

// Tests enter a screen through open, look its elements up with el or clip from the screen
// currently shown, and take logSize before an action so that played counts just the sounds that
// action caused. One player runs for a whole test, so a loop over lessons has to leave through
// btnReturn and btnBack before it can open the next one.
class StoryScreens : public DemoTest {
  protected:
    // Opens lesson n's menu and its entry ("a1" story, "a2" exploration).
    void open(int lesson, const std::string& entry) {
        // Both home pages reuse btn0 to btn9: lesson 10 is btn9 on page 0, lesson 11 is (11 - 1) %
        // 10 = btn0 on page 1. The page is pressed every time, so the page left by the previous
        // lesson does not matter.
        click(lesson <= 10 ? "btnPage0" : "btnPage1");
        click("btn" + std::to_string((lesson - 1) % 10));
        ASSERT_TRUE(menuShown());
        click(entry);
        ASSERT_TRUE(arrivedAs(entry == "a1" ? "Qingjing" : "TanMi1"));
    }
    bool arrivedAs(const std::string& label) {
        // The predicate asks screen() again on each evaluation, so a screen that replaces the old
        // one is noticed. No screen, or one that is not a Base, counts as not arrived.
        return settle([&] {
            auto* b = dynamic_cast<tadpole::Base*>(screen().get());
            return b && b->crtLes == label;
        });
    }
    // An element of the screen shown ("mc/b2": b2 inside mc); names such as
    // `host` and `mc` also occur in the menu and the home screen.
    rt::DisplayObjectPtr el(const std::string& path) {
        rt::DisplayObjectPtr at = screen();
        // For "mc/b2" the first pass takes "mc" and moves from to 3, the second takes "b2" and
        // moves it to 6, past the length of 5, which ends the loop. A missing name ends it early
        // with null.
        for (std::size_t from = 0; at && from <= path.size();) {
            // The min turns npos into the path's length, so the last name is cut out like the
            // others.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            auto* c = dynamic_cast<rt::Container*>(at.get());
            // A name below something that is not a container gives null instead of a search
            // elsewhere.
            at = c ? c->childByName(path.substr(from, slash - from)) : nullptr;
            from = slash + 1;
        }
        return at;
    }
    // Null both when the element is missing and when it is not a clip.
    rt::ClipPtr clip(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Clip>(el(path));
    }
    // False for a missing logo as well as for a hidden one.
    bool logoShown() { return h.find("mcLogo") && h.find("mcLogo")->visible(); }
    // Sound log lines since `from` that contain `text`.
    int played(std::size_t from, const std::string& text) {
        // A line has to begin with "play ", so the "end" and "stop" lines of the same file are not
        // counted. A `from` at the end of the log gives 0.
        int n = 0;
        const auto& log = h.runtime().sound.log();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].rfind("play ", 0) == 0 && log[i].find(text) != std::string::npos) ++n;
        return n;
    }
    std::size_t logSize() { return h.runtime().sound.log().size(); }
    // A bare movie path in the trace is accepted; a path followed by ": " is a complaint. The
    // slash closing the folder keeps lesson 1 from matching the lines of lesson 10. The whole
    // trace is searched, so earlier screens of the lesson are covered too.
    void noContentProblem(int lesson) {
        const std::string folder = "Volume2/lession" + std::to_string(lesson) + "/";
        for (const auto& line : h.runtime().trace.lines())
            EXPECT_FALSE(line.rfind(folder, 0) == 0 && line.find(": ") != std::string::npos)
                << line;
    }
};

// The family selects the gesture tried on the story and whether btnIntro is expected to play the
// intro. Plain and Narrated differ only in the latter.
enum class Family { Plain, Narrated, Pieces, Reveal, Animation };

struct StoryCase {
    int lesson;
    Family family;
};

// Left alone, a story says its title, then its task, then tells its story:
// one voice at a time.
TEST_F(StoryScreens, EveryStoryIsToldAfterItsTitleAndTask) {
    for (int lesson = 1; lesson <= 20; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        // Taken before open, because the title already plays while the screen opens.
        const std::size_t start = logSize();
        open(lesson, "a1");
        // Has to outlast title, task and story together, since the "end" of the story is expected
        // as well.
        h.waitMs(12000);
        const auto& log = h.runtime().sound.log();
        const std::vector<std::string> told(log.begin() + static_cast<long>(start), log.end());
        // The log keeps paths as they were requested, "../" included, so the shared title is
        // spelled through the lesson's folder.
        const std::string folder = "Volume2/lession" + std::to_string(lesson) + "/";
        const std::string title = folder + "../Shared/Sounds/Qingjing_Title.mp3",
                          intro = folder + "Sounds/Qingjing_Intro.mp3",
                          story = folder + "Sounds/Qingjing_Story.mp3";
        // Menu and click sounds are filtered out. What remains must match exactly, so a voice that
        // starts before the previous "end", is stopped, or plays twice fails the comparison.
        std::vector<std::string> heard;
        for (const auto& line : told)
            if (line.find("Qingjing_") != std::string::npos) heard.push_back(line);
        EXPECT_EQ(heard,
                  (std::vector<std::string>{"play " + title, "end " + title, "play " + intro,
                                            "end " + intro, "play " + story, "end " + story}));
        // btnReturn leads from the screen to the lesson's menu and btnBack from there to the home
        // screen, where open finds its page buttons.
        click("btnReturn");
        h.waitMs(300);
        click("btnBack");
        h.waitMs(300);
    }
}

// Title, logo and intro button are checked alike for all lessons; the switch then makes the
// gesture that belongs to the family.
TEST_F(StoryScreens, EveryLessonsStoryOpensAndAnswers) {
    using enum Family;
    const StoryCase cases[] = {{1, Plain},     {2, Narrated}, {3, Reveal},     {4, Pieces},
                               {5, Animation}, {6, Reveal},   {7, Pieces},     {8, Plain},
                               {9, Animation}, {10, Reveal},  {11, Pieces},    {12, Animation},
                               {13, Plain},    {14, Pieces},  {15, Reveal},    {16, Animation},
                               {17, Reveal},   {18, Pieces},  {19, Animation}, {20, Animation}};
    for (const auto& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        const std::size_t start = logSize();
        open(c.lesson, "a1");
        EXPECT_EQ(played(start, "Shared/Sounds/Qingjing_Title.mp3"), 1);
        EXPECT_TRUE(logoShown());
        auto intro = clip("btnIntro");
        ASSERT_TRUE(intro);
        // A second mark, so that an intro begun before the click is not credited to the button.
        const std::size_t before = logSize();
        click("btnIntro");
        EXPECT_EQ(intro->currentFrame(), 2);
        const bool narrated = c.family == Narrated || c.family == Reveal || c.family == Animation;
        // The narration toggle plays the intro; the silence toggle only stops everything.
        EXPECT_EQ(played(before, "Qingjing_Intro.mp3"), narrated ? 1 : 0);
        switch (c.family) {
            case Pieces: {
                auto a1 = el("a1"), a5 = el("a5");
                // Read before the drags. The later comparison has no tolerance: restart must put
                // back exactly these coordinates.
                const double x1 = a1->x(), x5 = a5->x();
                ASSERT_TRUE(h.drag("a1", rt::Point{1000, 200}));
                ASSERT_TRUE(h.drag("a5", rt::Point{300, 150}));
                EXPECT_NE(a1->x(), x1);
                h.waitFrames(30);  // the story plays on; the start positions stay
                click("btnRestart");
                EXPECT_EQ(a1->x(), x1);
                EXPECT_EQ(a5->x(), x5);
                break;
            }
            case Reveal: {
                // Two reveals in a row: the second hides what the first showed, so b1 is gone and
                // b3 remains, while the sound is played once per click.
                const std::size_t at = logSize();
                click("a1");
                click("a3");
                EXPECT_FALSE(el("b1")->visible());
                EXPECT_TRUE(el("b3")->visible());
                EXPECT_EQ(played(at, "Qingjing_Sd1.mp3"), 2);
                click("btnRestart");
                EXPECT_FALSE(el("b3")->visible());
                EXPECT_FALSE(h.runtime().sound.log().empty());
                break;
            }
            case Animation:
                click("a1");
                h.waitFrames(2);
                EXPECT_GT(clip("mc")->currentFrame(), 2);
                EXPECT_EQ(intro->currentFrame(), 1);  // a1 cut the intro, and the button says so
                break;
            default:
                break;
        }
        noContentProblem(c.lesson);
        click("btnReturn");
        h.waitMs(300);
        click("btnBack");
        h.waitMs(300);
    }
}

// What one hot spot of a lesson's exploration does, and what restart does to it.
struct SpotCase {
    int lesson;
    std::string trigger;
    std::string sound;  // "" when the click plays none
    std::string target;
    // Plays expects the clip beyond frame 2 two frames after the click, GoesTo expects it exactly
    // on `frame`, and Shows expects the target to be visible. The first two need a target that is
    // a clip; Shows takes any element and ignores restartResets.
    enum { Plays, GoesTo, Shows } effect;
    int frame;           // GoesTo
    bool restartResets;  // false where restart leaves the clip as it is
};

TEST_F(StoryScreens, EveryExplorationsHotSpotsAnswerAndRestart) {
    const std::string sond = "TanMi1_Sond.mp3";
    const SpotCase cases[] = {
        {1, "a2", sond, "mc/b2", SpotCase::Plays, 0, true},
        {2, "btnT3", "TanMi1_Sd4.mp3", "mc3", SpotCase::Plays, 0, false},
        {3, "btnT0", "", "mc", SpotCase::Plays, 0, true},
        {4, "a3", sond, "b3", SpotCase::Shows, 0, true},
        {5, "btnT1", "", "mc", SpotCase::GoesTo, 3, true},
        {6, "a2", "TanMi1_Sd2.mp3", "b2", SpotCase::Plays, 0, true},
        {7, "btnT2", "TanMi1_Sd1.mp3", "mc", SpotCase::Plays, 0, true},
        {8, "a2", "", "b2", SpotCase::Shows, 0, true},
        {9, "btnT0", "TanMi1_Sd1.mp3", "mc1", SpotCase::Plays, 0, true},
        {10, "a2", sond, "mc", SpotCase::GoesTo, 3, true},
        {11, "d2", sond, "b2", SpotCase::Plays, 0, true},
        {12, "a3", sond, "b3", SpotCase::Plays, 0, true},
        {13, "a4", sond, "b4", SpotCase::Plays, 0, true},
        {14, "a2", sond, "zhi", SpotCase::Plays, 0, true},
        {15, "btnT2", "TanMi1_Sd3.mp3", "mc", SpotCase::GoesTo, 4, true},
        {16, "a1", sond, "b1", SpotCase::Plays, 0, true},
        {17, "a1", sond, "b1", SpotCase::Plays, 0, true},
        // "btn" alone names a launcher element too.
        {20, "lesContainer/btn", "", "mc", SpotCase::Plays, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson) + " " + c.trigger);
        open(c.lesson, "a2");
        EXPECT_TRUE(logoShown());
        // Held from before the click until after restart, so both checks look at the same object.
        // It belongs to this screen and is not used once btnNext has left it.
        auto target = el(c.target);
        ASSERT_TRUE(target);
        const std::size_t at = logSize();
        click(c.trigger);
        h.waitFrames(2);
        // An empty text would match every "play" line in played, so rows without a sound skip the
        // count.
        if (!c.sound.empty()) {
            EXPECT_EQ(played(at, c.sound), 1);
        }
        // May be null for a Shows row, whose branches use target instead.
        auto asClip = std::dynamic_pointer_cast<rt::Clip>(target);
        switch (c.effect) {
            case SpotCase::Plays:
                // A clip that merely jumped to frame 2 and stopped there would not pass.
                EXPECT_GT(asClip->currentFrame(), 2);
                break;
            case SpotCase::GoesTo:
                EXPECT_EQ(asClip->currentFrame(), c.frame);
                break;
            case SpotCase::Shows:
                EXPECT_TRUE(target->visible());
                break;
        }
        click("btnRestart");
        if (c.effect == SpotCase::Shows) {
            EXPECT_FALSE(target->visible());
        } else if (c.restartResets) {
            EXPECT_EQ(asClip->currentFrame(), 1);
        } else {
            EXPECT_GT(asClip->currentFrame(), 1);
        }
        // On to the sticker scene with the logo hidden, and back with it shown.
        click("btnNext");
        ASSERT_TRUE(arrivedAs("TanMi2"));
        EXPECT_FALSE(logoShown());
        click("btnPrev");
        ASSERT_TRUE(arrivedAs("TanMi1"));
        EXPECT_TRUE(logoShown());
        // Checked after the trip to the sticker scene, so complaints from either movie in the
        // lesson's folder are caught.
        noContentProblem(c.lesson);
        click("btnReturn");
        h.waitMs(300);
        click("btnBack");
        h.waitMs(300);
    }
}

TEST_F(StoryScreens, MashingHotSpotsKeepsOneNarrationAndOneSond) {
    // Lesson 2: each trigger tells its own narration on the shared channel.
    open(2, "a2");
    for (const char* t : {"btnT0", "btnT1", "btnT1", "btnT4"}) click(t);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(el("mc0"))->currentFrame() > 1, true);
    // Starts minus stops: four plays and three stops leave 1. An "end" line changes nothing.
    // "TanMi1_Sd" does not match the "TanMi1_Sond" files.
    int playing = 0;
    for (const auto& line : h.runtime().sound.log()) {
        if (line.find("TanMi1_Sd") == std::string::npos) continue;
        playing += line.rfind("play ", 0) == 0 ? 1 : line.rfind("stop ", 0) == 0 ? -1 : 0;
    }
    EXPECT_EQ(playing, 1);
    click("btnReturn");
    // The click sound must be the very last entry, so the narration has to be stopped before it
    // and nothing may follow it.
    EXPECT_EQ(h.runtime().sound.log().back(), "play Volume2/lession2/../Shared/Sounds/Sd_DJ.mp3");
    h.waitMs(300);
    click("btnBack");
    h.waitMs(300);
    // Lesson 11: a new sond stops the one before, so only the last is heard.
    open(11, "a2");
    const std::size_t at = logSize();
    for (const char* t : {"d1", "d2", "d1"}) click(t);
    // The same balance, counted from the mark: three plays and two stops leave 1.
    int sonds = 0;
    const auto& log = h.runtime().sound.log();
    for (std::size_t i = at; i < log.size(); ++i)
        if (log[i].find("TanMi1_Sond") != std::string::npos)
            sonds += log[i].rfind("play ", 0) == 0 ? 1 : log[i].rfind("stop ", 0) == 0 ? -1 : 0;
    EXPECT_EQ(sonds, 1);
}

TEST_F(StoryScreens, SlotExplorationJudgesTheShadows) {
    open(19, "a2");
    // key[slot] is the number of the piece that fits that slot, read from the movie so the test
    // follows its content. The wrong round shifts by one: with a key of {2, 0, 1}, area0 gets
    // btn0, area1 gets btn1 and area2 gets btn2, none of them fitting.
    const auto key = screen()->movie()->data().params.at("answer").get<std::vector<int>>();
    // Every piece onto the first slot's neighbour: wrong.
    for (int slot = 0; slot < 3; ++slot)
        ASSERT_TRUE(h.drag("btn" + std::to_string(key[static_cast<std::size_t>((slot + 1) % 3)]),
                           "area" + std::to_string(slot)));
    EXPECT_FALSE(checkAndWatch());
    auto btn0 = el("btn0");
    click("btnRestart");
    // The "pos" property holds the start position, so equality means restart brought the piece
    // home, ready for the second round.
    EXPECT_EQ(btn0->prop("pos").asPoint().x, btn0->x());
    for (int slot = 0; slot < 3; ++slot)
        ASSERT_TRUE(h.drag("btn" + std::to_string(key[static_cast<std::size_t>(slot)]),
                           "area" + std::to_string(slot)));
    EXPECT_TRUE(checkAndWatch());
}

TEST_F(StoryScreens, EveryStickerSceneDecoratesAndRestarts) {
    for (int lesson = 1; lesson <= 20; ++lesson) {
        if (lesson == 18) continue;  // reached from its exploration, not written yet
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        open(lesson, "a2");
        click("btnNext");
        ASSERT_TRUE(arrivedAs("TanMi2"));
        // The cast gives access to the sticker objects. The pointer does not own the screen, so it
        // must not be used after btnReturn.
        auto* scene = dynamic_cast<tadpole::StickerScene*>(screen().get());
        ASSERT_TRUE(scene);
        const auto* copier = scene->stickers().Copier();
        ASSERT_TRUE(copier);
        auto panel = el("panelHost");
        auto host = std::dynamic_pointer_cast<rt::Container>(el("host"));
        EXPECT_FALSE(panel->visible());
        click("btnRotate");  // nothing to turn yet
        click("btnMenu");
        EXPECT_TRUE(panel->visible());
        ASSERT_TRUE(h.drag("panelHost/btn0", rt::Point{400, 300}));
        ASSERT_EQ(host->numChildren(), 1);
        auto copy = host->childAt(0);
        // A limit of 1 is spent by the single copy just made, and the original then disappears
        // from the panel; with any other limit it stays visible.
        const bool usedUp = copier->Limits()[0] == 1;
        EXPECT_EQ(el("panelHost/btn0")->visible(), !usedUp);
        // No click on the copy is needed first: the sticker just dropped is the one that turns.
        click("btnRotate");
        EXPECT_NE(copy->rotation(), 0.0);
        // Scrolling stays within the panel's range.
        ASSERT_TRUE(h.drag("panelHost/bg", rt::Point{1150, -2000}));
        // The part of the panel that does not fit the cover. With heights 900 and 600 it is 300,
        // so y may lie between -300 and 0; a panel that fits stays at 0. Half a pixel is allowed
        // either way.
        const double overflow = panel->stageBounds().height - el("mcCover")->stageBounds().height;
        EXPECT_GE(panel->y(), overflow > 0 ? -overflow - 0.5 : -0.5);
        EXPECT_LE(panel->y(), 0.5);
        click("btnRestart");
        EXPECT_EQ(host->numChildren(), 0);
        EXPECT_FALSE(panel->visible());
        // This is the button's own flag, since the panel around it has just been found hidden. A
        // used-up original must be back.
        EXPECT_TRUE(el("panelHost/btn0")->visible());
        noContentProblem(lesson);
        click("btnReturn");
        h.waitMs(300);
        click("btnBack");
        h.waitMs(300);
    }
}

// Bad content of an exploration: what is missing is named once, with its
// movie; the other hot spots of the screen still answer.
struct BrokenExploration {
    const char* what;
    int lesson;
    // Edits the parsed movie in place, before a player is started on it.
    std::function<void(nlohmann::json&)> damage;
    const char* line;
    const char* broken;  // clicked: its target stays on frame 1
    const char* working;
    const char* moves;  // the working trigger's target
};

TEST(StoryScreensContent, MissingPartsAreNamedOnceAndTheRestWorks) {
    const BrokenExploration cases[] = {
        {"target", 12,
         [](nlohmann::json& m) {
             // The placement is renamed, not removed, so the clip still exists but can no longer
             // be found as b2.
             for (auto& p : m["timeline"]["placements"])
                 if (p.value("name", "") == "b2") p["name"] = "b2gone";
         },
         "Volume2/lession12/tanmi1.movie: missing elements b2", "a2", "a3", "b3"},
        {"frame label", 14,
         [](nlohmann::json& m) { m["symbols"]["Labelled_zhi"]["timeline"]["labels"].erase("f2"); },
         "Volume2/lession14/tanmi1.movie: missing frame labels zhi f2; those clips stay put", "a2",
         "a1", "zhi"},
        {"embedded sound", 16, [](nlohmann::json& m) { m.erase("sounds"); },
         "Volume2/lession16/tanmi1.movie: missing sound sond", nullptr, "a2", "b2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy of the demo volume, so neither the source content nor the
        // next case is affected.
        testsupport::TempContent root;
        std::filesystem::copy(TADPOLE_DEMO_ROOT, root.root(),
                              std::filesystem::copy_options::recursive);
        const auto file =
            root.root() / ("Volume2/lession" + std::to_string(c.lesson) + "/tanmi1.movie");
        // The temporary input stream is closed at the end of this statement, before the same file
        // is opened for writing.
        auto movie = nlohmann::json::parse(std::ifstream(file));
        c.damage(movie);
        // The temporary output stream is flushed and closed here, so the player started next reads
        // the complete movie.
        std::ofstream(file) << movie.dump();
        {
            // Lives in an inner block so that the player is gone before the shared Common instance
            // is destroyed and the copied folder goes away.
            rt::Harness h(rt::PlayerOptions{root.root().string(), "index.movie", 7,
                                            tadpole::registerClasses});
            ASSERT_TRUE(h.started());
            h.waitMs(1100);
            // Subtracting 11 works for lessons 11 to 20, which are all on the second page: lesson
            // 12 is btn1.
            for (const std::string& step :
                 {std::string("btnPage1"), "btn" + std::to_string(c.lesson - 11)})
                ASSERT_TRUE(h.click(step)) << h.lastError();
            h.waitMs(200);
            ASSERT_TRUE(h.click("a2")) << h.lastError();
            h.waitMs(200);
            auto target = std::dynamic_pointer_cast<rt::Clip>(h.find(c.moves));
            ASSERT_TRUE(target);
            // The clip watched is the working trigger's. In lesson 14 both triggers drive zhi, so
            // it has to stay on frame 1 after a2 and still move after a1.
            if (c.broken) {
                ASSERT_TRUE(h.click(c.broken)) << h.lastError();
                h.waitFrames(2);
                EXPECT_EQ(target->currentFrame(), 1);
            }
            ASSERT_TRUE(h.click(c.working)) << h.lastError();
            h.waitFrames(2);
            EXPECT_GT(target->currentFrame(), 2);
            // Counted after the clicks, so using a broken trigger must not repeat the complaint.
            // The ": " in the prefix leaves out the bare path of the movie.
            int lines = 0;
            for (const auto& line : h.runtime().trace.lines())
                if (line.rfind("Volume2/lession" + std::to_string(c.lesson) + "/tanmi1.movie: ",
                               0) == 0) {
                    ++lines;
                    EXPECT_EQ(line, c.line);
                }
            EXPECT_EQ(lines, 1);
        }
        // Common is shared by the whole process; destroying it lets the next case start without
        // this one's state.
        tadpole::Common::destroyInstance();
    }
}

}  // namespace
