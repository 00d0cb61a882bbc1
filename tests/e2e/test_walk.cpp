// The walk: every lesson of the demo volume from the home screen, through each
// menu entry, along the exploration pair and the whole game chain by next and
// back by previous, pressing every standard button of every screen, then
// return and back. What each screen must do comes from the lesson index: its
// label, its title and intro sounds, the logo, which buttons it has and how
// they answer. Any trace line that is not a plain note (a path loaded or
// played) fails the walk, as does a second screen in the host area.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Codes/home/Index.h"
#include "Codes/lessons/LessonIndex.h"
#include "Codes/lessons/LessonSets.h"
#include "Codes/lessons/ScreenBorrow.h"
#include "DemoFixture.h"
#include "framework/Base.h"
#include "runtime/host/Monkey.h"

namespace {

using tadpole::IntroWiring;
using tadpole::LessonIndex;
using tadpole::ScreenKind;
using tadpole::StandardButtons;

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class Walk : public DemoTest {
  protected:
    void SetUp() override {
        DemoTest::SetUp();
        h.runtime().sound.setLogSink([this](const std::string& l) { sounds_.push_back(l); });
        // Verbose, so the sink also sees the notes: a walk that saw none did not walk.
        h.runtime().trace.setVerbose(true);
        h.runtime().trace.setSink([this](const std::string& l) { trace_.push_back(l); });
    }

    // Everything the walk is told about the lesson it is in.
    struct Lesson {
        int number = 0;
        int set = 0;
        std::string folder;  // "Volume2/lession3/"
    };

    static Lesson lesson(int number) {
        Lesson l{number, 0, "Volume2/lession" + std::to_string(number) + "/"};
        std::ifstream in(std::filesystem::path(TADPOLE_DEMO_ROOT) / l.folder / "lesson.json");
        std::stringstream text;
        text << in.rdbuf();
        l.set = tadpole::parseLessonJson(text.str()).set;
        return l;
    }

    std::string where() const { return lesson_.folder + (shown_ ? shown_->movie : "menu"); }

    bool logoShown() {
        auto logo = h.find("mcLogo");
        return logo && logo->visible();
    }

    // Sound log lines since `from` that play a file ending in `file`.
    bool played(std::size_t from, const std::string& file) const {
        for (std::size_t i = from; i < sounds_.size(); ++i)
            if (sounds_[i].rfind("play ", 0) == 0 && endsWith(sounds_[i], file)) return true;
        return false;
    }
    bool playedAnyTitle(std::size_t from) const { return played(from, "_Title.mp3"); }
    // The index of the first line since `from` that plays `file`; the log's size if none.
    std::size_t firstPlay(std::size_t from, const std::string& file) const {
        for (std::size_t i = from; i < sounds_.size(); ++i)
            if (sounds_[i] == "play " + file) return i;
        return sounds_.size();
    }

    // Every trace line since the last look that is more than a note.
    void noTroubleSince() {
        for (std::size_t i = traceSeen_; i < trace_.size(); ++i)
            EXPECT_EQ(trace_[i].find(' '), std::string::npos)
                << where() << " traced: " << trace_[i];
        traceSeen_ = trace_.size();
    }

    // The screen in the host area once the one asked for has started.
    rt::ClipPtr arrival(const std::string& movie) {
        rt::ClipPtr s;
        settle([&] {
            s = screen();
            auto* base = dynamic_cast<tadpole::Base*>(s.get());
            return base && s->movie() &&
                   std::filesystem::path(s->movie()->path()).stem() == movie &&
                   !base->crtLes.empty();
        });
        h.waitFrames(1);
        EXPECT_TRUE(s && s->movie() && std::filesystem::path(s->movie()->path()).stem() == movie)
            << where() << " is not the screen shown";
        return s;
    }

    // A menu entry, found in the menu itself: a path would find a screen's own
    // element of that name first (the last screen stays in the hidden host area).
    void clickEntry(const std::string& name) {
        auto menu = container("lesContainer");
        ASSERT_TRUE(menu && menu->numChildren() == 1);
        auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(menu->childAt(0));
        ASSERT_TRUE(slot && slot->content());
        auto entry = slot->content()->childByName(name);
        ASSERT_TRUE(entry) << "menu entry " << name;
        ASSERT_TRUE(clicker_.click(*entry)) << "menu entry " << name << " cannot be hit";
    }

    // Opens `movie` by clicking `button` (a menu entry or a path), and checks what the index says
    // of its start: label, title sound, logo, and one screen in the host area.
    void open(const std::string& button, const std::string& movie) {
        const std::size_t soundsBefore = sounds_.size();
        if (button.rfind("host/", 0) == 0)
            click(button);
        else
            clickEntry(button);
        shown_ = LessonIndex::kind(movie);
        ASSERT_TRUE(shown_) << movie;
        auto s = arrival(movie);
        ASSERT_TRUE(s) << where() << " did not arrive alone in the host area after " << button;
        EXPECT_EQ(container("host")->numChildren(), 1u) << where();
        EXPECT_EQ(dynamic_cast<tadpole::Base*>(s.get())->crtLes, shown_->label) << where();
        if (shown_->title.empty())
            EXPECT_FALSE(playedAnyTitle(soundsBefore)) << where() << " played a title";
        else
            EXPECT_TRUE(played(soundsBefore, "Shared/Sounds/" + shown_->title))
                << where() << " did not play " << shown_->title;
        EXPECT_EQ(logoShown(), shown_->logoShown) << where() << " logo";
        const nlohmann::json& params = s->movie()->data().params;
        buttons_ = LessonIndex::buttons(tadpole::classSet(lesson_.set, params, movie), movie);
        // The demo asks every screen to say its task by itself when it opens,
        // once its title has played out (at once where it has none).
        const std::string introFile = lesson_.folder + "Sounds/" + shown_->intro;
        for (int ms = 0; ms < 4000 && !played(soundsBefore, introFile); ms += 100) h.waitMs(100);
        const std::size_t said = firstPlay(soundsBefore, introFile);
        EXPECT_LT(said, sounds_.size()) << where() << " did not say its task";
        if (!shown_->title.empty()) {
            const auto titleEnd =
                std::find(sounds_.begin() + static_cast<long>(soundsBefore), sounds_.end(),
                          "end " + lesson_.folder + "../Shared/Sounds/" + shown_->title);
            EXPECT_LT(titleEnd - sounds_.begin(), static_cast<long>(said))
                << where() << " spoke over its title";
        }
        noTroubleSince();
    }

    rt::DisplayObjectPtr button(const std::string& name) { return h.find("host/" + name); }
    rt::Clip* clip(const std::string& name) { return dynamic_cast<rt::Clip*>(button(name).get()); }
    bool has(const std::string& name) const {
        for (const auto& n : buttons_.names())
            if (n == name) return true;
        for (const auto& n : buttons_.inert)
            if (n == name) return true;
        return false;
    }

    // Waits for a feedback movie over the screen to start and end; false when none came.
    bool feedbackPlayed() {
        bool came = false;
        for (int frames = 0; frames < 3000; ++frames) {
            h.runtime().clock.runPosted();
            if (feedback())
                came = true;
            else if (came)
                return true;
            h.waitFrames(1);
        }
        return came && !feedback();
    }

    // Presses every standard button the screen has except those that leave it,
    // and checks each answers as the index says; the buttons it has not are absent.
    void pressStandardButtons() {
        for (const char* name : {"btnIntro", "btnRestart", "btnCheck", "btnNext", "btnPrev"})
            EXPECT_EQ(button(name) != nullptr, has(name)) << where() << " " << name;
        if (auto* intro = clip("btnIntro")) {
            if (buttons_.intro == IntroWiring::Narration) {
                EXPECT_EQ(intro->currentFrame(), 2) << where() << " while it says its task";
            }
            const std::size_t before = sounds_.size();
            click("host/btnIntro");
            const std::string introFile = lesson_.folder + "Sounds/" + shown_->intro;
            switch (buttons_.intro) {
                case IntroWiring::Narration:
                    // It shows the task being said; a click stops it, the next says it again.
                    EXPECT_EQ(sounds_.size() > before ? sounds_[before] : "", "stop " + introFile)
                        << where();
                    EXPECT_EQ(intro->currentFrame(), 1) << where();
                    click("host/btnIntro");
                    EXPECT_TRUE(played(before, introFile)) << where() << " intro";
                    EXPECT_EQ(intro->currentFrame(), 2) << where();
                    click("host/btnIntro");
                    EXPECT_EQ(intro->currentFrame(), 1) << where();
                    break;
                case IntroWiring::Silence:
                    EXPECT_FALSE(played(before, "_Intro.mp3"))
                        << where() << " silence toggle spoke";
                    EXPECT_EQ(sounds_.size() > before ? sounds_[before] : "", "stopall") << where();
                    EXPECT_EQ(intro->currentFrame(), 2) << where();
                    click("host/btnIntro");
                    EXPECT_EQ(intro->currentFrame(), 1) << where();
                    break;
                case IntroWiring::None:
                    EXPECT_EQ(sounds_.size(), before) << where() << " btnIntro without behaviour";
                    EXPECT_EQ(intro->currentFrame(), 1) << where();
                    break;
            }
        }
        if (button("btnRestart")) {
            const std::size_t before = sounds_.size();
            click("host/btnRestart");
            EXPECT_TRUE(played(before, "Shared/Sounds/Sd_DJ.mp3")) << where() << " restart click";
        }
        if (button("btnCheck")) {
            click("host/btnCheck");
            const bool judges = buttons_.check && !buttons_.idleCheck;
            EXPECT_EQ(feedbackPlayed(), judges) << where() << " check";
        }
        noTroubleSince();
    }

    // Back to the menu: the menu hides its screen container and the logo shows.
    void returnToMenu() {
        click("host/btnReturn");
        EXPECT_TRUE(settle([&] { return !h.find("container")->visible(); })) << where();
        EXPECT_TRUE(logoShown()) << where() << " logo after return";
        shown_ = nullptr;
        noTroubleSince();
    }

    void walkLesson(int number) {
        lesson_ = lesson(number);
        SCOPED_TRACE(lesson_.folder + " (set " + std::to_string(lesson_.set) + ")");
        ASSERT_NE(lesson_.set, 0);
        click(number <= 10 ? "btnPage0" : "btnPage1");
        click("btn" + std::to_string((number - 1) % 10));
        ASSERT_TRUE(menuShown());
        h.waitFrames(1);
        noTroubleSince();

        open("a1", "qingjing");
        pressStandardButtons();
        returnToMenu();

        open("a2", "tanmi1");
        pressStandardButtons();
        ASSERT_EQ(buttons_.next, tadpole::Common::lbTanMi2);
        open("host/btnNext", "tanmi2");
        pressStandardButtons();
        open("host/btnPrev", "tanmi1");
        returnToMenu();

        open("a3", "game1");
        int g = 1;
        for (;; ++g) {
            pressStandardButtons();
            if (buttons_.next.empty()) break;
            open("host/btnNext", tadpole::gameMovie(g + 1));
        }
        EXPECT_GE(g, 4) << "every chain reaches game4";
        for (; g > 1; --g) open("host/btnPrev", tadpole::gameMovie(g - 1));
        returnToMenu();

        open("a4", "baobao");
        pressStandardButtons();
        returnToMenu();

        click("btnBack");
        EXPECT_TRUE(settle([&] { return container("lesContainer")->numChildren() == 0; }));
        EXPECT_FALSE(logoShown()) << "logo on the home screen";
        noTroubleSince();
    }

    rt::Monkey clicker_{h, {}};
    Lesson lesson_;
    const ScreenKind* shown_ = nullptr;
    StandardButtons buttons_;
    std::vector<std::string> sounds_, trace_;
    std::size_t traceSeen_ = 0;
};

TEST_F(Walk, EveryLessonEveryScreenEveryStandardButton) {
    for (int lesson = 1; lesson <= tadpole::Index::totalLes; ++lesson) {
        walkLesson(lesson);
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(trace_.empty()) << "the walk saw no trace at all";
}

}  // namespace
