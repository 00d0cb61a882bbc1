/*
 * Checks how a content path becomes a place under the root. The normalise calls work on text
 * alone, joining path to base and folding the dots, while resolve works from a root directory on
 * disk and so can also catch links. Both answer a refused path with an empty optional, and resolve
 * adds one trace line giving the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/ContentRoot.h"
#include "runtime/core/Trace.h"

namespace fs = std::filesystem;

namespace {

TEST(ContentRoot, NormalisesPathsThatStayInside) {
    struct Case {
        const char* path;
        const char* base;
        const char* normalised;
    };
    // The base counts as a directory with or without its trailing slash, and a backslash separates
    // like a slash. From Volume2/lession1/ the path ../../index.movie climbs two levels and lands
    // exactly on the root, which is still inside. The empty result of x/.. is a success, distinct
    // from nullopt.
    const Case cases[] = {
        {"Volume2/lession3/../Shared/Sounds/x.mp3", "", "Volume2/Shared/Sounds/x.mp3"},
        {"../Shared/Swfs/dui1.movie", "Volume2/lession1/", "Volume2/Shared/Swfs/dui1.movie"},
        {"game1.movie", "Volume2/lession1", "Volume2/lession1/game1.movie"},
        {"./a//b/./c.mp3", "", "a/b/c.mp3"},
        {"a\\..\\b.mp3", "", "b.mp3"},
        {"x/..", "", ""},
        {"../../index.movie", "Volume2/lession1/", "index.movie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ContentRoot::normalise(c.path, c.base),
                  std::optional<std::string>(c.normalised))
            << c.base << " + " << c.path;
    }
}

TEST(ContentRoot, RefusesPathsThatLeaveOrAreAbsolute) {
    struct Case {
        // A std::string because one case holds a NUL: as a C string it would end at "content/.."
        // and test another path.
        std::string path;
        std::string base;
        std::string traceLine;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"../x", "", "path leaves the content root: ../x"},
        {"a/../../x", "", "path leaves the content root: a/../../x"},
        {"Volume2/../../x", "", "path leaves the content root: Volume2/../../x"},
        // Climbing above the root is refused even when the path comes back in.
        {"../root/x", "", "path leaves the content root: ../root/x"},
        {"../../../x", "Volume2/lession1/",
         "path leaves the content root: Volume2/lession1/../../../x"},
        {"..\\x", "", "path leaves the content root: ..\\x"},
        {"/etc/passwd", "", "absolute path refused: /etc/passwd"},
        {"/etc/passwd", "Volume2/", "absolute path refused: /etc/passwd"},
        {"\\etc\\passwd", "", "absolute path refused: \\etc\\passwd"},
        {"C:/x.movie", "", "absolute path refused: C:/x.movie"},
        // The file system would read "..\0x" as "..": refused, and the line stays printable.
        {"content/..\0x"s, "", "path holds a NUL character: content/..?x"},
    };
    rt::ContentRoot root(TADPOLE_TEST_DATA);
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ContentRoot::normalise(c.path, c.base), std::nullopt) << c.path;
        // A fresh trace for each case, so the comparison below proves that the refusal wrote
        // exactly one line.
        rt::Trace trace;
        EXPECT_EQ(root.resolve(c.path, trace, c.base), std::nullopt) << c.path;
        EXPECT_EQ(trace.lines(), std::vector<std::string>{c.traceLine});
    }
}

TEST(ContentRoot, ResolvesUnderTheRootWithoutTracing) {
    rt::ContentRoot root(TADPOLE_TEST_DATA);
    rt::Trace trace;
    EXPECT_EQ(root.resolve("../example.movie", trace, "content/loader/"),
              fs::path(TADPOLE_TEST_DATA) / "content/example.movie");
    // A file that does not exist yet is still inside: reading it fails later, by name.
    EXPECT_EQ(root.resolve("content/none.movie", trace),
              fs::path(TADPOLE_TEST_DATA) / "content/none.movie");
    EXPECT_TRUE(trace.lines().empty());
}

// A link inside the root that points outside must not let content out.
TEST(ContentRoot, RefusesLinksThatLeaveTheRoot) {
    // The process id keeps test runs going on at the same time out of each other's directories.
    const fs::path dir = fs::temp_directory_path() / ("tadpole-root-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "root/Volume2");
    fs::create_directories(dir / "outside");
    // The target really exists, so the refusal below cannot come from a missing file.
    std::ofstream(dir / "outside/secret.mp3") << "x";
    fs::create_directory_symlink(dir / "outside", dir / "root/Volume2/out");
    fs::create_directory_symlink(dir / "root/Volume2", dir / "root/inner");

    rt::ContentRoot root(dir / "root");
    rt::Trace trace;
    // The path has no dots to fold, so its text looks harmless; only following the link shows that
    // it leaves.
    EXPECT_EQ(root.resolve("Volume2/out/secret.mp3", trace), std::nullopt);
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{"path leaves the content root: Volume2/out/secret.mp3"});
    // Without this the refusal's line would still be there for the emptiness check below. The
    // expected path keeps the link's own name, inner, rather than its target Volume2.
    trace.clear();
    // A link that stays inside the root is fine.
    EXPECT_EQ(root.resolve("inner/x.movie", trace), dir / "root/inner/x.movie");
    EXPECT_TRUE(trace.lines().empty());
    fs::remove_all(dir);
}

}  // namespace
