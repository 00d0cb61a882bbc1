// Every scenario shown in docs/ runs as written: on the demo volume, or on the
// movie shown before it in the same file, played as a launcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TempContent.h"
#include "Codes/AccessGuide.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDocs = fs::path(TADPOLE_TEST_DATA).parent_path().parent_path() / "docs";

struct Block {
    std::string info;  // the word after the opening fence
    std::string text;
    int line;  // of the opening fence
};

std::vector<Block> fencedBlocks(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Block> blocks;
    std::string line;
    bool inside = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind("```", 0) == 0) {
            if (inside) {
                inside = false;
                continue;
            }
            inside = true;
            std::istringstream words(line.substr(3));
            Block b{"", "", number};
            words >> b.info;
            blocks.push_back(b);
        } else if (inside) {
            blocks.back().text += line + "\n";
        }
    }
    return blocks;
}

// Runs one script; "" when it held, else what runScript said (or why it could not start).
std::string runOn(const fs::path& root, const Block& script, const std::string& name) {
    rt::PlayerOptions options;
    options.contentRoot = root;
    options.seed = 1;
    options.registerClasses = tadpole::registerClasses;
    options.prepareStage = tadpole::prepareStage;  // as the player prepares its stage
    std::string failure;
    {
        rt::Harness harness(options);
        std::istringstream in(script.text);
        std::ostringstream err;
        if (rt::runScript(harness, in, err, name) != 0) failure = err.str();
    }
    tadpole::Common::destroyInstance();
    return failure;
}

class DocsExamples : public ::testing::Test {
  protected:
    // `shot` writes where the script runs; keep the docs' pictures out of the tree.
    void SetUp() override {
        before = fs::current_path();
        fs::current_path(scratch.root());
    }
    void TearDown() override { fs::current_path(before); }

    testsupport::TempContent scratch;
    fs::path before;
};

TEST_F(DocsExamples, EveryScenarioInTheDocsRunsAsWritten) {
    int scenarios = 0, onMovies = 0;
    for (const auto& entry : fs::directory_iterator(kDocs)) {
        if (entry.path().extension() != ".md") continue;
        const std::string file = entry.path().filename().string();
        const Block* movie = nullptr;
        for (const Block& b : fencedBlocks(entry.path())) {
            if (b.info == "json") movie = &b;
            if (b.info != "scenario") continue;
            ++scenarios;
            const std::string name = file + ":" + std::to_string(b.line);
            SCOPED_TRACE(name);
            if (!movie) {
                EXPECT_EQ(runOn(TADPOLE_DEMO_ROOT, b, name), "");
                continue;
            }
            ++onMovies;
            testsupport::TempContent content;
            content.write("index.movie", movie->text);
            content.writeMp3("Sounds/pop.mp3", 300);
            EXPECT_EQ(runOn(content.root(), b, name), "");
        }
    }
    // The scenario guide's example and the content format's worked example at least.
    EXPECT_GE(scenarios, 2);
    EXPECT_GE(onMovies, 1);
}

}  // namespace
