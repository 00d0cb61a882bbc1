// Hostile files met by the player and by the checker (--check) alike: each is
// refused with one line saying the same thing, the checker reads nothing the
// player would not (no link out of the root, nothing beyond the size bound),
// and every line stays one printable line whatever the file is called.
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "volume/ContentChecker.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGame1 = "Volume2/lession1/game1.movie";
const std::string kSvgOpen =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
    "width='60' height='60'>";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Lesson 1's first game shows the art file `name` (beside it, in art/).
void placeArt(const fs::path& root, const std::string& name, const std::string& bytes) {
    json movie = json::parse(readAll(root / kGame1));
    movie["art"]["hostile"] = {{"file", "art/" + name}};
    movie["timeline"]["placements"].push_back(
        {{"depth", 900}, {"art", "hostile"}, {"x", 10}, {"y", 10}});
    writeAll(root / kGame1, movie.dump());
    writeAll(root / "Volume2/lession1/art" / name, bytes);
}

std::string utf16le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

std::string entityBomb() {
    std::string doc = "<?xml version='1.0' encoding='UTF-16'?><!DOCTYPE svg [<!ENTITY a0 'lol'>";
    for (int i = 1; i < 12; ++i) {
        doc += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j) doc += "&a" + std::to_string(i - 1) + ";";
        doc += "'>";
    }
    return doc + "]>" + kSvgOpen + "<text>&a11;</text></svg>";
}

// A 1x1 PNG whose header claims 100000 x 100000 pixels, as base64.
const char* const kGigapixelPng =
    "iVBORw0KGgoAAAANSUhEUgABhqAAAYagCAYAAACoUgvIAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=";

struct Hostile {
    const char* name;
    std::function<void(const fs::path& root, const fs::path& outside)> plant;
    const char* file;    // the checker's line begins with this
    const char* says;    // and holds this, as the player's line does
    bool playerMeetsIt;  // on its way to lesson 1's first game
};

// Plays to lesson 1's first game; the player's lines that are no notes.
std::vector<std::string> playerLines(const fs::path& root, bool& started) {
    rt::Harness h(rt::PlayerOptions{root, "index.movie", 7, tadpole::registerClasses});
    started = h.started();
    if (started) {
        h.waitMs(1100);
        if (h.click("btn0")) {
            h.waitMs(200);
            if (h.click("a3")) h.waitMs(300);
        }
        for (int i = 0; i < 50; ++i) {
            h.runtime().clock.runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        h.waitFrames(5);
    }
    std::vector<std::string> lines;
    const rt::Trace& trace = h.runtime().trace;
    for (std::size_t i = 0; i < trace.lines().size(); ++i)
        if (trace.kind(i) != rt::TraceKind::Note) lines.push_back(trace.lines()[i]);
    if (!started) lines.push_back(h.lastError());
    tadpole::Common::destroyInstance();
    return lines;
}

// One line of UTF-8 without control characters.
bool printable(const std::string& line) {
    return g_utf8_validate(line.data(), static_cast<gssize>(line.size()), nullptr) &&
           std::none_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::size_t holding(const std::vector<std::string>& lines, const std::string& what) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(what) != std::string::npos;
    }));
}

TEST(HostileVolume, ThePlayerAndTheCheckerRefuseEachFileWithTheSameLine) {
    const Hostile cases[] = {
        // Art whose decoding would take the memory.
        {"UTF-16 SVG declaring entities",
         [](const fs::path& r, const fs::path&) { placeArt(r, "pic.svg", utf16le(entityBomb())); },
         "Volume2/lession1/art/pic.svg", "cannot decode art: the SVG declares XML entities", true},
        {"SVG embedding a gigapixel PNG",
         [](const fs::path& r, const fs::path&) {
             placeArt(r, "pic.svg",
                      kSvgOpen +
                          "<image width='60' height='60' xlink:href='data:image/png;base64," +
                          kGigapixelPng + "'/></svg>");
         },
         "Volume2/lession1/art/pic.svg", "embeds pictures of more than 4096x4096 pixels", true},
        {"SVG of too many elements",
         [](const fs::path& r, const fs::path&) {
             std::string many = kSvgOpen;
             for (int i = 0; i < 10001; ++i) many += "<g/>";
             placeArt(r, "pic.svg", many + "</svg>");
         },
         "Volume2/lession1/art/pic.svg", "the SVG has more than 10000 elements", true},
        // Links out of the root: the checker once followed them.
        {"game linked to a file outside",
         [](const fs::path& r, const fs::path&) {
             fs::remove(r / kGame1);
             fs::create_symlink("/etc/passwd", r / kGame1);
         },
         "Volume2/lession1/game1.movie",
         "path leaves the content root: Volume2/lession1/game1.movie", true},
        {"game linked to a movie outside",
         [](const fs::path& r, const fs::path& out) {
             fs::copy_file(r / kGame1, out / "game1.movie");
             fs::remove(r / kGame1);
             fs::create_symlink(out / "game1.movie", r / kGame1);
         },
         "Volume2/lession1/game1.movie",
         "path leaves the content root: Volume2/lession1/game1.movie", true},
        {"lesson folder linked outside",
         [](const fs::path& r, const fs::path& out) {
             fs::copy(r / "Volume2/lession1", out / "lession1", fs::copy_options::recursive);
             fs::remove_all(r / "Volume2/lession1");
             fs::create_directory_symlink(out / "lession1", r / "Volume2/lession1");
         },
         "Volume2/lession1", "path leaves the content root: Volume2/lession1", true},
        {"launcher linked outside",
         [](const fs::path& r, const fs::path& out) {
             fs::copy_file(r / "index.movie", out / "index.movie");
             fs::remove(r / "index.movie");
             fs::create_symlink(out / "index.movie", r / "index.movie");
         },
         "index.movie", "path leaves the content root: index.movie", true},
        // Size: refused before it is read, by both.
        {"game of 1 GB",
         [](const fs::path& r, const fs::path&) {
             fs::resize_file(r / kGame1, std::uintmax_t{1} << 30);
         },
         "Volume2/lession1/game1.movie",
         "cannot read movie: the file is too large (1024 MB, at most 64 MB)", true},
        // A lesson.json as deep as its size allows.
        {"lesson.json nested 32000 levels",
         [](const fs::path& r, const fs::path&) {
             writeAll(r / "Volume2/lession1/lesson.json",
                      "{\"format\": 1, \"set\": " + std::string(32000, '[') +
                          std::string(32000, ']') + "}");
         },
         "Volume2/lession1/lesson.json:1:85", "is nested deeper than 64 levels", true},
        // Odd names: one line each, quoted as the trace quotes them.
        {"art named with a newline",
         [](const fs::path& r, const fs::path&) { placeArt(r, "x\ny.svg", "<svg"); },
         "Volume2/lession1/art/x?y.svg", "cannot decode art: XML parse error", true},
        {"movie named with a newline",
         [](const fs::path& r, const fs::path&) {
             writeAll(r / "Volume2/lession1/x\ny.movie", "{");
         },
         "Volume2/lession1/x?y.movie:1:2", "syntax error", false},
        {"movie named in Latin-1",
         [](const fs::path& r, const fs::path&) {
             writeAll(r / "Volume2/lession1/caf\xE9.movie", "{");
         },
         "Volume2/lession1/caf?.movie:1:2", "syntax error", false},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempContent volume, outside;
        fs::copy(TADPOLE_DEMO_ROOT, volume.root(), fs::copy_options::recursive);
        c.plant(volume.root(), outside.root());

        if (c.playerMeetsIt) {
            bool started = false;
            const auto lines = playerLines(volume.root(), started);
            EXPECT_EQ(started, std::string(c.file) != "index.movie");
            EXPECT_EQ(holding(lines, c.says), 1u) << ::testing::PrintToString(lines);
        }

        std::vector<std::string> checked;
        for (const auto& f : tadpole::ContentChecker(volume.root()).run())
            checked.push_back(f.text());
        EXPECT_EQ(holding(checked, c.says), 1u) << ::testing::PrintToString(checked);
        for (const auto& line : checked) {
            EXPECT_TRUE(printable(line)) << line;
            EXPECT_EQ(line.find(outside.root().string()), std::string::npos) << line;
            EXPECT_EQ(line.find("passwd"), std::string::npos) << line;
            if (line.find(c.says) != std::string::npos) {
                EXPECT_EQ(line.rfind(c.file, 0), 0u) << line;
            }
        }
    }
}

}  // namespace
