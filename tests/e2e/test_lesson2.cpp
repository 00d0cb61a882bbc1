// Lesson 2 of the demo volume, played through the harness: each game of set
// 2's chain played wrong earns a fail, and after a restart played right a
// cheer. The clicks follow each movie's own key where it has one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoFixture.h"

namespace {

class Lesson2 : public DemoTest {
  protected:
    void clickAll(const std::vector<std::string>& names) {
        for (const auto& n : names) click(n);
    }
    static std::vector<std::string> run(const std::string& prefix, int first, int count) {
        std::vector<std::string> names;
        for (int i = first; i < first + count; ++i) names.push_back(prefix + std::to_string(i));
        return names;
    }
    // The pictures the toggle key marks; `wrong` also marks the first unmarked one.
    std::vector<std::string> marks(bool wrong) {
        std::vector<std::string> names = {"color0"};
        const auto k = key();
        bool extra = wrong;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == 2 || (extra && k[i] == 1)) {
                if (k[i] == 1) extra = false;
                names.push_back("btn" + std::to_string(i));
            }
        return names;
    }
    // Every pair of the linking key; `wrong` swaps the partners of the first two.
    std::vector<std::string> pairs(bool wrong) {
        const auto k = key();
        const auto p = keyPairs(k, wrong);
        std::vector<std::string> names = {"color0"};
        for (auto [a, b] : p) {
            names.push_back("btn" + std::to_string(a));
            names.push_back("btn" + std::to_string(b));
        }
        return names;
    }
    std::vector<std::string> play(int kind, bool wrong) {
        switch (kind) {
            case 1:
                return marks(wrong);
            case 2:  // the frog stops one stone short
                return run("btn", 1, wrong ? 4 : 5);
            case 3:
                return pairs(wrong);
            default: {  // the second picture left unfinished
                auto names = run("btn", 0, 5);
                names.insert(names.begin(), "color0");
                for (const auto& n : run("Btn", 0, wrong ? 3 : 5)) names.push_back(n);
                return names;
            }
        }
    }
};

TEST_F(Lesson2, EveryGameRightAndWrongAlongTheChain) {
    click("btn1");
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        ASSERT_TRUE(game()->playable());
        clickAll(play(kind, true));
        EXPECT_FALSE(checkAndWatch());
        click("btnRestart");
        clickAll(play(kind, false));
        EXPECT_TRUE(checkAndWatch());
        if (kind < 4) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }
    EXPECT_EQ(h.find("btnNext"), nullptr);
    // No content problem ("FILE: what") is reported for the lesson.
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_NE(line.rfind("Volume2/lession2/", 0) == 0 && line.find(": ") != std::string::npos,
                  true)
            << line;
}

}  // namespace
