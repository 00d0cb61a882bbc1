// Lessons 8 to 11 of the demo volume, played through the harness: every game
// of each chain played wrong earns a fail, and after a restart played right a
// cheer. Each screen is played from its own movie's keys, by the form of
// task it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DemoFixture.h"

namespace {

enum class Form { Marks, Pairs, Paint, RivalPickers, Counts, Classify, CountMarks, SlotsAndCounts };

struct Lesson {
    int number;
    std::vector<Form> games;  // game1 ... in chain order
};
void PrintTo(const Lesson& l, std::ostream* os) { *os << "lesson " << l.number; }

class LessonsEightToEleven : public DemoTest, public ::testing::WithParamInterface<Lesson> {
  protected:
    std::vector<int> keyOf(const std::string& field) {
        return screen()->movie()->data().params.at(field).get<std::vector<int>>();
    }
    static std::string name(const std::string& prefix, std::size_t i) {
        return prefix + std::to_string(i);
    }

    // Taps the wand, then every picture the key marks; `wrong` also marks the
    // first one it leaves alone (or leaves out the first marked when all are).
    void marks(const std::string& prefix, const std::string& wand, const std::string& field,
               bool wrong) {
        const auto k = keyOf(field);
        std::vector<std::size_t> taps;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == 2) taps.push_back(i);
        if (wrong) {
            const auto plain = std::find(k.begin(), k.end(), 1);
            if (plain != k.end())
                taps.push_back(static_cast<std::size_t>(plain - k.begin()));
            else
                taps.erase(taps.begin());
        }
        click(wand);
        for (auto i : taps) click(name(prefix, i));
    }
    // Every pair of the key; `wrong` swaps the partners of the first two pairs.
    void pairs(bool wrong) {
        const auto k = keyOf("answer");
        const auto p = keyPairs(k, wrong);
        ASSERT_GE(p.size(), 2u);
        for (auto [a, b] : p) {
            click(name("btn", static_cast<std::size_t>(a)));
            click(name("btn", static_cast<std::size_t>(b)));
        }
    }
    // Paints each picture its key's frame (colour k is frame k + 2); `wrong`
    // gives the first picture another colour.
    void paint(bool wrong) {
        const auto k = keyOf("answer");
        for (std::size_t i = 0; i < k.size(); ++i) {
            int frame = k[i];
            if (wrong && i == 0) frame = frame == 2 ? 3 : 2;
            if (frame < 2) continue;
            click(name("color", static_cast<std::size_t>(frame - 2)));
            click(name("btn", i));
        }
    }
    // Drags as many `prefix` pictures into each area as its count asks;
    // `wrong` drops the first one in the next area instead.
    void counts(const std::string& prefix, const std::string& field, bool wrong) {
        const auto k = keyOf(field);
        std::size_t piece = 0;
        for (std::size_t a = 0; a < k.size(); ++a)
            for (int n = 0; n < k[a]; ++n, ++piece)
                dragTo(name(prefix, piece), wrong && piece == 0 ? (a + 1) % k.size() : a);
    }

    void dragTo(const std::string& piece, std::size_t area) {
        ASSERT_TRUE(h.drag(piece, name("area", area))) << h.lastError();
    }
    // Drags each picture to the area its key names; `wrong` takes the first
    // one placed to the next area instead (or leaves it out where there is one).
    void classify(bool wrong) {
        const auto k = keyOf("answer");
        const auto areas = static_cast<std::size_t>(screenAreas());
        bool first = true;
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (k[i] < 0) continue;
            auto to = static_cast<std::size_t>(k[i]);
            if (wrong && first) {
                first = false;
                if (areas == 1) continue;
                to = (to + 1) % areas;
            }
            dragTo(name("btn", i), to);
        }
    }
    int screenAreas() {
        int n = 0;
        while (h.find(name("area", static_cast<std::size_t>(n)))) ++n;
        return n;
    }
    // Marks as many of each group as its count asks; `wrong` one more (or
    // one fewer) in the first group.
    void countMarks(bool wrong) {
        click("color0");
        std::size_t first = 0;
        for (const auto& [field, size] : {std::pair<std::string, int>{"ans", 4}, {"Ans", 3}}) {
            int need = screen()->movie()->data().params.at(field).get<int>();
            if (wrong && first == 0) need += need < size ? 1 : -1;
            for (int i = 0; i < need; ++i) click(name("btn", first + static_cast<std::size_t>(i)));
            first += static_cast<std::size_t>(size);
        }
    }
    // Slots by their lists, the free pictures by their counts; `wrong` also
    // drops a piece no list names on the first slot.
    void slotsAndCounts(bool wrong) {
        const auto lists =
            screen()->movie()->data().params.at("lists").get<std::vector<std::vector<int>>>();
        std::vector<bool> named(4, false);
        for (std::size_t a = 0; a < lists.size(); ++a)
            for (int p : lists[a]) named[static_cast<std::size_t>(p)] = true;
        for (std::size_t a = 0; a < lists.size(); ++a)
            if (!lists[a].empty()) dragTo(name("btn", static_cast<std::size_t>(lists[a][0])), a);
        counts("Btn", "counts", false);
        if (wrong) {
            const auto spare = std::find(named.begin(), named.end(), false);
            ASSERT_NE(spare, named.end());
            dragTo(name("btn", static_cast<std::size_t>(spare - named.begin())), 0);
        }
    }

    // Where each picture of the task stands and which frame it shows: the
    // elements btn<i>, Btn<i>, BTn<i>.
    struct Look {
        double x, y;
        int frame;
        bool operator==(const Look&) const = default;
    };
    std::map<std::string, Look> looks() {
        std::map<std::string, Look> all;
        for (const auto& c : screen()->children()) {
            const std::string& n = c->name();
            const bool task =
                (n.rfind("btn", 0) == 0 || n.rfind("Btn", 0) == 0 || n.rfind("BTn", 0) == 0) &&
                n.size() > 3 && std::isdigit(static_cast<unsigned char>(n[3]));
            if (!task) continue;
            auto clip = std::dynamic_pointer_cast<rt::Clip>(c);
            all[n] = {c->x(), c->y(), clip ? clip->currentFrame() : 0};
        }
        return all;
    }

    void play(Form form, bool wrong) {
        switch (form) {
            case Form::Marks:
                return marks("btn", "color0", "answer", wrong);
            case Form::Pairs:
                return pairs(wrong);
            case Form::Paint:
                return paint(wrong);
            case Form::RivalPickers:
                marks("btn", "color0", "ans", false);
                marks("Btn", "Color0", "Ans", false);
                return counts("BTn", "ANs", wrong);
            case Form::Counts:
                return counts("btn", "answer", wrong);
            case Form::Classify:
                return classify(wrong);
            case Form::CountMarks:
                return countMarks(wrong);
            case Form::SlotsAndCounts:
                return slotsAndCounts(wrong);
        }
    }
};

TEST_P(LessonsEightToEleven, EveryGameRightAndWrongAlongTheChain) {
    const Lesson& lesson = GetParam();
    const int last = static_cast<int>(lesson.games.size());
    // Ten lessons a page: lessons 11 to 20 are on the second.
    if (lesson.number > 10) click("btnPage1");
    click("btn" + std::to_string((lesson.number - 1) % 10));
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    EXPECT_EQ(h.find("btnPrev"), nullptr);
    for (int kind = 1; kind <= last; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        ASSERT_TRUE(game()->playable());
        const Form form = lesson.games[static_cast<std::size_t>(kind - 1)];
        const auto start = looks();
        play(form, true);
        EXPECT_FALSE(checkAndWatch());
        click("btnRestart");
        EXPECT_EQ(looks(), start) << "restart left a picture moved or marked";
        play(form, false);
        EXPECT_TRUE(checkAndWatch());
        if (kind < last) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }
    EXPECT_EQ(h.find("btnNext"), nullptr);
    for (int kind = last - 1; kind >= 1; --kind) {
        click("btnPrev");
        ASSERT_TRUE(arrived(kind));
    }
    // No content problem ("FILE: what") is reported for the lesson.
    const std::string folder = "Volume2/lession" + std::to_string(lesson.number) + "/";
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_FALSE(line.rfind(folder, 0) == 0 && line.find(": ") != std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, LessonsEightToEleven,
    ::testing::Values(Lesson{8, {Form::RivalPickers, Form::Marks, Form::Paint, Form::Pairs}},
                      Lesson{9, {Form::Marks, Form::Marks, Form::Marks, Form::Marks}},
                      Lesson{10,
                             {Form::Counts, Form::Classify, Form::CountMarks, Form::Classify,
                              Form::Marks, Form::Classify, Form::SlotsAndCounts}},
                      Lesson{11, {Form::Marks, Form::Paint, Form::Marks, Form::Marks}}),
    [](const ::testing::TestParamInfo<Lesson>& p) {
        return "Lesson" + std::to_string(p.param.number);
    });

// Lesson 8's game1: two wands take turns. Before either is tapped no card
// answers; the last wand tapped is the only one whose cards answer, also after
// a restart, which puts the frogs back where they started.
class RivalWands : public DemoTest {
  protected:
    int frame(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Clip>(h.find(path))->currentFrame();
    }
};

TEST_F(RivalWands, OnlyTheLastTappedWandsCardsAnswer) {
    click("btn7");
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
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
    ASSERT_TRUE(h.drag("BTn0", "area0"));
    EXPECT_NE(h.find("BTn0")->x(), startX);
    click("btnRestart");
    EXPECT_EQ(frame("Btn0"), 1);
    EXPECT_EQ(h.find("BTn0")->x(), startX);
    EXPECT_EQ(h.find("BTn0")->y(), startY);
    click("Btn0");  // still armed after the restart
    click("btn1");
    EXPECT_EQ(frame("Btn0"), 2);
    EXPECT_EQ(frame("btn1"), 1);

    click("color0");  // the red wand takes its cards back
    click("btn1");
    click("Btn0");
    EXPECT_EQ(frame("btn1"), 2);
    EXPECT_EQ(frame("Btn0"), 2);
}

// Lesson 10's own rules, on its demo screens: either key of the classifying
// games is right, and on the farm a slot piece on a basket spoils the verdict
// whatever the apples show.
class LessonTenRules : public DemoTest {
  protected:
    // Walks the chain forward to game<kind>, from the menu the first time.
    void walkTo(int kind) {
        if (!game()) {
            click("btn9");
            ASSERT_TRUE(menuShown());
            click("a3");
            ASSERT_TRUE(arrived(1));
        }
        while (game()->kind() < kind) {
            const int next = game()->kind() + 1;
            click("btnNext");
            ASSERT_TRUE(arrived(next));
        }
    }
};

TEST_F(LessonTenRules, EitherKeyOrNone) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE("game" + std::to_string(c.kind) + " case " + std::to_string(&c - cases));
        walkTo(c.kind);
        click("btnRestart");
        for (auto [piece, area] : c.drops) ASSERT_TRUE(h.drag(piece, area)) << h.lastError();
        EXPECT_EQ(checkAndWatch(), c.cheer);
    }
}

}  // namespace
