/*
 * Builds movies as JSON, writes them to a temporary content folder and plays them through a
 * harness that finds and clicks objects by name. The fixture's constructor writes the files, a
 * test may rewrite a game, and start() then creates the harness that the other helpers read. Loads
 * finish only while settle() runs posted work, so a click that opens something is followed by a
 * wait for its result.
 */
#pragma once
// A small volume written for each test: a launcher, menus, lesson 1's games,
// the feedback movies and short sounds, played through the headless host.
//
//   launcher (1280x720): btn0..btn13 in two rows at the top, btnPage0/1, btnExit,
//   mc0..mc13, mcMenu, mcLogo and mcIntro1/2 in corners, lesContainer on top.
//   caidan: a1..a4 along the bottom, btnBack, mubiao, container > host.
//   game<k>: btn/btnA elements in the middle, palette below, the standard
//   buttons along the bottom right.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"

namespace codestest {

using nlohmann::json;

// The SVG uses single quotes for its attributes, so the JSON text needs no escapes for them.
inline json rectArt(int w, int h, const std::string& fill) {
    return {{"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) +
                        "' height='" + std::to_string(h) + "'><rect width='" + std::to_string(w) +
                        "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>"}};
}

inline json place(int depth, const std::string& symbol, const std::string& name, double x,
                  double y) {
    return {{"depth", depth}, {"symbol", symbol}, {"name", name}, {"x", x}, {"y", y}};
}

// A symbol of `frames` frames stopped on frame 1, each frame its own colour.
inline json steppedSymbol(const std::string& artPrefix, int frames) {
    // One placement per frame, each shown on that frame alone and at the same depth, so that a
    // goto swaps one colour for the next.
    json placements = json::array();
    for (int f = 1; f <= frames; ++f)
        placements.push_back(
            {{"depth", 1}, {"from", f}, {"to", f}, {"art", artPrefix + std::to_string(f)}});
    // A clip starts out playing; the stop on frame 1 holds it there until code sends it to another
    // frame.
    return {{"timeline",
             {{"frames", frames},
              {"actions", {{"1", json::array({"stop"})}}},
              {"placements", placements}}}};
}

// Adds the art that steppedSymbol refers to: the prefix must be the same and the frame count at
// least as high. With prefix btn and 2 frames the keys are btn1 and btn2.
inline void addSteppedArt(json& movie, const std::string& prefix, int frames, int w, int h) {
    static const char* colours[] = {"#dddddd", "#e74c3c", "#f1c40f", "#2ecc71",
                                    "#3498db", "#a0522d", "#85c1e9", "#000000"};
    // Colours repeat after eight frames, so frame 9 looks like frame 1 and a test can't tell these
    // two by pixels.
    for (int f = 1; f <= frames; ++f)
        movie["art"][prefix + std::to_string(f)] = rectArt(w, h, colours[(f - 1) % 8]);
}

inline json baseMovie() {
    json m = {{"format", 1}, {"art", json::object()}, {"symbols", json::object()}};
    // A symbol without children, placed where code needs a named container to fill.
    m["symbols"]["Empty"] = {{"timeline", {{"frames", 1}}}};
    return m;
}

inline std::string launcherMovie() {
    json m = baseMovie();
    m["stage"] = {{"width", 1280}, {"height", 720}, {"fps", 24}, {"background", "#ffffff"}};
    m["class"] = "Index";
    addSteppedArt(m, "btn", 2, 60, 40);
    m["symbols"]["Btn"] = steppedSymbol("btn", 2);
    addSteppedArt(m, "page", 22, 100, 20);
    m["symbols"]["Pages"] = steppedSymbol("page", 22);
    // The text sits at depth 2, above the art, and starts empty under the name txt, so code can
    // write into it.
    m["symbols"]["PageBtn"] = {
        {"timeline",
         {{"frames", 1},
          {"placements",
           json::array({{{"depth", 1}, {"art", "btn1"}},
                        {{"depth", 2},
                         {"name", "txt"},
                         {"text", {{"text", ""}, {"width", 60}, {"height", 40}}}}})}}}};
    json p = json::array();
    // Depths are handed out in the order of the calls, so whatever is placed later lies in front;
    // lesContainer comes last for that reason.
    int d = 1;
    p.push_back(place(d++, "Pages", "mcMenu", 1100, 300));
    // Seven to a row: btn8 has column 1 and row 1, which puts it at 140, 120.
    for (int i = 0; i < 14; ++i)
        p.push_back(
            place(d++, "Btn", "btn" + std::to_string(i), 40 + (i % 7) * 100, 40 + (i / 7) * 80));
    p.push_back(place(d++, "PageBtn", "btnPage0", 40, 250));
    p.push_back(place(d++, "PageBtn", "btnPage1", 140, 250));
    p.push_back(place(d++, "Btn", "btnExit", 1200, 20));
    for (int i = 0; i < 14; ++i)
        p.push_back(place(d++, "Btn", "mc" + std::to_string(i), 40 + i * 70, 400));
    p.push_back(place(d++, "Btn", "mcLogo", 1200, 650));
    p.push_back(place(d++, "Btn", "mcIntro1", 1000, 650));
    p.push_back(place(d++, "Btn", "mcIntro2", 900, 650));
    p.push_back(place(d++, "Empty", "lesContainer", 0, 0));
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

inline std::string menuMovie() {
    json m = baseMovie();
    addSteppedArt(m, "btn", 2, 60, 40);
    m["symbols"]["Btn"] = steppedSymbol("btn", 2);
    // Wraps an Empty called host in a symbol of its own, so that the menu's container has host as
    // its child.
    m["symbols"]["Holder"] = {
        {"timeline",
         {{"frames", 1}, {"placements", json::array({place(1, "Empty", "host", 0, 0)})}}}};
    json p = json::array();
    int d = 1;
    // The digit in the name gives the position: a3 lands at x 300.
    for (const char* entry : {"a1", "a2", "a3", "a4"})
        p.push_back(place(d++, "Btn", entry, 100 * (entry[1] - '0'), 500));
    p.push_back(place(d++, "Btn", "btnBack", 600, 500));
    p.push_back(place(d++, "Btn", "mubiao", 700, 500));
    p.push_back(place(d++, "Holder", "container", 0, 0));
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

// A game movie of lesson set 1's form; `params` is written as given.
inline std::string gameMovie(int kind, const json& params,
                             const std::vector<std::string>& omit = {}) {
    // The kind picks both the class name and the set of elements. Names listed in omit are left
    // out, which gives a movie that lacks elements its class may look for.
    json m = baseMovie();
    m["class"] = "game" + std::to_string(kind);
    m["params"] = params;
    addSteppedArt(m, "btn", 2, 50, 40);
    m["symbols"]["Btn"] = steppedSymbol("btn", 2);
    addSteppedArt(m, "paint", 7, 30, 30);
    m["symbols"]["Paint"] = steppedSymbol("paint", 7);
    json p = json::array();
    int d = 1;
    auto add = [&](const std::string& symbol, const std::string& name, double x, double y) {
        if (std::find(omit.begin(), omit.end(), name) == omit.end())
            p.push_back(place(d, symbol, name, x, y));
        // The depth moves on for an omitted element too, so the others keep the depths they have
        // in the full movie.
        ++d;
    };
    if (kind == 1)
        for (int i = 0; i < 10; ++i) add("Btn", "btn" + std::to_string(i), 40 + i * 110, 200);
    if (kind == 2 || kind == 3)
        for (int i = 0; i < 4; ++i) add("Paint", "btn" + std::to_string(i), 100 + i * 120, 200);
    // A grid of five by five, filled row by row: btnA7 has column 2 and row 1, at 180, 140.
    if (kind == 4)
        for (int i = 0; i < 25; ++i)
            add("Paint", "btnA" + std::to_string(i), 100 + (i % 5) * 40, 100 + (i / 5) * 40);
    // Kind 4 has five palette entries, kinds 2 and 3 have four, and kind 1 has none.
    const int palette = kind == 4 ? 5 : kind > 1 ? 4 : 0;
    for (int i = 0; i < palette; ++i) add("Btn", "color" + std::to_string(i), 100 + i * 80, 400);
    const char* standard[] = {"btnIntro", "btnReturn", "btnRestart",
                              "btnCheck", "btnPrev",   "btnNext"};
    for (int i = 0; i < 6; ++i) add("Btn", standard[i], 600 + i * 100, 620);
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

// One placement spans all the frames, so the star stays the same instance throughout. No stop
// action is written: left alone, the movie plays to its last frame and starts over.
inline std::string feedbackMovie(int frames) {
    json m = baseMovie();
    m["art"]["star"] = rectArt(200, 200, "#ffd700");
    m["timeline"] = {{"frames", frames},
                     {"placements", json::array({{{"depth", 1},
                                                  {"from", 1},
                                                  {"to", frames},
                                                  {"art", "star"},
                                                  {"x", 500},
                                                  {"y", 100}}})}};
    return m.dump();
}

// The params for a playable game of lesson 1. The answer list has one entry for each element
// gameMovie places: ten for kind 1, four for kinds 2 and 3, 25 for kind 4.
inline json set1Key(int kind) {
    switch (kind) {
        case 1:
            return {{"answer", {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}}};
        case 2:
        case 3:
            return {{"answer", {2, 3, 4, 5}}};
        default: {
            json a = json::array();
            // Multiples of 6 are the diagonal of the five by five grid (0, 6, 12, 18, 24) and get
            // 1. The rest go by column, from 2 to 6: entry 7 is in column 2 and gets 4.
            for (int i = 0; i < 25; ++i) a.push_back(i % 6 == 0 ? 1 : 2 + i % 5);
            return {{"answer", a}};
        }
    }
}

class PlayerTest : public ::testing::Test {
  protected:
    PlayerTest() {
        content.write("index.movie", launcherMovie());
        // Three lessons get a menu and a lesson.json whose set is the lesson's own number; only
        // lesson 1 gets games, in the next loop.
        for (int n : {1, 2, 3}) {
            const std::string dir = "Volume2/lession" + std::to_string(n) + "/";
            content.write(dir + "caidan.movie", menuMovie());
            content.write(dir + "lesson.json",
                          R"({"format": 1, "set": )" + std::to_string(n) + "}");
            content.writeMp3(dir + "Sounds/Caidan_Intro.mp3", 3000);
        }
        for (int k = 1; k <= 4; ++k) {
            writeGame(k, set1Key(k));
            content.writeMp3("Volume2/lession1/Sounds/Game" + std::to_string(k) + "_Intro.mp3",
                             2000);
        }
        for (int k = 1; k <= 4; ++k)
            content.write("Volume2/Shared/Swfs/dui" + std::to_string(k) + ".movie",
                          feedbackMovie(6));
        for (int k = 1; k <= 2; ++k)
            content.write("Volume2/Shared/Swfs/cuo" + std::to_string(k) + ".movie",
                          feedbackMovie(4));
        for (const char* s : {"Sd_DJ", "Game_Title", "Sd_Mubiao"})
            content.writeMp3(std::string("Volume2/Shared/Sounds/") + s + ".mp3", 1500);
    }
    ~PlayerTest() override {
        // Common is shared through getInstance, so it is destroyed here to keep its state out of
        // the next test, and while the harness still exists.
        tadpole::Common::destroyInstance();
        harness.reset();
    }

    // Replaces a game the constructor wrote. Call it before that game is loaded, or the new params
    // come too late.
    void writeGame(int kind, const json& params, const std::vector<std::string>& omit = {}) {
        content.write("Volume2/lession1/game" + std::to_string(kind) + ".movie",
                      gameMovie(kind, params, omit));
    }

    // Creates the player on the files as they are now; h() and the helpers built on it dereference
    // the harness and need this call first.
    rt::Harness& start() {
        harness = std::make_unique<rt::Harness>(
            rt::PlayerOptions{content.root(), "index.movie", 1, tadpole::registerClasses});
        EXPECT_TRUE(harness->started());
        return *harness;
    }
    rt::Harness& h() { return *harness; }
    tadpole::Common& common() { return tadpole::Common::getInstance(); }

    // Loop turns without moving the clock, until `done` holds (a load may be
    // read off the main thread, so real time may pass too).
    bool settle(const std::function<bool()>& done) {
        // Gives up after 3000 rounds of at least a millisecond each, so a load that never ends
        // fails the test after some seconds rather than hanging it.
        for (int i = 0; i < 3000; ++i) {
            h().runtime().clock.runPosted();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more look, as the last sleep came after the last check.
        return done();
    }
    // A failed ASSERT leaves only this function, not the test that called it, so the caller still
    // runs its next line.
    void click(const std::string& path) { ASSERT_TRUE(h().click(path)) << h().lastError(); }

    rt::ContainerPtr lesContainer() {
        return std::dynamic_pointer_cast<rt::Container>(h().find("lesContainer"));
    }
    // The menu of the lesson opened last, once it has arrived.
    bool menuArrived(int slots = 1) {
        // The container is looked up again on every round, since it may not be there yet. Each of
        // the first slots children must be a LoadingSlot with content; further children are not
        // looked at.
        return settle([&] {
            auto c = lesContainer();
            if (!c || c->numChildren() < slots) return false;
            for (int i = 0; i < slots; ++i) {
                auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(c->childAt(i));
                if (!slot || !slot->content()) return false;
            }
            return true;
        });
    }
    rt::ContainerPtr host() { return std::dynamic_pointer_cast<rt::Container>(h().find("host")); }
    // The screen shown in the menu's host area (root of an activity movie), or null.
    rt::ClipPtr screen() {
        auto hst = host();
        // Anything but exactly one child counts as no screen, so an empty host or one holding two
        // screens at once keeps a wait going.
        if (!hst || hst->numChildren() != 1) return nullptr;
        return std::dynamic_pointer_cast<rt::Clip>(hst->childAt(0));
    }
    // Waits for the class named in the movie's data, so a screen that is still the previous game
    // does not pass.
    bool screenArrived(const std::string& className) {
        return settle([&] {
            auto s = screen();
            return s && s->movie() && s->movie()->data().className == className;
        });
    }
    // Home screen -> lesson 1 -> games entry: game1 shown.
    void openGame1() {
        // Each step waits for the one before: a3 exists only once the menu has loaded.
        click("btn0");
        ASSERT_TRUE(menuArrived());
        click("a3");
        ASSERT_TRUE(screenArrived("game1"));
    }

    // Take the mark before an action and pass it to traceSince afterwards to get only the lines
    // that action wrote.
    std::size_t traceMark() const { return harness->runtime().trace.lines().size(); }
    std::vector<std::string> traceSince(std::size_t from) const {
        const auto& l = harness->runtime().trace.lines();
        // The clamp keeps the range valid if the log is shorter than the mark: a mark of 5 on 3
        // lines gives an empty list.
        return {l.begin() + static_cast<long>(std::min(from, l.size())), l.end()};
    }
    // Searches the whole log from the start of the player, so a line written before the step under
    // test matches too.
    bool traced(const std::string& part) const {
        const auto& l = harness->runtime().trace.lines();
        return std::any_of(l.begin(), l.end(),
                           [&](const std::string& s) { return s.find(part) != std::string::npos; });
    }
    // Works with soundsSince as traceMark does with traceSince, on the sound log.
    std::size_t soundMark() const { return harness->runtime().sound.log().size(); }
    std::vector<std::string> soundsSince(std::size_t from) const {
        const auto& l = harness->runtime().sound.log();
        return {l.begin() + static_cast<long>(std::min(from, l.size())), l.end()};
    }

    testsupport::TempContent content;
    std::unique_ptr<rt::Harness> harness;
};

// Keeps its .. step: as a string it differs from Volume2/Shared/Sounds/Sd_DJ.mp3, the path under
// which the fixture writes the same file.
inline const std::string kDJ = "Volume2/lession1/../Shared/Sounds/Sd_DJ.mp3";

}  // namespace codestest
