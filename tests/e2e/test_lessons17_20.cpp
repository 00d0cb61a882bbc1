// Lessons 17 to 20 of the demo volume, played through the harness: along each
// chain, every game played wrong earns a fail, and after a restart played
// right a cheer. The moves are worked out from each movie's own params, so
// the test follows the content, whatever its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DemoFixture.h"

namespace {

using nlohmann::json;

// How a game is played: one per key form of the lessons' rows.
enum class Play { Toggle, Link, Frames, FramesC, Fill, Slots, Typed, Lists };

struct Lesson {
    int number;
    std::vector<Play> games;
};

class Lessons17To20 : public DemoTest {
  protected:
    json params() { return screen()->movie()->data().params; }
    static std::string name(const std::string& prefix, std::size_t i) {
        return prefix + std::to_string(i);
    }
    void drag(const std::string& piece, const std::string& slot) {
        ASSERT_TRUE(h.drag(piece, slot)) << h.lastError();
    }

    // Marks the pictures the key marks; wrong also marks the first unmarked one.
    void toggle(bool wrong) {
        const auto k = key();
        click("color0");
        bool extra = wrong;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == 2 || (extra && k[i] == 1)) {
                extra = extra && k[i] != 1;
                click(name("btn", i));
            }
    }
    // Joins every pair; wrong swaps the partners of the first two pairs.
    void link(bool wrong) {
        const auto k = key();
        std::vector<std::pair<std::size_t, int>> pairs;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] > static_cast<int>(i)) pairs.push_back({i, k[i]});
        if (wrong) std::swap(pairs[0].second, pairs[1].second);
        for (auto [a, b] : pairs) {
            click(name("btn", a));
            click(name("btn", static_cast<std::size_t>(b)));
        }
    }
    // Paints each picture its key frame; wrong paints the first one with the next colour.
    void frames(const std::string& palette, bool wrong) {
        const auto k = key();
        for (std::size_t i = 0; i < k.size(); ++i) {
            int colour = k[i] - 2;
            if (wrong && i == 0) colour = (colour + 1) % 2;
            click(name(palette, static_cast<std::size_t>(colour)));
            click(name("btn", i));
        }
    }
    // Fills each region as its entry asks (any colour: the first); wrong breaks the first entry.
    void fill(bool wrong) {
        const auto k = key();
        for (std::size_t i = 0; i < k.size(); ++i) {
            int colour = k[i] == -1 ? 0 : k[i];
            if (wrong && i == 0) colour = k[i] == -2 ? 0 : k[i] == -1 ? -2 : (k[i] + 1) % 2;
            if (colour < 0) continue;
            click(name("btnC", static_cast<std::size_t>(colour)));
            click(name("btnA", i));
        }
    }
    // Puts the keyed piece on each slot; wrong exchanges the first two.
    void slots(bool wrong) {
        auto k = key();
        if (wrong) std::swap(k[0], k[1]);
        for (std::size_t j = 0; j < k.size(); ++j)
            drag(name("btn", static_cast<std::size_t>(k[j])), name("area", j));
    }
    // Puts a piece of the asked type on each slot; wrong gives the first slot
    // a piece of another type.
    void typed(bool wrong) {
        const auto types = params().at("types").get<std::vector<int>>();
        const auto k = key();
        std::vector<bool> used(types.size(), false);
        for (std::size_t j = 0; j < k.size(); ++j) {
            for (std::size_t p = 0; p < types.size(); ++p) {
                const bool fits = (types[p] == k[j]) != (wrong && j == 0);
                if (used[p] || !fits) continue;
                used[p] = true;
                drag(name("btn", p), name("area", j));
                break;
            }
        }
    }
    // Puts one unused listed piece on each slot, and every piece no list names
    // on the first slot too, which must not matter; wrong leaves the first slot empty.
    void lists(bool wrong) {
        const auto lists = params().at("lists").get<std::vector<std::vector<int>>>();
        std::size_t pieces = 0;
        while (screen()->childByName(name("btn", pieces))) ++pieces;
        std::vector<bool> named(pieces, false);
        std::vector<bool> used(named.size(), false);
        for (const auto& l : lists)
            for (int p : l) named[static_cast<std::size_t>(p)] = true;
        for (std::size_t j = wrong ? 1 : 0; j < lists.size(); ++j)
            for (int p : lists[j])
                if (!used[static_cast<std::size_t>(p)]) {
                    used[static_cast<std::size_t>(p)] = true;
                    drag(name("btn", static_cast<std::size_t>(p)), name("area", j));
                    break;
                }
        for (std::size_t p = 0; p < named.size(); ++p)
            if (!named[p]) drag(name("btn", p), name("area", lists.size() - 1));
    }

    void play(Play how, bool wrong) {
        switch (how) {
            case Play::Toggle:
                return toggle(wrong);
            case Play::Link:
                return link(wrong);
            case Play::Frames:
                return frames("color", wrong);
            case Play::FramesC:
                return frames("btnC", wrong);
            case Play::Fill:
                return fill(wrong);
            case Play::Slots:
                return slots(wrong);
            case Play::Typed:
                return typed(wrong);
            case Play::Lists:
                return lists(wrong);
        }
    }
};

TEST_F(Lessons17To20, EveryGameRightAndWrongAlongTheChain) {
    const Lesson lessons[] = {
        {17, {Play::Toggle, Play::Fill, Play::Toggle, Play::Frames, Play::Toggle}},
        {18, {Play::Typed, Play::Fill, Play::Lists, Play::Slots, Play::FramesC, Play::Lists}},
        {19, {Play::Link, Play::Link, Play::Toggle, Play::Slots}},  // game4 borrows set 18's row
        {20, {Play::Fill, Play::Toggle, Play::Fill, Play::Fill}},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE("lesson " + std::to_string(lesson.number));
        click("btnPage1");
        click(name("btn", static_cast<std::size_t>(lesson.number - 11)));
        ASSERT_TRUE(menuShown());
        click("a3");
        ASSERT_TRUE(arrived(1));
        const int last = static_cast<int>(lesson.games.size());
        for (int kind = 1; kind <= last; ++kind) {
            SCOPED_TRACE("game" + std::to_string(kind));
            ASSERT_TRUE(game()->playable());
            EXPECT_EQ(h.find("btnPrev") == nullptr, kind == 1);
            play(lesson.games[static_cast<std::size_t>(kind - 1)], true);
            EXPECT_FALSE(checkAndWatch());
            click("btnRestart");
            play(lesson.games[static_cast<std::size_t>(kind - 1)], false);
            EXPECT_TRUE(checkAndWatch());
            click("btnRestart");  // back to the start: nothing done is right again
            EXPECT_FALSE(checkAndWatch());
            if (kind < last) {
                click("btnNext");
                ASSERT_TRUE(arrived(kind + 1));
            }
        }
        EXPECT_EQ(h.find("btnNext"), nullptr);
        click("btnReturn");
        click("btnBack");
    }
    // No content problem ("FILE: what") is reported for these lessons.
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_EQ(line.rfind("Volume2/lession", 0) == 0 && line.find(": ") != std::string::npos,
                  false)
            << line;
}

}  // namespace
