#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/art/ArtLibrary.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/BoundedCache.h"
#include "runtime/core/ContentMessage.h"
#include "runtime/core/Runtime.h"

namespace {

TEST(BoundedCache, KeepsTheMostRecentWithinItsBudgetAndFindsWhatIsStillUsed) {
    rt::BoundedCache<int> cache(100);
    auto a = std::make_shared<int>(1);
    cache.put("a", a, 60);
    cache.put("b", std::make_shared<int>(2), 30);
    ASSERT_TRUE(cache.find("a"));  // a is now the most recent
    cache.put("c", std::make_shared<int>(3), 30);
    EXPECT_LE(cache.bytes(), 100u);
    EXPECT_FALSE(cache.find("b")) << "the least recent, used by nobody, is gone";
    EXPECT_TRUE(cache.find("c"));

    cache.put("big", std::make_shared<int>(4), 500);
    EXPECT_TRUE(cache.find("big")) << "the newest stays even alone over the budget";
    EXPECT_EQ(cache.find("a").get(), a.get()) << "pushed out but alive: found, not made again";
    a.reset();
    cache.put("d", std::make_shared<int>(5), 500);
    EXPECT_FALSE(cache.find("a"));
}

std::string square(const char* fill) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>") +
           "<rect width='100' height='100' fill='" + fill + "'/></svg>";
}

TEST(ArtLibraryBounds, RastersOfAllArtsStayWithinTheBudgetAndComeBackWhenDrawnAgain) {
    rt::Runtime runtime;
    // Room for about two 100x100 rasters at scale 1 (40,000 bytes each).
    rt::ArtLibrary library(90'000);
    auto red =
        std::dynamic_pointer_cast<const rt::DrawableArt>(library.fromSvgText(square("red"), "red"));
    auto blue = std::dynamic_pointer_cast<const rt::DrawableArt>(
        library.fromSvgText(square("blue"), "blue"));
    auto green = std::dynamic_pointer_cast<const rt::DrawableArt>(
        library.fromSvgText(square("green"), "green"));
    ASSERT_TRUE(red && blue && green);
    for (const auto& art : {red, blue, green, red, blue, green}) {
        library.fitRastersTo(1, 1);  // each drawn in a frame of its own
        const auto raster = art->raster(1);
        ASSERT_TRUE(raster.image);
        EXPECT_LE(library.rasterBytes(), 90'000u);
    }
    // Red's raster was dropped meanwhile; drawn again it is the same red.
    library.fitRastersTo(1, 1);
    const auto again = red->raster(1);
    ASSERT_TRUE(again.image);
    cairo_surface_flush(again.image);
    const auto* px =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(again.image));
    EXPECT_EQ(px[0] & 0xFFFFFF, 0xFF0000u);
    // Each art once at two scales: still within the budget.
    for (const auto& art : {red, blue}) {
        library.fitRastersTo(1, 1);
        art->raster(0.5);
    }
    EXPECT_LE(library.rasterBytes(), 90'000u);
}

// Three rasters where the budget holds two, all drawn in every picture: least
// recently drawn out first would rasterise each of them again every time.
TEST(ArtLibraryBounds, APictureShowingMoreArtThanTheBudgetKeepsItsRasters) {
    rt::Runtime runtime;
    rt::ArtLibrary library(90'000);
    std::vector<std::shared_ptr<const rt::DrawableArt>> arts;
    for (const char* fill : {"red", "blue", "green"})
        arts.push_back(std::dynamic_pointer_cast<const rt::DrawableArt>(
            library.fromSvgText(square(fill), fill)));
    std::vector<cairo_surface_t*> first;  // held, so a new raster cannot take an old address
    library.beginPicture();
    for (const auto& art : arts) first.push_back(cairo_surface_reference(art->raster(1).image));
    for (int picture = 0; picture < 3; ++picture) {
        library.beginPicture();
        for (std::size_t i = 0; i < arts.size(); ++i)
            EXPECT_EQ(arts[i]->raster(1).image, first[i]) << "picture " << picture << ", art " << i;
    }
    // Pictures showing less give the memory back.
    library.beginPicture();
    arts[0]->raster(1);
    library.beginPicture();
    arts[0]->raster(1);
    EXPECT_LE(library.rasterBytes(), 90'000u);
    for (auto* image : first) cairo_surface_destroy(image);
}

TEST(ArtLibraryBounds, AnArtStillShownIsNeverDecodedTwice) {
    rt::Runtime runtime;
    rt::ArtLibrary library;
    auto first = library.fromSvgText(square("red"), "kept");
    // Far more art than the decoded budget holds pushes "kept" out of the cache...
    for (int i = 0; i < 2000; ++i)
        library.fromSvgText(square("blue"), "filler" + std::to_string(i));
    EXPECT_LE(library.decodedBytes(), rt::ArtLibrary::kDecodedBytes);
    // ...but a picture still holds it, so the library hands out the same art.
    EXPECT_EQ(library.fromSvgText(square("red"), "kept").get(), first.get());
}

}  // namespace

namespace {

// A day of play writes trace and sound log lines without end: both keep only
// the recent ones in memory, and the sink still hears every line.
TEST(Logs, KeepTheRecentLinesAndHandEveryLineToTheSink) {
    rt::Trace trace;
    std::size_t heard = 0;
    trace.setSink([&](const std::string&) { ++heard; });
    const std::size_t written = 5 * rt::kLogLinesKept + 3;
    for (std::size_t i = 0; i < written; ++i) trace.content("line " + std::to_string(i));
    EXPECT_EQ(heard, written);
    EXPECT_GE(trace.lines().size(), rt::kLogLinesKept);
    EXPECT_LT(trace.lines().size(), 2 * rt::kLogLinesKept);
    EXPECT_EQ(trace.lines().back(), "line " + std::to_string(written - 1));

    rt::Runtime rt;
    const rt::CurrentRuntimeScope scope(rt);
    for (std::size_t i = 0; i < written; ++i) rt.sound.stopAll();
    EXPECT_LT(rt.sound.log().size(), 2 * rt::kLogLinesKept);
}

// Tools tell broken content from a bug by the kind a line starts with; notes
// stay out of the output unless asked for, so a real problem is not buried.
TEST(Logs, TheSinkSeesTheKindOfEachLineAndNotesOnlyWhenVerbose) {
    rt::Trace trace;
    std::vector<std::string> heard;
    trace.setSink([&](const std::string& l) { heard.push_back(l); });
    trace.note("Volume2/lession1/game1.movie");
    trace.content("Volume2/lession1/game1.movie:3: /class: unknown class Game1");
    trace.fault("url is empty");
    using V = std::vector<std::string>;
    EXPECT_EQ(heard, (V{"content: Volume2/lession1/game1.movie:3: /class: unknown class Game1",
                        "fault: url is empty"}));
    EXPECT_EQ(trace.lines(),
              (V{"Volume2/lession1/game1.movie",
                 "Volume2/lession1/game1.movie:3: /class: unknown class Game1", "url is empty"}));
    EXPECT_EQ(trace.kind(0), rt::TraceKind::Note);
    EXPECT_EQ(trace.kind(2), rt::TraceKind::Fault);
    EXPECT_EQ(trace.shownLines(), heard);
    trace.setVerbose(true);
    trace.note("Volume2/lession1/Sounds/Game1_Intro.mp3");
    EXPECT_EQ(heard.back(), "Volume2/lession1/Sounds/Game1_Intro.mp3");
    EXPECT_EQ(trace.shownLines().front(), "Volume2/lession1/game1.movie");
}

// The checker's form, read back by the checker from the lines of the readers
// it shares with the player.
TEST(Logs, ContentLinesReadBackIntoTheirParts) {
    struct Case {
        std::string line, file;
        int lineNo, column;
        std::string pointer, what;
    } cases[] = {
        {"a/game1.movie:58: /params/answer: has 9 entries", "a/game1.movie", 58, 0,
         "/params/answer", "has 9 entries"},
        {"a/lesson.json:2:10: is not valid JSON", "a/lesson.json", 2, 10, "", "is not valid JSON"},
        {"a/game1.movie: missing element btn3", "a/game1.movie", 0, 0, "", "missing element btn3"},
        {"a/game1.movie: /art/x/file: path leaves the content root: ../x", "a/game1.movie", 0, 0,
         "/art/x/file", "path leaves the content root: ../x"},
        {"path leaves the content root: ../x.svg", "", 0, 0, "",
         "path leaves the content root: ../x.svg"},
        {"url is empty", "", 0, 0, "", "url is empty"},
    };
    for (const Case& c : cases) {
        const auto m = rt::ContentMessage::parse(c.line);
        EXPECT_EQ(m.file, c.file) << c.line;
        EXPECT_EQ(m.line, c.lineNo) << c.line;
        EXPECT_EQ(m.column, c.column) << c.line;
        EXPECT_EQ(m.pointer, c.pointer) << c.line;
        EXPECT_EQ(m.what, c.what) << c.line;
        EXPECT_EQ(m.text(), c.line);
    }
}

}  // namespace

namespace {

// A name holding a newline or bytes of another encoding gives one printable
// line, in the player's trace and in the checker's form alike.
TEST(Logs, OddNamesGiveOnePrintableLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"x\ny.svg", "x?y.svg"},
        {"tab\there\r.movie", "tab?here?.movie"},
        {"caf\xE9.svg", "caf?.svg"},                                                   // Latin-1
        {"\xC3\xA9t\xC3\xA9 \xE5\xAD\xA6.svg", "\xC3\xA9t\xC3\xA9 \xE5\xAD\xA6.svg"},  // UTF-8 kept
        {"\xF0\x90\xA4\x80", "\xF0\x90\xA4\x80"},
        {"cut\xE5\xAD", "cut??"},
        {"\xC0\xAF overlong, \xED\xA0\x80 surrogate", "?? overlong, ??? surrogate"},
        {std::string("nul\0.svg", 8), "nul?.svg"},
    };
    for (const auto& [name, shown] : cases) {
        rt::Trace trace;
        std::vector<std::string> heard;
        trace.setSink([&](const std::string& l) { heard.push_back(l); });
        trace.content(name + ": cannot decode art: the file is missing");
        EXPECT_EQ(heard, std::vector<std::string>{"content: " + shown +
                                                  ": cannot decode art: the file is missing"});
        EXPECT_EQ((rt::ContentMessage{name, 3, 0, "", "syntax error"}.text()),
                  shown + ":3: syntax error");
    }
}

}  // namespace

namespace {

// A name from content of any length gives a line of bounded length that still
// shows where the path starts and the file it ends in.
TEST(Logs, LongNamesAreCutInTheMiddle) {
    rt::Trace trace;
    const std::string path = "../" + std::string(20000, 'a') + "/x\xC3\xA9.svg";
    EXPECT_FALSE(rt::ContentRoot("/tmp").resolve(path, trace));
    ASSERT_EQ(trace.lines().size(), 1u);
    const std::string& line = trace.lines()[0];
    EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(line.rfind("path leaves the content root: ../aaa", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("aaa/x\xC3\xA9.svg")) << line;
    EXPECT_NE(line.find("..."), std::string::npos) << line;

    // Whatever writes it, a line is bounded, cut between characters.
    trace.note(std::string(3000, 'b') + std::string(3000, '\xE5'));
    EXPECT_LE(trace.lines()[1].size(), rt::kMostLineBytes + 3);
    std::string wide;
    for (int i = 0; i < 1000; ++i) wide += "\xE5\xAD\xA6";
    const std::string cut = rt::shortened(wide, 100);
    EXPECT_LE(cut.size(), 103u);
    EXPECT_EQ(rt::oneLine(cut), cut);  // no character cut in two
}

}  // namespace
