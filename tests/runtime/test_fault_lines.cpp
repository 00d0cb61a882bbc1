// Which trace lines the monkey counts as faults of the player, not of content.
#include <gtest/gtest.h>

#include <string>

#include "runtime/host/FaultLines.h"

namespace {

struct LineCase {
    const char* line;
    bool fault;
};

TEST(FaultLines, ContentNotesAndProblemsAreNoFaults) {
    const LineCase cases[] = {
        {"Volume2/lession1/game1", false},                   // a screen asked for
        {"Volume2/lession1/Sounds/Game1_Intro.mp3", false},  // a sound played
        {"Volume2/lession2/qingjing.movie: cannot read movie", false},
        {"Volume2/lession1/game2.movie: missing element btn3", false},
        {"Volume2/lession1/lesson.json: no set; the lesson set is unknown", false},
        {"sound not found: Volume2/lession2/Sounds/Caidan_Intro.mp3", false},
        {"path leaves the content root: ../../etc/passwd", false},
        {"url is empty", true},
        {"mc in setmcenable is null", true},
        {"(no movie): missing element btnCheck", true},
        {"lesson menu: no menu movie to drive", true},
        {"game2: something unforeseen", true},  // names no content file
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::isFaultLine(c.line), c.fault) << '"' << c.line << '"';
}

}  // namespace
