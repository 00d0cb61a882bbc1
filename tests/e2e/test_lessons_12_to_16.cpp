// Lessons 12 to 16 of the demo volume, played through the harness: every
// judged game of each chain played wrong earns a fail, and after a restart
// played right a cheer. Each game is played from its own movie's key, by the
// mechanic its row (or the row it borrows) names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Codes/LessonIndex.h"
#include "Codes/Variants.h"
#include "DemoFixture.h"

namespace {

using nlohmann::json;

class Lesson : public DemoTest, public ::testing::WithParamInterface<int> {
  protected:
    json params() { return screen()->movie()->data().params; }
    int frameOf(const std::string& path) {
        auto clip = std::dynamic_pointer_cast<rt::Clip>(h.find(path));
        return clip ? clip->currentFrame() : 0;
    }
    std::string mechanics(int set, int kind) {
        const json p = params();
        if (p.contains("borrow")) {
            set = p["borrow"]["set"].get<int>();
            kind = p["borrow"]["kind"].get<std::string>().back() - '0';
        }
        const auto* row = tadpole::VariantTable::find(set, kind);
        return row ? row->mechanicNames() : "";
    }
    static std::string at(const std::string& prefix, int i) { return prefix + std::to_string(i); }

    // Every pair of the linking key; `wrong` swaps the partners of the first two.
    void link(bool wrong, bool picker) {
        const auto k = key();
        const auto p = keyPairs(k, wrong);
        ASSERT_GE(p.size(), 2u);
        if (picker) click("color0");
        for (auto [a, b] : p) {
            click(at("btn", a));
            click(at("btn", b));
        }
    }
    // Taps every picture whose key frame is not the one it starts on; `wrong`
    // also taps the first one that should stay.
    void toggle(bool wrong) {
        const auto k = key();
        const int start = frameOf("btn0") == 0 ? 1 : frameOf("btn0");
        click("color0");
        bool extra = wrong;
        for (std::size_t i = 0; i < k.size(); ++i) {
            const bool tap = k[i] != start || (extra && k[i] == start);
            if (k[i] == start && tap) extra = false;
            if (tap) click(at("btn", static_cast<int>(i)));
        }
        ASSERT_FALSE(extra) << "every picture is to be tapped";
    }
    // Paints by tint: colour k for an entry k, the first colour for "any",
    // nothing for "leave". `wrong` paints the first region otherwise.
    void tint(bool wrong) {
        const auto k = key();
        const int colours = static_cast<int>(
            std::count_if(screen()->children().begin(), screen()->children().end(),
                          [](const auto& c) { return c->name().rfind("btnC", 0) == 0; }));
        for (std::size_t i = 0; i < k.size(); ++i) {
            int colour = k[i] == -1 ? 0 : k[i];
            if (wrong && i == 0)
                colour = k[i] == -2 ? 0 : (k[i] == -1 ? -2 : (colour + 1) % colours);
            if (colour < 0) continue;
            click(at("btnC", colour));
            click(at("btnA", static_cast<int>(i)));
        }
    }
    void frames(bool wrong) {
        const auto k = key();
        for (std::size_t i = 0; i < k.size(); ++i) {
            int frame = k[i];
            if (wrong && i == 0) frame = frame == 2 ? 3 : 2;
            if (frame < 2) continue;
            click(at("color", frame - 2));
            click(at("btnA", static_cast<int>(i)));
        }
    }
    // Each slot's piece dragged onto it; `wrong` swaps the first two slots' pieces.
    void slots(bool wrong) {
        std::vector<int> piece;
        const json p = params();
        if (p.contains("lists")) {
            for (const auto& list : p["lists"]) {
                int chosen = -1;
                for (int j : list.get<std::vector<int>>())
                    if (chosen < 0 && std::find(piece.begin(), piece.end(), j) == piece.end())
                        chosen = j;
                piece.push_back(chosen);
            }
            if (wrong) std::swap(piece.front(), piece.back());
        } else {
            piece = key();
            if (wrong) std::swap(piece[0], piece[1]);
        }
        for (std::size_t j = 0; j < piece.size(); ++j) {
            if (piece[j] < 0) continue;
            ASSERT_TRUE(h.drag(at("btn", piece[j]), at("area", static_cast<int>(j))))
                << h.lastError();
        }
    }
    void play(const std::string& mechanic, bool wrong) {
        if (mechanic == "Link_Single4")
            link(wrong, true);
        else if (mechanic == "Link_Single")
            link(wrong, false);
        else if (mechanic == "Click_SwitchV2")
            toggle(wrong);
        else if (mechanic == "Print_Color2")
            tint(wrong);
        else if (mechanic == "Print_Jump")
            frames(wrong);
        else if (mechanic == "Drag_Fill" || mechanic == "Drag_Fill2")
            slots(wrong);
        else
            ADD_FAILURE() << "no way to play " << mechanic;
    }
};

TEST_P(Lesson, EveryGameRightAndWrongAlongTheChain) {
    const int lesson = GetParam();
    click("btnPage1");  // lessons 11 to 20
    click(at("btn", lesson - 11));
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    const int last = tadpole::LessonIndex::lastGame(lesson);
    for (int kind = 1; kind <= last; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        const std::string m = mechanics(lesson, kind);
        if (!m.empty() && m != "DrawingBoard") {
            ASSERT_TRUE(game()->playable());
            play(m, true);
            EXPECT_FALSE(checkAndWatch());
            click("btnRestart");
            play(m, false);
            EXPECT_TRUE(checkAndWatch());
            click("btnRestart");
        } else {  // nothing to judge: check shows no feedback
            click("btnCheck");
            h.waitFrames(2);
            EXPECT_FALSE(feedback());
        }
        if (kind < last) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }
    EXPECT_EQ(h.find("btnNext"), nullptr);
    // No content problem ("FILE: what") is reported for the lesson.
    const std::string folder = "Volume2/lession" + std::to_string(lesson) + "/";
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_FALSE(line.rfind(folder, 0) == 0 && line.find(": ") != std::string::npos) << line;
}

// Each game as it opens and as played right, for looking at.
TEST_P(Lesson, Screenshots) {
    const char* dir = std::getenv("TADPOLE_SCREENS_DIR");
    if (!dir) GTEST_SKIP() << "set TADPOLE_SCREENS_DIR to write the pictures";
    std::filesystem::create_directories(dir);
    const int lesson = GetParam();
    click("btnPage1");
    click(at("btn", lesson - 11));
    ASSERT_TRUE(menuShown());
    click("a3");
    const int last = tadpole::LessonIndex::lastGame(lesson);
    for (int kind = 1; kind <= last; ++kind) {
        ASSERT_TRUE(arrived(kind));
        h.waitMs(200);
        const std::string file = std::string(dir) + "/game-set" + std::to_string(lesson) + "-game" +
                                 std::to_string(kind);
        EXPECT_TRUE(h.shot(file + ".png")) << h.lastError();
        const std::string m = mechanics(lesson, kind);
        if (!m.empty() && m != "DrawingBoard") {
            play(m, false);
            EXPECT_TRUE(h.shot(file + "-played.png")) << h.lastError();
        }
        if (kind < last) click("btnNext");
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, Lesson, ::testing::Range(12, 17),
                         [](const auto& test) { return "lesson" + std::to_string(test.param); });

}  // namespace
