// Lessons 3 to 7 of the demo volume, played through the harness: every game of
// each chain played wrong earns a fail, and after a restart played right a
// cheer. What is clicked follows each movie's own key; the table names the
// form of each screen, which says how a key is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DemoFixture.h"

namespace {

enum class Form { Pairs, Multi, Toggle, Columns, ColourKey, Slots, Rivals, Demo };

struct LessonGames {
    int lesson;
    std::vector<Form> games;  // game1 first
    friend void PrintTo(const LessonGames& l, std::ostream* os) { *os << "lesson " << l.lesson; }
};

class LessonsThreeToSeven : public DemoTest, public ::testing::WithParamInterface<LessonGames> {
  protected:
    static std::string name(const std::string& prefix, int i) { return prefix + std::to_string(i); }
    const nlohmann::json& params() { return screen()->movie()->data().params; }
    std::string lastTrace() {
        const auto& lines = h.runtime().trace.lines();
        return lines.empty() ? "" : lines.back();
    }
    bool has(const std::string& n) { return h.find(n) != nullptr; }
    void openPicker() {
        if (has("color0")) click("color0");
    }
    int count(const std::string& prefix) {
        int n = 0;
        while (has(name(prefix, n))) ++n;
        return n;
    }

    // Every pair of the key; `wrong` swaps the partners of the first two pairs.
    void pairs(bool wrong) {
        const auto k = key();
        const auto p = keyPairs(k, wrong);
        ASSERT_GE(p.size(), 2u);
        openPicker();
        for (auto [a, b] : p) {
            click(name("btn", a));
            click(name("btn", b));
        }
    }
    // Every line of the partner lists; `wrong` adds one from the first element
    // to an element its list does not name.
    void multi(bool wrong) {
        const auto lists = params().at("answer").get<std::vector<std::vector<int>>>();
        openPicker();
        for (int i = 0; i < static_cast<int>(lists.size()); ++i)
            for (int j : lists[static_cast<std::size_t>(i)])
                if (j > i) {
                    click(name("btn", i));
                    click(name("btn", j));
                }
        if (!wrong) return;
        const auto& first = lists[0];
        for (int j = 1; j < static_cast<int>(lists.size()); ++j)
            if (std::find(first.begin(), first.end(), j) == first.end()) {
                click("btn0");
                click(name("btn", j));
                return;
            }
    }
    // Both toggle groups marked with their own wand and the pieces dragged, as
    // many into each basket as its count; `wrong` taps the second wand before
    // marking the first group, whose wand it puts away, so those taps do nothing.
    void rivals(bool wrong) {
        const auto ans = params().at("ans").get<std::vector<int>>();
        const auto Ans = params().at("Ans").get<std::vector<int>>();
        const auto ANs = params().at("ANs").get<std::vector<int>>();
        click("color0");
        if (wrong) click("Color0");
        for (std::size_t i = 0; i < ans.size(); ++i)
            if (ans[i] == 2) click(name("btn", static_cast<int>(i)));
        click("Color0");
        for (std::size_t i = 0; i < Ans.size(); ++i)
            if (Ans[i] == 2) click(name("Btn", static_cast<int>(i)));
        int piece = 0;
        for (std::size_t a = 0; a < ANs.size(); ++a)
            for (int k = 0; k < ANs[a]; ++k)
                ASSERT_TRUE(h.drag(name("BTn", piece++), name("area", static_cast<int>(a))))
                    << h.lastError();
    }
    // The pictures the key marks; `wrong` also marks the first unmarked one.
    void toggles(bool wrong) {
        const auto k = key();
        openPicker();
        bool extra = wrong;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == 2 || (extra && k[i] == 1)) {
                if (k[i] == 1) extra = false;
                click(name("btn", static_cast<int>(i)));
            }
    }
    // Paints as many cells of each column as the key asks, each column in
    // another colour (any colour counts); `wrong` paints one cell too many or
    // too few in the first column.
    void columns(bool wrong) {
        auto k = key();
        const int cols = static_cast<int>(k.size());
        const int rows = count("btn") / cols;
        const int colours = count("btnC");
        ASSERT_GT(rows, 0);
        if (wrong) k[0] += k[0] < rows ? 1 : -1;
        for (int j = 0; j < cols; ++j) {
            click(name("btnC", j % colours));
            for (int i = 0; i < k[static_cast<std::size_t>(j)]; ++i)
                click(name("btn", j * rows + i));
        }
    }
    // Paints each picture its colour (any colour: the last one), leaving the
    // white ones; `wrong` paints the first picture that must stay white, or
    // else gives the first picture another colour.
    void colourKey(bool wrong) {
        const auto k = key();
        const int colours = count("btnC");
        bool spoilt = !wrong;
        for (std::size_t i = 0; i < k.size(); ++i) {
            int c = k[i] == -1 ? colours - 1 : k[i];
            if (!spoilt && k[i] == -2) {
                c = 0;
                spoilt = true;
            }
            if (c < 0) continue;
            click(name("btnC", c));
            click(name("btnA", static_cast<int>(i)));
        }
        if (!spoilt) {
            click(name("btnC", (k[0] + 1) % colours));
            click("btnA0");
        }
    }
    // Drags the pieces as the movie's first arrangement places them; `wrong`
    // exchanges the first two.
    void slots(bool wrong) {
        const auto arrangement = params().at("answer").at(0);
        std::vector<std::pair<int, int>> moves;  // piece, slot
        std::vector<bool> used(64, false);
        for (std::size_t s = 0; s < arrangement.size(); ++s)
            for (int piece : arrangement[s])
                if (!used[static_cast<std::size_t>(piece)]) {
                    used[static_cast<std::size_t>(piece)] = true;
                    moves.push_back({piece, static_cast<int>(s)});
                    break;
                }
        ASSERT_GE(moves.size(), 2u);
        if (wrong) std::swap(moves[0].second, moves[1].second);
        for (auto [piece, slot] : moves)
            ASSERT_TRUE(h.drag(name("btn", piece), name("area", slot))) << h.lastError();
    }
    // Nothing to judge: the button shows its reveal, check shows nothing and
    // restart hides the reveal again.
    void demonstration() {
        auto reveal = h.find("mc0");
        ASSERT_TRUE(reveal);
        EXPECT_FALSE(reveal->visible());
        click("btn0");
        EXPECT_TRUE(reveal->visible());
        click("btnCheck");
        h.waitFrames(4);
        EXPECT_FALSE(feedback());
        click("btnRestart");
        EXPECT_FALSE(reveal->visible());
    }
    void play(Form f, bool wrong) {
        switch (f) {
            case Form::Pairs:
                return pairs(wrong);
            case Form::Multi:
                return multi(wrong);
            case Form::Rivals:
                return rivals(wrong);
            case Form::Toggle:
                return toggles(wrong);
            case Form::Columns:
                return columns(wrong);
            case Form::ColourKey:
                return colourKey(wrong);
            case Form::Slots:
                return slots(wrong);
            case Form::Demo:
                return;
        }
    }
};

TEST_P(LessonsThreeToSeven, EveryGameRightAndWrongAlongTheChain) {
    const auto& lesson = GetParam();
    click(name("btn", lesson.lesson - 1));
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    const int last = static_cast<int>(lesson.games.size());
    for (int kind = 1; kind <= last; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        const Form form = lesson.games[static_cast<std::size_t>(kind - 1)];
        EXPECT_EQ(h.find("btnPrev") != nullptr, kind > 1);
        if (form == Form::Demo) {
            demonstration();
        } else {
            ASSERT_TRUE(game()->playable()) << lastTrace();
            play(form, true);
            EXPECT_FALSE(checkAndWatch());
            click("btnRestart");
            play(form, false);
            EXPECT_TRUE(checkAndWatch());
        }
        if (kind < last) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }
    EXPECT_EQ(h.find("btnNext"), nullptr);
    // No content problem ("FILE: what") is reported for the lesson.
    const std::string folder = "Volume2/lession" + std::to_string(lesson.lesson) + "/";
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_FALSE(line.rfind(folder, 0) == 0 && line.find(": ") != std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, LessonsThreeToSeven,
    ::testing::Values(LessonGames{3, {Form::Pairs, Form::Toggle, Form::Columns, Form::Pairs}},
                      LessonGames{4, {Form::Toggle, Form::Pairs, Form::ColourKey, Form::Columns}},
                      LessonGames{5, {Form::Demo, Form::Columns, Form::Slots, Form::Columns}},
                      LessonGames{6, {Form::Pairs, Form::ColourKey, Form::Rivals, Form::Pairs}},
                      LessonGames{7, {Form::Rivals, Form::Multi, Form::Rivals, Form::ColourKey}}),
    [](const ::testing::TestParamInfo<LessonGames>& p) {
        return "Lesson" + std::to_string(p.param.lesson);
    });

}  // namespace
