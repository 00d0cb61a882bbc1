// Every game screen of the demo volume, one test each, reached along its
// lesson's chain as a child would: played wrong it earns a fail, restarted it
// is back where it began, played right it earns a cheer, and a restart after
// that is back again. The screens are found by walking the volume's lesson
// folders; each is played by the mechanics of the row it plays, from its own
// movie's keys. The same table runs again with no pointer at all, every click
// and drag made by selecting: with two switches and with keys on every screen,
// with one switch and with dwell on one screen of each row's mechanics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Codes/AccessGuide.h"
#include "Codes/games/RevealDemoScreen.h"
#include "Codes/games/Variants.h"
#include "Codes/lessons/LessonIndex.h"
#include "DemoFixture.h"
#include "runtime/access/Access.h"
#include "runtime/display/Shape.h"
#include "runtime/events/Event.h"
#include "runtime/host/AccessDriver.h"

namespace {

using nlohmann::json;

struct Screen {
    int lesson;
    int kind;                                   // game<kind>
    int last;                                   // the last game of the lesson's chain
    rt::AccessMode mode = rt::AccessMode::Off;  // off: played by the pointer
    friend void PrintTo(const Screen& s, std::ostream* os) {
        *os << "lesson " << s.lesson << " game" << s.kind << " by "
            << (s.mode == rt::AccessMode::Off ? "pointer" : rt::accessModeName(s.mode));
    }
};

// The chains as the volume holds them: game1, game2 … of each lesson folder,
// up to the first number with no movie.
std::vector<Screen> screensOfTheVolume() {
    namespace fs = std::filesystem;
    const fs::path volume = fs::path(TADPOLE_DEMO_ROOT) / "Volume2";
    std::vector<Screen> all;
    for (int lesson = 1; fs::is_directory(volume / ("lession" + std::to_string(lesson)));
         ++lesson) {
        const fs::path folder = volume / ("lession" + std::to_string(lesson));
        int last = 0;
        while (fs::exists(folder / ("game" + std::to_string(last + 1) + ".movie"))) ++last;
        for (int kind = 1; kind <= last; ++kind) all.push_back({lesson, kind, last});
    }
    return all;
}

std::string at(const std::string& prefix, std::size_t i) { return prefix + std::to_string(i); }
std::string at(const std::string& prefix, int i) { return prefix + std::to_string(i); }

// The prefix of a numbered element's name ("btnA" of "btnA12").
std::string prefixOf(const std::string& name) {
    auto end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    return name.substr(0, end);
}

// The same screens with an access mode: one screen of each row's mechanics
// (the first the volume holds), for the modes that take longer to play.
std::vector<Screen> withMode(std::vector<Screen> screens, rt::AccessMode mode, bool onePerRow) {
    std::vector<Screen> out;
    std::vector<std::string> rows;
    for (Screen s : screens) {
        s.mode = mode;
        if (onePerRow) {
            std::ifstream in(std::string(TADPOLE_DEMO_ROOT) + "/Volume2/lession" +
                             std::to_string(s.lesson) + "/game" + std::to_string(s.kind) +
                             ".movie");
            const auto movie = json::parse(in, nullptr, false);
            int set = s.lesson, kind = s.kind;
            if (movie.is_object() && movie.contains("params") &&
                movie["params"].contains("borrow")) {
                set = movie["params"]["borrow"]["set"].get<int>();
                kind = movie["params"]["borrow"]["kind"].get<std::string>().back() - '0';
            }
            const auto* row = tadpole::VariantTable::find(set, kind);
            const std::string name = row ? row->mechanicNames() : "";
            if (name.empty() || std::find(rows.begin(), rows.end(), name) != rows.end()) continue;
            rows.push_back(name);
        }
        out.push_back(s);
    }
    return out;
}

class GameScreens : public DemoTest, public ::testing::WithParamInterface<Screen> {
  protected:
    rt::AccessMode mode() const { return GetParam().mode; }
    void SetUp() override {
        if (mode() != rt::AccessMode::Off) {
            const rt::CurrentRuntimeScope scope(h.runtime());
            tadpole::guideAccess(h.runtime());
            rt::PlayerSettings s;
            s.access = mode();
            s.scanMs = 200;  // quick on the virtual clock; the steps are the same
            s.dwellMs = 400;
            h.runtime().access->configure(s);
        }
        DemoTest::SetUp();
    }
    // With an access mode, a click is a select and nothing else touches the pointer.
    void click(const std::string& path) override {
        if (mode() == rt::AccessMode::Off) return DemoTest::click(path);
        rt::AccessDriver driver(h);
        ASSERT_TRUE(driver.select(path)) << driver.lastError();
    }
    bool tryClick(const std::string& path) override {
        if (mode() == rt::AccessMode::Off) return DemoTest::tryClick(path);
        return rt::AccessDriver(h).isTarget(path);
    }
    const json& params() { return screen()->movie()->data().params; }
    std::vector<int> ints(const std::string& field) {
        return params().at(field).get<std::vector<int>>();
    }
    bool has(const std::string& path) { return h.find(path) != nullptr; }
    // How many elements `prefix` + first … the screen holds (the home screen
    // behind it has numbered buttons of its own).
    int count(const std::string& prefix, int first = 0) {
        int n = 0;
        while (screen()->childByName(at(prefix, first + n))) ++n;
        return n;
    }
    int frameOf(const std::string& path) {
        auto clip = std::dynamic_pointer_cast<rt::Clip>(h.find(path));
        return clip ? clip->currentFrame() : 0;
    }
    // A drag by access: the piece selected, then the place it goes.
    void drag(const std::string& piece, const std::string& to) {
        if (mode() == rt::AccessMode::Off) {
            ASSERT_TRUE(h.drag(piece, to)) << h.lastError();
            return;
        }
        click(piece);
        click(to);
    }

    // The row the screen plays: its lesson's, or the one its params borrow.
    const tadpole::GameVariant* row() {
        int set = GetParam().lesson, kind = GetParam().kind;
        if (params().contains("borrow")) {
            set = params()["borrow"]["set"].get<int>();
            kind = params()["borrow"]["kind"].get<std::string>().back() - '0';
        }
        return tadpole::VariantTable::find(set, kind);
    }
    // The prefixes of the elements a mechanic of the row takes, in its order
    // (a painter's regions, then its palette).
    std::vector<std::string> prefixes(std::size_t mechanic) {
        std::vector<std::string> out;
        for (const auto& need : row()->mechanics.at(mechanic).elements.list()) {
            const auto p = prefixOf(need.name);
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        }
        return out;
    }
    // The names of a mechanic's elements that carry `prefix`, in its order.
    std::vector<std::string> elements(std::size_t mechanic, const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& need : row()->mechanics.at(mechanic).elements.list())
            if (prefixOf(need.name) == prefix) out.push_back(need.name);
        return out;
    }

    // --- One helper per mechanic: `wrong` plays it so that it fails --------

    // Every pair of the linking key, behind the picker when there is one;
    // `wrong` swaps the partners of the first two pairs.
    void link(const std::string& picker, bool wrong) {
        const auto pairs = keyPairs(ints("answer"), wrong);
        ASSERT_GE(pairs.size(), 2u);
        if (!picker.empty()) click(picker);
        for (auto [a, b] : pairs) {
            click(at("btn", a));
            click(at("btn", b));
        }
    }
    // Every line of the partner lists; `wrong` adds one from the first element
    // to an element its list does not name.
    void linkMulti(bool wrong) {
        const auto lists = params().at("answer").get<std::vector<std::vector<int>>>();
        click("color0");
        for (int i = 0; i < static_cast<int>(lists.size()); ++i)
            for (int j : lists[static_cast<std::size_t>(i)])
                if (j > i) {
                    click(at("btn", i));
                    click(at("btn", j));
                }
        if (!wrong) return;
        const auto& first = lists[0];
        for (int j = 1; j < static_cast<int>(lists.size()); ++j)
            if (std::find(first.begin(), first.end(), j) == first.end()) {
                click("btn0");
                click(at("btn", j));
                return;
            }
        ADD_FAILURE() << "the first element is linked to every other";
    }
    // Taps, once `picker` is clicked, every picture whose key frame is not the
    // one it starts on; `wrong` also taps the first that must stay (or leaves
    // out the first tap when every picture must change).
    void toggles(const std::string& prefix, const std::string& picker, const std::string& field,
                 bool wrong) {
        const auto k = ints(field);
        const int start = std::max(frameOf(at(prefix, 0)), 1);
        std::vector<std::size_t> taps;
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] != start) taps.push_back(i);
        if (wrong) {
            const auto stay = std::find(k.begin(), k.end(), start);
            if (stay != k.end())
                taps.push_back(static_cast<std::size_t>(stay - k.begin()));
            else
                taps.erase(taps.begin());
        }
        click(picker);
        for (auto i : taps) click(at(prefix, i));
    }
    // Two toggle groups on rival pickers and a counting drag. `wrong` clicks the
    // second picker before the first group is marked, which disarms that group,
    // so its taps do nothing.
    void rivals(bool wrong) {
        const auto first = ints("ans");
        ASSERT_NE(std::find(first.begin(), first.end(), 2), first.end());
        click("color0");
        if (wrong) click("Color0");
        for (std::size_t i = 0; i < first.size(); ++i)
            if (first[i] == 2) click(at("btn", i));
        toggles("Btn", "Color0", "Ans", false);
        counts("BTn", "ANs", false);
    }
    // Two counting toggle groups over one row, behind one picker: as many of
    // each group's pictures marked as its count asks; `wrong` one more (or one
    // fewer) in the first group.
    void countedToggles(bool wrong) {
        click("color0");
        const char* fields[] = {"ans", "Ans"};
        for (std::size_t m = 0; m < 2; ++m) {
            const auto names = elements(m, "btn");
            int need = params().at(fields[m]).get<int>();
            if (wrong && m == 0) need += need < static_cast<int>(names.size()) ? 1 : -1;
            for (int i = 0; i < need; ++i) click(names[static_cast<std::size_t>(i)]);
        }
    }
    // Paints each region the frame its key asks (palette colour k is frame
    // k + 2, frame 1 stays unpainted); `wrong` paints the first region otherwise.
    void frames(const std::string& regions, const std::string& palette, bool wrong) {
        const auto k = ints("answer");
        const int colours = count(palette);
        for (std::size_t i = 0; i < k.size(); ++i) {
            int colour = k[i] - 2;
            if (wrong && i == 0) colour = colour < 0 ? 0 : (colour + 1) % colours;
            if (colour < 0) continue;
            click(at(palette, colour));
            click(at(regions, i));
        }
    }
    // Colour fill by key: colour k for an entry k, the first colour for "any"
    // (-1), nothing for "leave" (-2); `wrong` fills the first region otherwise.
    void tints(bool wrong) {
        const auto k = ints("answer");
        const int colours = count("btnC");
        for (std::size_t i = 0; i < k.size(); ++i) {
            int colour = k[i] == -1 ? 0 : k[i];
            if (wrong && i == 0) colour = k[i] == -2 ? 0 : k[i] == -1 ? -2 : (k[i] + 1) % colours;
            if (colour < 0) continue;
            click(at("btnC", colour));
            click(at("btnA", i));
        }
    }
    // Paints as many cells of each column as the key asks, each column in
    // another colour (any colour counts); `wrong` paints one cell too many or
    // too few in the first column.
    void columns(bool wrong) {
        auto k = ints("answer");
        const int cols = static_cast<int>(k.size());
        const int rows = count("btn") / cols;
        const int colours = count("btnC");
        ASSERT_GT(rows, 0);
        if (wrong) k[0] += k[0] < rows ? 1 : -1;
        for (int j = 0; j < cols; ++j) {
            click(at("btnC", j % colours));
            for (int i = 0; i < k[static_cast<std::size_t>(j)]; ++i) click(at("btn", j * rows + i));
        }
    }
    // The mover led over every stone; `wrong` stops one stone short.
    void stones(bool wrong) {
        const int n = count("btn", 1);
        ASSERT_GT(n, 1);
        for (int i = 1; i <= (wrong ? n - 1 : n); ++i) click(at("btn", i));
    }
    // Both dot sequences joined behind one picker; `wrong` leaves the second
    // unfinished.
    void dots(bool wrong) {
        click("color0");
        for (int i = 0; i < count("btn"); ++i) click(at("btn", i));
        const int second = count("Btn");
        for (int i = 0; i < (wrong ? second - 2 : second); ++i) click(at("Btn", i));
    }
    // As many `prefix` pieces into each area as its count asks; `wrong` drops
    // the first piece in the next area instead.
    void counts(const std::string& prefix, const std::string& field, bool wrong) {
        const auto k = ints(field);
        std::size_t piece = 0;
        for (std::size_t a = 0; a < k.size(); ++a)
            for (int n = 0; n < k[a]; ++n, ++piece)
                drag(at(prefix, piece), at("area", wrong && piece == 0 ? (a + 1) % k.size() : a));
    }
    // Each picture to the area its key names; `wrong` takes the first one
    // placed to the next area (or leaves it out where there is one area).
    void classify(bool wrong) {
        const auto k = ints("answer");
        const auto areas = static_cast<std::size_t>(count("area"));
        bool first = true;
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (k[i] < 0) continue;
            auto to = static_cast<std::size_t>(k[i]);
            if (wrong && first) {
                first = false;
                if (areas == 1) continue;
                to = (to + 1) % areas;
            }
            drag(at("btn", i), at("area", to));
        }
    }
    // Pieces as the movie's first arrangement places them; `wrong` exchanges
    // the slots of the first two.
    void arrangement(bool wrong) {
        const auto slots = params().at("answer").at(0);
        std::vector<std::pair<int, std::size_t>> moves;  // piece, slot
        std::vector<bool> used(64, false);
        for (std::size_t s = 0; s < slots.size(); ++s)
            for (int piece : slots[s])
                if (!used[static_cast<std::size_t>(piece)]) {
                    used[static_cast<std::size_t>(piece)] = true;
                    moves.push_back({piece, s});
                    break;
                }
        ASSERT_GE(moves.size(), 2u);
        if (wrong) std::swap(moves[0].second, moves[1].second);
        for (auto [piece, slot] : moves) drag(at("btn", piece), at("area", slot));
    }
    // The keyed piece on each slot (negative: none); `wrong` exchanges the
    // first two.
    void slots(bool wrong) {
        auto k = ints("answer");
        if (wrong) std::swap(k[0], k[1]);
        for (std::size_t j = 0; j < k.size(); ++j)
            if (k[j] >= 0) drag(at("btn", k[j]), at("area", j));
    }
    // A piece of the asked type on each slot; `wrong` gives the first slot a
    // piece of another type.
    void typedSlots(bool wrong) {
        const auto types = ints("types");
        const auto k = ints("answer");
        std::vector<bool> used(types.size(), false);
        for (std::size_t j = 0; j < k.size(); ++j)
            for (std::size_t p = 0; p < types.size(); ++p) {
                const bool fits = (types[p] == k[j]) != (wrong && j == 0);
                if (used[p] || !fits) continue;
                used[p] = true;
                drag(at("btn", p), at("area", j));
                break;
            }
    }
    // One unused listed piece on each slot, and every piece no list names on
    // the last slot too, which must not matter; `wrong` leaves the first slot
    // empty.
    void listedSlots(bool wrong) {
        const auto lists = params().at("lists").get<std::vector<std::vector<int>>>();
        const auto pieces = static_cast<std::size_t>(count("btn"));
        std::vector<bool> named(pieces, false), used(pieces, false);
        for (const auto& l : lists)
            for (int p : l) named[static_cast<std::size_t>(p)] = true;
        for (std::size_t j = wrong ? 1 : 0; j < lists.size(); ++j)
            for (int p : lists[j])
                if (!used[static_cast<std::size_t>(p)]) {
                    used[static_cast<std::size_t>(p)] = true;
                    drag(at("btn", p), at("area", j));
                    break;
                }
        for (std::size_t p = 0; p < pieces; ++p)
            if (!named[p]) drag(at("btn", p), at("area", lists.size() - 1));
    }
    // Slots judged by lists beside a counting drag on shared areas; `wrong`
    // also drops a piece no list names on the first slot.
    void slotsAndCounts(bool wrong) {
        const auto lists = params().at("lists").get<std::vector<std::vector<int>>>();
        std::vector<bool> named(static_cast<std::size_t>(count("btn")), false);
        for (std::size_t a = 0; a < lists.size(); ++a) {
            for (int p : lists[a]) named[static_cast<std::size_t>(p)] = true;
            if (!lists[a].empty()) drag(at("btn", lists[a][0]), at("area", a));
        }
        counts("Btn", "counts", false);
        if (!wrong) return;
        const auto spare = std::find(named.begin(), named.end(), false);
        ASSERT_NE(spare, named.end());
        drag(at("btn", static_cast<std::size_t>(spare - named.begin())), "area0");
    }

    // How the screen's row is played, by its mechanics' names.
    using Play = std::function<void(bool wrong)>;
    std::map<std::string, Play> plays() {
        const auto painter = [this](bool wrong) {
            const auto p = prefixes(0);
            frames(p.at(0), p.at(1), wrong);
        };
        return {
            {"Link_Single", [this](bool w) { link("", w); }},
            {"Link_Single4", [this](bool w) { link("color0", w); }},
            {"Link_MultiV3", [this](bool w) { linkMulti(w); }},
            {"Click_SwitchV2",
             [this](bool w) { toggles(prefixes(0).at(0), "color0", "answer", w); }},
            {"Click_SwitchV2 + Click_SwitchV2 + Drag_Free_NoCopy_CountAreaV2",
             [this](bool w) { rivals(w); }},
            {"Click_Switch_CountV2 + Click_Switch_CountV2", [this](bool w) { countedToggles(w); }},
            {"Click_GuoHe", [this](bool w) { stones(w); }},
            {"Click_ShowPicV2 + Click_ShowPicV2", [this](bool w) { dots(w); }},
            {"Print_Jump", painter},
            {"Print_JumpV3", painter},
            {"Print_Color2", [this](bool w) { tints(w); }},
            {"Print_Color", [this](bool w) { columns(w); }},
            {"Drag_Free_NoCopy_CountArea", [this](bool w) { counts("btn", "answer", w); }},
            {"Drag_ClassifyV3", [this](bool w) { classify(w); }},
            {"Drag_FillV3", [this](bool w) { arrangement(w); }},
            {"Drag_FillV3 + Drag_Free_NoCopy_CountArea", [this](bool w) { slotsAndCounts(w); }},
            {"Drag_Fill", [this](bool w) { slots(w); }},
            {"Drag_Fill2", [this](bool w) { listedSlots(w); }},
            {"Drag_FillInClassifyOrder", [this](bool w) { typedSlots(w); }},
        };
    }

    // Where each task element stands, which frame and tint it shows and
    // whether it is seen, with the strokes drawn over the screen: what a
    // restart must put back. Pickers, palettes and the standard buttons keep
    // their look.
    struct Look {
        double x, y;
        int frame;
        bool visible;
        std::uint32_t tint;
        bool operator==(const Look&) const = default;
    };
    struct State {
        std::map<std::string, Look> elements;
        int strokes = 0;
        bool operator==(const State&) const = default;
    };
    static int strokes(const rt::DisplayObjectPtr& o) {
        auto shape = std::dynamic_pointer_cast<rt::Shape>(o);
        return shape ? static_cast<int>(shape->strokes().size()) : 0;
    }
    State state() {
        State now;
        for (const auto& c : screen()->children()) {
            const std::string& n = c->name();
            if (n.empty()) {  // a layer the screen draws into
                now.strokes += strokes(c);
                if (auto layer = std::dynamic_pointer_cast<rt::Container>(c))
                    for (const auto& d : layer->children()) now.strokes += strokes(d);
                continue;
            }
            const bool chooser =
                n.rfind("color", 0) == 0 || n.rfind("Color", 0) == 0 || prefixOf(n) == "btnC";
            const bool button = n.rfind("btn", 0) == 0 && prefixOf(n) == n;
            if (chooser || button) continue;
            auto clip = std::dynamic_pointer_cast<rt::Clip>(c);
            now.elements[n] = {c->x(), c->y(), clip ? clip->currentFrame() : 0, c->visible(),
                               c->tint().value_or(0)};
        }
        return now;
    }
    friend void PrintTo(const State& s, std::ostream* os) {
        *os << s.strokes << " strokes;";
        for (const auto& [n, l] : s.elements)
            *os << " " << n << "(" << l.x << "," << l.y << " f" << l.frame
                << (l.visible ? "" : " hidden") << " t" << l.tint << ")";
    }

    // Goes from the home screen to the lesson's games and along the chain to
    // this screen, checking each step's buttons.
    void reach() {
        const Screen& s = GetParam();
        if (s.lesson > 10) click("btnPage1");  // ten lessons a page
        click(at("btn", (s.lesson - 1) % 10));
        ASSERT_TRUE(menuShown());
        click("a3");
        ASSERT_TRUE(arrived(1));
        for (int kind = 1; kind <= s.kind; ++kind) {
            EXPECT_EQ(has("btnPrev"), kind > 1) << "game" << kind;
            EXPECT_EQ(has("btnNext"), kind < s.last) << "game" << kind;
            if (kind == s.kind) break;
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }

    // Screens without a task: check shows nothing.
    void checkShowsNothing() {
        // By selecting, a button nothing listens to is no target at all.
        if (mode() != rt::AccessMode::Off && !tryClick("btnCheck")) {
            EXPECT_FALSE(h.find("btnCheck")->hasEventListener(rt::events::Click));
            return;
        }
        click("btnCheck");
        h.waitFrames(4);
        EXPECT_FALSE(feedback());
    }
    // The demonstration: its button shows the reveal, restart hides it again.
    void demonstration() {
        auto reveal = h.find("mc0");
        ASSERT_TRUE(reveal);
        EXPECT_FALSE(reveal->visible());
        click("btn0");
        EXPECT_TRUE(reveal->visible());
        checkShowsNothing();
        click("btnRestart");
        EXPECT_FALSE(reveal->visible());
    }
    // The drawing board: the check button has no handler at all, while
    // restart clears what was drawn.
    void drawingBoard() {
        const auto board = h.find("mcBoard")->stageBounds();
        if (mode() == rt::AccessMode::Off) {
            ASSERT_TRUE(h.drag("mcBoard", rt::Point{board.x + 36, board.y + 36})) << h.lastError();
        } else {  // a straight stroke between two points chosen on the board
            rt::AccessDriver driver(h);
            for (rt::Point p :
                 {rt::Point{board.x + board.width * 0.3, board.y + board.height * 0.4},
                  rt::Point{board.x + board.width * 0.7, board.y + board.height * 0.6}})
                ASSERT_TRUE(driver.selectPoint(p)) << driver.lastError();
        }
        EXPECT_EQ(state().strokes, 1);
        EXPECT_FALSE(h.find("btnCheck")->hasEventListener(rt::events::Click));
        checkShowsNothing();
        click("btnRestart");
        EXPECT_EQ(state().strokes, 0);
    }
};

TEST_P(GameScreens, WrongFailsRightCheersRestartPutsBack) {
    const Screen& s = GetParam();
    reach();
    if (HasFatalFailure()) return;
    const auto* variant = row();
    const std::string mechanics = variant ? variant->mechanicNames() : "";
    SCOPED_TRACE(mechanics.empty() ? "no task" : mechanics);
    if (dynamic_cast<tadpole::RevealDemoScreen*>(screen().get())) {
        demonstration();
    } else if (mechanics.empty()) {
        checkShowsNothing();
    } else if (mechanics == "DrawingBoard") {
        drawingBoard();
    } else {
        ASSERT_TRUE(game()->playable());
        const auto all = plays();
        const auto play = all.find(mechanics);
        ASSERT_NE(play, all.end()) << "no way to play " << mechanics;
        const auto start = state();
        play->second(true);
        EXPECT_FALSE(checkAndWatch()) << "played wrong";
        click("btnRestart");
        EXPECT_EQ(state(), start) << "restart after the wrong play left something changed";
        play->second(false);
        EXPECT_TRUE(checkAndWatch()) << "played right";
        click("btnRestart");
        EXPECT_EQ(state(), start) << "restart after the right play left something changed";
        EXPECT_FALSE(checkAndWatch()) << "the start is judged right";
    }
    if (s.kind > 1) {  // and back one step along the chain
        click("btnPrev");
        EXPECT_TRUE(arrived(s.kind - 1));
    }
    // No content problem ("FILE: what") is reported for the lesson.
    const std::string folder = "Volume2/lession" + std::to_string(s.lesson) + "/";
    for (const auto& line : h.runtime().trace.lines())
        EXPECT_FALSE(line.rfind(folder, 0) == 0 && line.find(": ") != std::string::npos) << line;
}

// Each game as it opens and as played right, for looking at: run
//   TADPOLE_SCREENS_DIR=<dir> build/debug/e2e_tests --gtest_filter='*GameScreenShots*'
// Without the variable there are no such tests.
class GameScreenShots : public GameScreens {};

TEST_P(GameScreenShots, AsOpenedAndAsPlayedRight) {
    const std::string dir = std::getenv("TADPOLE_SCREENS_DIR");
    std::filesystem::create_directories(dir);
    reach();
    h.waitMs(200);
    const std::string file = dir + "/game-set" + std::to_string(GetParam().lesson) + "-game" +
                             std::to_string(GetParam().kind);
    EXPECT_TRUE(h.shot(file + ".png")) << h.lastError();
    const auto* variant = row();
    const auto all = plays();
    const auto play = variant ? all.find(variant->mechanicNames()) : all.end();
    if (play == all.end()) return;
    play->second(false);
    EXPECT_TRUE(h.shot(file + "-played.png")) << h.lastError();
}

std::string screenName(const ::testing::TestParamInfo<Screen>& p) {
    return "Lesson" + std::to_string(p.param.lesson) + "Game" + std::to_string(p.param.kind);
}

INSTANTIATE_TEST_SUITE_P(Demo, GameScreens, ::testing::ValuesIn(screensOfTheVolume()), screenName);
INSTANTIATE_TEST_SUITE_P(TwoSwitches, GameScreens,
                         ::testing::ValuesIn(withMode(screensOfTheVolume(),
                                                      rt::AccessMode::TwoSwitches, false)),
                         screenName);
INSTANTIATE_TEST_SUITE_P(Keys, GameScreens,
                         ::testing::ValuesIn(withMode(screensOfTheVolume(), rt::AccessMode::Keys,
                                                      false)),
                         screenName);
INSTANTIATE_TEST_SUITE_P(OneSwitch, GameScreens,
                         ::testing::ValuesIn(withMode(screensOfTheVolume(),
                                                      rt::AccessMode::OneSwitch, true)),
                         screenName);
INSTANTIATE_TEST_SUITE_P(Dwell, GameScreens,
                         ::testing::ValuesIn(withMode(screensOfTheVolume(), rt::AccessMode::Dwell,
                                                      true)),
                         screenName);
INSTANTIATE_TEST_SUITE_P(Demo, GameScreenShots,
                         ::testing::ValuesIn(std::getenv("TADPOLE_SCREENS_DIR")
                                                 ? screensOfTheVolume()
                                                 : std::vector<Screen>{}),
                         screenName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GameScreenShots);

// The chains the volume holds are the ones the player leads along.
TEST(GameScreensOfTheVolume, ChainsEndWhereThePlayerEndsThem) {
    const auto all = screensOfTheVolume();
    ASSERT_FALSE(all.empty()) << "no lesson folders under " << TADPOLE_DEMO_ROOT;
    for (const Screen& s : all)
        EXPECT_EQ(s.last, tadpole::LessonIndex::lastGame(s.lesson)) << "lesson " << s.lesson;
}

}  // namespace
