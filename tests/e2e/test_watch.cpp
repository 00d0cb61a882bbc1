#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"
#include "volume/ScreenWatcher.h"

namespace {

namespace fs = std::filesystem;

// An author edits the game on show: it comes back from the edited file, and the
// checker's line for the edit is printed; after the fix, one line says the
// screen has no problems.
TEST(ScreenWatcher, AnEditedScreenIsLoadedAgainWithItsCheckerLines) {
    testsupport::TempContent volume;
    fs::copy(TADPOLE_STARTER_ROOT, volume.root(), fs::copy_options::recursive);
    std::ostringstream out;
    rt::PlayerOptions options{volume.root(), "index.movie", 1, tadpole::registerClasses};
    options.prepareStage = [&out](rt::Runtime& rt) { tadpole::watchScreens(rt, out); };
    {
        rt::Harness h(options);
        ASSERT_TRUE(h.started());
        h.waitMs(1100);
        ASSERT_TRUE(h.click("btn0"));
        h.waitMs(300);
        ASSERT_TRUE(h.click("a3"));
        h.waitMs(1000);
        auto before = h.find("btnCheck");
        ASSERT_TRUE(before);
        h.waitMs(1000);
        EXPECT_EQ(out.str(), "") << "nothing changed yet";

        const fs::path file = volume.root() / "Volume2/lession1/game1.movie";
        const auto good = nlohmann::json::parse(std::ifstream(file));
        // Writes the movie a little later than the last write, and waits for
        // the screen to come back from it.
        auto save = [&](const nlohmann::json& movie) {
            const auto last = fs::last_write_time(file);
            std::ofstream(file) << movie.dump(1);
            fs::last_write_time(file, last + std::chrono::seconds(2));
            const auto shown = h.find("btnCheck");
            h.waitMs(600);
            for (int i = 0; i < 200 && h.find("btnCheck") == shown; ++i) {
                h.runtime().clock.runPosted();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                h.waitMs(50);
            }
        };
        auto broken = good;
        broken["params"]["answer"].erase(9);
        save(broken);
        EXPECT_NE(out.str().find("changed: Volume2/lession1/game1.movie"), std::string::npos)
            << out.str();
        EXPECT_NE(out.str().find("Volume2/lession1/game1.movie:"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("ok:"), std::string::npos) << out.str();
        EXPECT_NE(h.find("btnCheck"), before) << "the screen was loaded again";

        // The fix: the screen is clean again, and the author is told so.
        out.str("");
        save(good);
        EXPECT_EQ(out.str(),
                  "changed: Volume2/lession1/game1.movie\n"
                  "ok: Volume2/lession1/game1.movie has no problems\n");
        // As the other tests do: the shared services go first, while their player is there.
        tadpole::Common::destroyInstance();
    }
}

}  // namespace
