/*
 * Checks how a content volume is found from the path of the running binary, and how a starter
 * volume is copied to a new folder. Each fixture test builds a small install tree under its own
 * temporary folder and compares the returned paths with places in that tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DefaultContentRoot.h"

namespace fs = std::filesystem;

namespace {

class DefaultContentRootTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        base = fs::temp_directory_path() /
               ("tadpole-root-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
    }
    void TearDown() override { fs::remove_all(base); }
    void launcherIn(const fs::path& dir) {
        fs::create_directories(base / dir);
        // The index.movie file is what makes a folder count as a volume; its content does not
        // matter to these tests.
        std::ofstream(base / dir / "index.movie") << "{}";
    }
    fs::path base;
};

// Relative to the folder of the binary: from usr/bin/tadpole it leads to usr/share/tadpole/demo.
constexpr const char* kInstalled = "../share/tadpole/demo";

TEST_F(DefaultContentRootTest, FindsTheVolumeOfItsOwnTreeWhereverTheTreeIs) {
    struct Case {
        const char* launcherDir;  // where the volume was written
        const char* executable;   // where the binary runs from
        const char* expected;
    };
    const Case cases[] = {
        {"build/release/demo", "build/release/tadpole", "build/release/demo"},
        {"opt/x/share/tadpole/demo", "opt/x/bin/tadpole", "opt/x/share/tadpole/demo"},
        // Nothing anywhere: the installed place, so the trace says where it looked.
        {"elsewhere/demo", "usr/bin/tadpole", "usr/share/tadpole/demo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        // Each case starts from an empty tree, or the volume of the case before could be found
        // instead.
        fs::remove_all(base);
        launcherIn(c.launcherDir);
        // Paths compare by their spelling, so the result must come back with the .. of the
        // installed path already resolved.
        EXPECT_EQ(tadpole::defaultContentRoot(base / c.executable, kInstalled), base / c.expected);
    }
}

TEST_F(DefaultContentRootTest, AFolderWithoutALauncherBesideTheBinaryIsNotAVolume) {
    // An installed bin/ may hold an unrelated demo/ folder (a half-written build
    // volume has no index.movie either); the installed volume wins.
    fs::create_directories(base / "usr/bin/demo");
    launcherIn("usr/share/tadpole/demo");
    EXPECT_EQ(tadpole::defaultContentRoot(base / "usr/bin/tadpole", kInstalled),
              base / "usr/share/tadpole/demo");
}

// The name passed in belongs to no real binary, so a right answer can only come from the process
// itself.
TEST(ExecutablePath, IsTheRunningBinaryNotTheNameItWasStartedBy) {
    const fs::path self = tadpole::executablePath("some-other-name");
    EXPECT_TRUE(self.is_absolute());
    // Compares the files the two paths lead to, so a different spelling of the same file passes.
    EXPECT_TRUE(fs::equivalent(self, fs::read_symlink("/proc/self/exe")));
}

TEST_F(DefaultContentRootTest, StarterVolumeLiesBesideTheDemoAndIsCopiedIntoANewFolderOnly) {
    launcherIn("opt/x/share/tadpole/starter");
    // A dot file in the source, to show below that it is left out of the copy.
    std::ofstream(base / "opt/x/share/tadpole/starter/.sounds.json") << "{}";
    fs::create_directories(base / "opt/x/share/tadpole/starter/Volume2/lession1");
    std::ofstream(base / "opt/x/share/tadpole/starter/Volume2/lession1/lesson.json") << "{}";
    // The installed path still names demo; the starter is expected as its sibling in the same
    // folder.
    const fs::path starter = tadpole::starterVolume(base / "opt/x/bin/tadpole", kInstalled);
    EXPECT_EQ(starter, base / "opt/x/share/tadpole/starter");

    // An empty string means success; any other result is a failure, as the checks further down use
    // it.
    EXPECT_EQ(tadpole::newVolume(starter, base / "mine"), "");
    EXPECT_TRUE(fs::is_regular_file(base / "mine/index.movie"));
    EXPECT_TRUE(fs::is_regular_file(base / "mine/Volume2/lession1/lesson.json"));
    EXPECT_FALSE(fs::exists(base / "mine/.sounds.json"));

    // A folder with something in it is never written into.
    EXPECT_NE(tadpole::newVolume(starter, base / "mine"), "");
    fs::create_directories(base / "empty");
    // An existing folder is accepted as long as it is empty.
    EXPECT_EQ(tadpole::newVolume(starter, base / "empty"), "");
    // A source that does not exist is reported, not copied as an empty volume.
    EXPECT_NE(tadpole::newVolume(base / "nowhere", base / "other"), "");
}

}  // namespace
