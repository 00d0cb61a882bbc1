// What a screen looks up is what the checker asks for: in a copy of the demo
// volume that lacks elements the screens find inside clips or besides their
// mechanics, the checker names each one, and the player, opening the screen,
// names the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/Pointer.h"
#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "volume/ContentChecker.h"
#include "volume/VolumeNavigator.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The placement of that name on a timeline.
json& placementNamed(json& timeline, const std::string& name) {
    for (auto& p : timeline["placements"])
        if (p.value("name", "") == name) return p;
    throw std::runtime_error("no placement " + name);
}

// Renames the placements on the root timeline (symbol "") or inside a symbol.
std::function<void(json&)> renamed(const std::string& symbol, std::vector<std::string> names) {
    return [symbol, names](json& movie) {
        json& timeline = symbol.empty() ? movie["timeline"] : movie["symbols"][symbol]["timeline"];
        for (const auto& n : names) placementNamed(timeline, n)["name"] = n + "x";
    };
}

// One screen of the copy with what it is made to lack.
struct Lacking {
    const char* movie;  // its path inside the root, without ".movie"
    std::vector<std::function<void(json&)>> plant;
    std::vector<std::string> names;  // as the checker and the player name them; "sound:sond"
};

// Whether `line` names `name` as a missing element (or one of several) or
// sound ("sound:sond").
bool namesMissing(const std::string& line, std::string name) {
    const bool sound = name.rfind("sound:", 0) == 0;
    if (sound) name = name.substr(6);
    if (line.find(sound ? "missing sound" : "missing element") == std::string::npos) return false;
    for (auto at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
        const char before = at == 0 ? ' ' : line[at - 1];
        const char after = at + name.size() < line.size() ? line[at + name.size()] : ';';
        if ((before == ' ' || before == ',') && (after == ',' || after == ';')) return true;
    }
    return false;
}

std::vector<std::string> linesAbout(const std::vector<std::string>& lines, const std::string& file,
                                    const std::string& name) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find(file) != std::string::npos && namesMissing(l + ";", name)) out.push_back(l);
    return out;
}

TEST(DeclaredLookups, TheCheckerNamesWhatThePlayerFindsMissing) {
    // Visited in this order, each screen once (a screen loaded again says its
    // problems again): lesson 1's exploration on the way to its sticker scene.
    const std::vector<Lacking> screens = {
        // The home screen's page label, the menu's goal button and host area.
        {"index", {renamed("PageButton1", {"txt"})}, {"btnPage1/txt"}},
        {"Volume2/lession3/caidan",
         {renamed("", {"mubiao"}), renamed("Container", {"host"})},
         {"mubiao", "container/host"}},
        // The hot spots' embedded sound.
        {"Volume2/lession1/tanmi1", {[](json& m) { m["sounds"].erase("sond"); }}, {"sound:sond"}},
        // The sticker scene: its scene layer, the panel's frame and cover, the
        // panel's background.
        {"Volume2/lession1/tanmi2",
         {renamed("", {"host", "mcCover", "menu"}), renamed("Panel", {"bg"})},
         {"host", "mcCover", "menu", "panelHost/bg"}},
        // The picker's pressed look.
        {"Volume2/lession2/game1", {renamed("WandTool", {"bg"})}, {"color0/bg"}},
        // The drawing board's thickness buttons and palette, inside their holders.
        {"Volume2/lession14/game3",
         {renamed("Thicknesses", {"btnL2"}), renamed("ColourBoard", {"btnC3"})},
         {"region/btnL2", "mcColorBoard/btnC3"}},
        // A number card's label.
        {"Volume2/lession7/baobao", {renamed("Btn0Card", {"txt"})}, {"btn0/txt"}},
        // A game screen whose logic is all its own.
        {"Volume2/lession5/game1", {renamed("", {"mc0"})}, {"mc0"}},
    };
    testsupport::TempContent volume;
    fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
    for (const auto& s : screens) {
        const fs::path file = volume.root() / (std::string(s.movie) + ".movie");
        json movie = json::parse(std::ifstream(file));
        for (const auto& plant : s.plant) plant(movie);
        std::ofstream(file) << movie.dump(1);
    }

    std::vector<std::string> checked;
    for (const auto& f : tadpole::ContentChecker(volume.root()).run()) checked.push_back(f.text());

    rt::Harness h(rt::PlayerOptions{volume.root(), "index.movie", 7, tadpole::registerClasses});
    ASSERT_TRUE(h.started());
    h.waitMs(1100);
    tadpole::VolumeNavigator nav(h, "index.movie");
    for (const auto& s : screens) {
        const std::string file = std::string(s.movie) + ".movie";
        SCOPED_TRACE(file);
        for (int step = 0; step < 20 && nav.shown() != file; ++step) {
            const auto next = nav.nextStep(file);
            const auto at = next ? h.hitPoint(*next) : std::nullopt;
            ASSERT_TRUE(at) << "no way on to the screen from " << nav.shown();
            testsupport::tapAt(*h.runtime().stage, *at);
            h.waitMs(400);
        }
        ASSERT_EQ(nav.shown(), file);
        for (const auto& name : s.names) {
            SCOPED_TRACE(name);
            EXPECT_EQ(linesAbout(checked, file, name).size(), 1u)
                << ::testing::PrintToString(checked);
            EXPECT_EQ(linesAbout(h.runtime().trace.lines(), file, name).size(), 1u)
                << ::testing::PrintToString(h.runtime().trace.lines());
        }
    }
    tadpole::Common::destroyInstance();
}

}  // namespace
