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
        base = fs::temp_directory_path() /
               ("tadpole-root-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
    }
    void TearDown() override { fs::remove_all(base); }
    void launcherIn(const fs::path& dir) {
        fs::create_directories(base / dir);
        std::ofstream(base / dir / "index.movie") << "{}";
    }
    fs::path base;
};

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
        fs::remove_all(base);
        launcherIn(c.launcherDir);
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

TEST(ExecutablePath, IsTheRunningBinaryNotTheNameItWasStartedBy) {
    const fs::path self = tadpole::executablePath("some-other-name");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::equivalent(self, fs::read_symlink("/proc/self/exe")));
}

}  // namespace
