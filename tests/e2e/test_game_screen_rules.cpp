// The rules of single demo screens that a right and a wrong play do not
// reach: rival pickers, keys with several right answers, colours that paint
// nothing, pictures that start marked, and a picker's pressed look.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DemoFixture.h"
#include "runtime/events/Event.h"

namespace {

class ScreenRules : public DemoTest {
  protected:
    int frame(const std::string& path) {
        auto clip = std::dynamic_pointer_cast<rt::Clip>(h.find(path));
        return clip ? clip->currentFrame() : 0;
    }
    const nlohmann::json& params() { return screen()->movie()->data().params; }
};

// The screens with two toggle groups on rival pickers and a counting drag.
struct RivalScreen {
    int lesson, kind;
    friend void PrintTo(const RivalScreen& s, std::ostream* os) {
        *os << "lesson " << s.lesson << " game" << s.kind;
    }
};

class RivalPickers : public ScreenRules, public ::testing::WithParamInterface<RivalScreen> {};

// Before either picker is tapped no picture answers; the last picker tapped
// is the only one whose group answers, also after a restart, which puts the
// pieces back where they started. Pictures past the group's key never answer.
TEST_P(RivalPickers, OnlyTheLastTappedPickersGroupAnswers) {
    openGame(GetParam().lesson, GetParam().kind);
    if (HasFatalFailure()) return;
    click("btn0");
    click("Btn0");
    EXPECT_EQ(frame("btn0"), 1);
    EXPECT_EQ(frame("Btn0"), 1);

    click("color0");
    click("Color0");
    click("btn0");
    click("Btn0");
    EXPECT_EQ(frame("btn0"), 1);
    EXPECT_EQ(frame("Btn0"), 2);

    const double startX = h.find("BTn0")->x(), startY = h.find("BTn0")->y();
    ASSERT_TRUE(h.drag("BTn0", "area0")) << h.lastError();
    EXPECT_NE(h.find("BTn0")->x(), startX);
    click("btnRestart");
    EXPECT_EQ(frame("Btn0"), 1);
    EXPECT_EQ(h.find("BTn0")->x(), startX);
    EXPECT_EQ(h.find("BTn0")->y(), startY);
    click("Btn0");  // still armed after the restart
    click("btn0");
    EXPECT_EQ(frame("Btn0"), 2);
    EXPECT_EQ(frame("btn0"), 1);

    click("color0");  // the first picker takes its group back
    click("btn0");
    click("Btn0");
    EXPECT_EQ(frame("btn0"), 2);
    EXPECT_EQ(frame("Btn0"), 2);

    const auto group = params().at("ans").size();
    for (std::size_t i = group; screen()->childByName("btn" + std::to_string(i)); ++i) {
        const std::string extra = "btn" + std::to_string(i);
        EXPECT_FALSE(h.find(extra)->hasEventListener(rt::events::Click)) << extra;
        const int before = frame(extra);
        h.click(extra);  // the content may also keep the pointer off it
        EXPECT_EQ(frame(extra), before) << extra << " is not in the group";
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, RivalPickers,
                         ::testing::Values(RivalScreen{6, 3}, RivalScreen{7, 1}, RivalScreen{7, 3},
                                           RivalScreen{8, 1}),
                         [](const ::testing::TestParamInfo<RivalScreen>& p) {
                             return "Lesson" + std::to_string(p.param.lesson) + "Game" +
                                    std::to_string(p.param.kind);
                         });

// Lesson 10's own rules: either key of the classifying games is right, and on
// the farm a slot piece on a basket spoils the verdict whatever the apples show.
TEST_F(ScreenRules, LessonTenEitherKeyOrNone) {
    using Drops = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        int kind;
        Drops drops;
        bool cheer;
    };
    const Drops farm = {{"btn0", "area2"}, {"btn1", "area3"}, {"Btn0", "area0"},
                        {"Btn1", "area0"}, {"Btn2", "area0"}, {"Btn3", "area1"}};
    auto plus = [](Drops d, std::pair<const char*, const char*> more) {
        d.push_back(more);
        return d;
    };
    const Case cases[] = {
        // One fish in the bowl, the other in no area: either fish will do.
        {2, {{"btn0", "area0"}}, true},
        {2, {{"btn1", "area0"}}, true},
        {2, {{"btn0", "area0"}, {"btn1", "area0"}}, false},
        {2, {{"btn0", "area0"}, {"btn1", "area1"}}, false},
        {2, {{"btn0", "area1"}}, false},
        // One chick per nest, in either nest.
        {6, {{"btn0", "area0"}, {"btn1", "area1"}}, true},
        {6, {{"btn0", "area1"}, {"btn1", "area0"}}, true},
        {6, {{"btn0", "area0"}, {"btn1", "area0"}}, false},
        {6, {{"btn1", "area1"}}, false},
        // The farm: the dog and chick home, three and one apples...
        {7, farm, true},
        // ...and a cat on either basket spoils it.
        {7, plus(farm, {"btn2", "area0"}), false},
        {7, plus(farm, {"btn2", "area1"}), false},
    };
    openGame(10, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE("game" + std::to_string(c.kind) + " case " + std::to_string(&c - cases));
        while (game()->kind() < c.kind) {
            const int next = game()->kind() + 1;
            click("btnNext");
            ASSERT_TRUE(arrived(next));
        }
        click("btnRestart");
        for (auto [piece, area] : c.drops) ASSERT_TRUE(h.drag(piece, area)) << h.lastError();
        EXPECT_EQ(checkAndWatch(), c.cheer);
    }
}

// Lesson 5's slots: each of the movie's arrangements is right.
TEST_F(ScreenRules, LessonFiveEveryArrangementIsRight) {
    openGame(5, 3);
    if (HasFatalFailure()) return;
    const auto arrangements = params().at("answer");
    EXPECT_EQ(arrangements.size(), 8u);
    for (std::size_t a = 0; a < arrangements.size(); ++a) {
        SCOPED_TRACE("arrangement " + std::to_string(a));
        click("btnRestart");
        std::vector<bool> used(6, false);
        for (std::size_t s = 0; s < arrangements[a].size(); ++s)
            for (int piece : arrangements[a][s])
                if (!used[static_cast<std::size_t>(piece)]) {
                    used[static_cast<std::size_t>(piece)] = true;
                    ASSERT_TRUE(h.drag("btn" + std::to_string(piece), "area" + std::to_string(s)))
                        << h.lastError();
                    break;
                }
        EXPECT_TRUE(checkAndWatch());
    }
}

// Lesson 5's towers: the last colour erases, so a cell painted too many and
// erased again leaves the counts right.
TEST_F(ScreenRules, LessonFiveErasingColourUnpaints) {
    openGame(5, 2);
    if (HasFatalFailure()) return;
    const auto k = params().at("answer").get<std::vector<int>>();
    const int rows = 4;
    for (std::size_t j = 0; j < k.size(); ++j) {
        click("btnC" + std::to_string(j));
        for (int i = 0; i < k[j]; ++i)
            click("btn" + std::to_string(static_cast<int>(j) * rows + i));
    }
    ASSERT_LT(k[0], rows);
    const std::string extra = "btn" + std::to_string(k[0]);  // one too many in the first column
    click("btnC0");
    click(extra);
    EXPECT_FALSE(checkAndWatch());
    click("btnC4");
    click(extra);
    EXPECT_TRUE(checkAndWatch());
}

// Lesson 6's colour fill: its last colour is the unpainted white, so a region
// that must stay unpainted may be painted white.
TEST_F(ScreenRules, LessonSixWhiteIsUnpainted) {
    openGame(6, 2);
    if (HasFatalFailure()) return;
    const auto k = params().at("answer").get<std::vector<int>>();
    for (std::size_t i = 0; i < k.size(); ++i) {
        click("btnC" + std::to_string(k[i] == -2 ? 3 : k[i]));
        click("btnA" + std::to_string(i));
    }
    EXPECT_TRUE(checkAndWatch());
}

// Lesson 16's game4: the pictures start marked (frame 2) and a tap, once the
// picker is clicked, takes the mark off.
TEST_F(ScreenRules, LessonSixteenTogglesFromTwoToOne) {
    openGame(16, 4);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(frame("btn" + std::to_string(i)), 2) << i;
    click("btn0");
    EXPECT_EQ(frame("btn0"), 2);
    click("color0");
    click("btn0");
    EXPECT_EQ(frame("btn0"), 1);
    click("btnRestart");
    EXPECT_EQ(frame("btn0"), 2);
}

// Lesson 2's picker looks pressed only while pressed: a release that slid
// off it, or a restart, puts the look back.
TEST_F(ScreenRules, LessonTwoPickerNeverStaysPressed) {
    openGame(2, 1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(frame("color0/bg"), 1);
    ASSERT_TRUE(h.press("color0")) << h.lastError();
    EXPECT_EQ(frame("color0/bg"), 2);
    ASSERT_TRUE(h.release("btn5")) << h.lastError();
    EXPECT_EQ(frame("color0/bg"), 1);
    ASSERT_TRUE(h.press("color0")) << h.lastError();
    click("btnRestart");
    EXPECT_EQ(frame("color0/bg"), 1);
}

}  // namespace
