// Every practice screen of the demo volume, played through the harness as a
// child would, driven by the movie's own key: played wrong it earns a fail,
// a restart puts every element back, played right it earns a cheer. The
// screens without a check show none.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Codes/PracticeScreen.h"
#include "DemoFixture.h"

namespace {

using Json = nlohmann::json;

std::string name(const std::string& prefix, std::size_t i) { return prefix + std::to_string(i); }

class Practice : public DemoTest, public ::testing::WithParamInterface<int> {
  protected:
    int set() const { return GetParam(); }

    void open() {
        const int lesson = set();
        if (lesson > 10) click("btnPage1");
        click(name("btn", static_cast<std::size_t>((lesson - 1) % 10)));
        ASSERT_TRUE(menuShown());
        click("a4");
        ASSERT_TRUE(settle([&] { return practice() != nullptr; }));
    }
    tadpole::PracticeScreen* practice() {
        return dynamic_cast<tadpole::PracticeScreen*>(screen().get());
    }
    const Json& params() { return screen()->movie()->data().params; }
    std::vector<int> ints(const char* field) { return params().at(field).get<std::vector<int>>(); }

    // What a restart must put back: every named element's place, look and frame.
    using Look = std::tuple<double, double, double, bool, int, bool>;
    std::map<std::string, Look> looks() {
        std::map<std::string, Look> all;
        for (const auto& c : screen()->children()) {
            // The drawing pen follows the pointer: where it is is not the task's state.
            if (c->name().empty() || c->name() == "mcPen") continue;
            auto clip = std::dynamic_pointer_cast<rt::Clip>(c);
            all[c->name()] = {c->x(),
                              c->y(),
                              c->scaleX(),
                              c->visible(),
                              clip ? clip->currentFrame() : 0,
                              c->tint().has_value()};
        }
        return all;
    }

    void drag(const std::string& what, const std::string& to) {
        ASSERT_TRUE(h.drag(what, to)) << h.lastError();
    }

    // Plays the task by its key; `wrong` spoils it in one place.
    void play(bool wrong) {
        switch (set()) {
            case 1: {  // each bin's items; wrong: the last one left outside
                const auto k = params().at("answer").get<std::vector<std::vector<int>>>();
                for (std::size_t b = 0; b < k.size(); ++b)
                    for (std::size_t j = 0; j < k[b].size(); ++j)
                        if (!(wrong && b + 1 == k.size() && j + 1 == k[b].size()))
                            drag(name("a", static_cast<std::size_t>(k[b][j])), name("b", b + 1));
                break;
            }
            case 4:
            case 6: {  // as many items on each bin as its count; wrong: one short
                const auto k = ints("answer");
                std::size_t next = 1;
                for (std::size_t b = 0; b < k.size(); ++b)
                    for (int n = 0; n < k[b] - (wrong && b == 0 ? 1 : 0); ++n)
                        drag(name("a", next++), name("b", b + 1));
                break;
            }
            case 16:
            case 17:
            case 18: {  // each item onto a free target of its kind; wrong: the last one left out
                std::vector<bool> used(20, false);
                for (std::size_t n = 1; h.find(name("a", n)); ++n) {
                    if (wrong && !h.find(name("a", n + 1))) break;
                    const std::string kind = h.find(name("a", n))->className();
                    std::size_t t = 1;
                    while (used[t] || h.find(name("b", t))->className() != kind) ++t;
                    used[t] = true;
                    drag(name("a", n), name("b", t));
                }
                break;
            }
            case 14: {  // the right stones in order; wrong: the last one not reached
                for (std::size_t k = 1; k <= (wrong ? 8u : 9u); ++k) click(name("a", k));
                h.waitMs(600);
                break;
            }
            case 2: {  // pairs linked by clicks; wrong: the first two pairs crossed
                const auto k = ints("answer");
                std::vector<std::pair<std::size_t, std::size_t>> pairs;
                for (std::size_t i = 0; i < k.size(); ++i)
                    if (static_cast<std::size_t>(k[i]) > i) pairs.push_back({i, k[i]});
                if (wrong) std::swap(pairs[0].second, pairs[1].second);
                for (auto [a, b] : pairs) {
                    click(name("btn", a));
                    click(name("btn", b));
                }
                break;
            }
            case 3: {  // as many pictures in each region as its count; wrong: one short
                const auto k = ints("answer");
                std::size_t next = 0;
                for (std::size_t r = 0; r < k.size(); ++r)
                    for (int n = 0; n < k[r] - (wrong && r == 0 ? 1 : 0); ++n)
                        drag(name("btn", next++), name("area", r));
                break;
            }
            case 5:
            case 19: {  // each slot's piece; wrong: the first two swapped
                auto k = ints("answer");
                if (wrong) std::swap(k[0], k[1]);
                for (std::size_t s = 0; s < k.size(); ++s) drag(name("btn", k[s]), name("area", s));
                // The decoy may lie on a slot too, as long as the slot's piece is there.
                if (set() == 5 && !wrong) drag("btn1", "area0");
                break;
            }
            case 7:
            case 8: {  // the card with each box's label; wrong: the next card
                const auto labels = params().at("labels").get<std::vector<std::string>>();
                const auto k = params().at("answer").get<std::vector<std::string>>();
                for (std::size_t b = 0; b < k.size(); ++b) {
                    std::size_t c = 0;
                    while (labels[c] != k[b]) ++c;
                    if (wrong && b == 0) c = (c + 1) % labels.size();
                    drag(name("btn", c), name("area", b));
                }
                break;
            }
            case 9: {  // the gate, then every picture to flip; wrong: one more
                const auto k = ints("answer");
                click("color0");
                bool extra = wrong;
                for (std::size_t i = 0; i < k.size(); ++i)
                    if (k[i] == 1 || (extra && k[i] == 2)) {
                        extra = extra && k[i] == 1;
                        click(name("btn", i));
                    }
                break;
            }
            case 10: {  // a piece on each demanding slot; wrong: the last one on a free slot
                const auto k = params().at("answer").get<std::vector<std::vector<int>>>();
                std::vector<std::size_t> demanding, free;
                for (std::size_t s = 0; s < k.size(); ++s)
                    (k[s].empty() ? free : demanding).push_back(s);
                for (std::size_t p = 0; p < demanding.size(); ++p) {
                    const bool spoil = wrong && p + 1 == demanding.size();
                    drag(name("btn", p), name("area", spoil ? free[0] : demanding[p]));
                }
                break;
            }
            case 11:
            case 15: {  // the pen dipped for each region's "dui" frame; wrong: the first left white
                click("pen");
                for (std::size_t n = 1; h.find(name("b", n)); ++n) {
                    auto region = std::dynamic_pointer_cast<rt::Clip>(h.find(name("b", n)));
                    const int right = set() == 11 ? region->frameOfLabel("dui") : 2;
                    if (!(wrong && n == 1)) click(name("a", static_cast<std::size_t>(right)));
                    click(name("b", n));
                }
                click("kuang");
                break;
            }
            case 12: {  // each picture into its area; wrong: the first into the next area
                const auto k = ints("answer");
                for (std::size_t i = 0; i < k.size(); ++i) {
                    const int area = wrong && i == 0 ? (k[i] + 1) % 3 : k[i];
                    drag(name("btn", i), name("area", static_cast<std::size_t>(area)));
                }
                break;
            }
            case 13:  // free drawing: a stroke across the board
                ASSERT_TRUE(h.drag("mcBoard", rt::Point{700, 400})) << h.lastError();
                break;
            case 20: {  // each element its colour; wrong: the first in the next colour
                const auto k = ints("answer");
                for (std::size_t i = 0; i < k.size(); ++i) {
                    const int colour = wrong && i == 0 ? (k[i] + 1) % 3 : k[i];
                    click(name("btnC", static_cast<std::size_t>(colour)));
                    click(name("btnA", i));
                }
                break;
            }
            default:
                FAIL() << "no way to play lesson set " << set();
        }
    }
};

TEST_P(Practice, WrongFailsRestartPutsBackRightCheers) {
    open();
    ASSERT_TRUE(practice()->playable());
    const auto start = looks();
    const bool judged = h.find("btnCheck") != nullptr;
    play(true);
    if (judged) {
        EXPECT_FALSE(checkAndWatch());
    }
    click("btnRestart");
    h.waitFrames(1);
    EXPECT_EQ(looks(), start);
    play(false);
    if (judged) {
        EXPECT_TRUE(checkAndWatch());
        EXPECT_TRUE(checkAndWatch()) << "a second check on the same task judges alike";
    } else {
        h.waitFrames(2);
        EXPECT_FALSE(feedback());
    }
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_EQ(line.find("baobao.movie: "), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Sets, Practice,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                           17, 18, 19, 20),
                         [](const auto& param) { return "set" + std::to_string(param.param); });

}  // namespace
