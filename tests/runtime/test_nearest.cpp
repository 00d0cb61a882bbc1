// "Did you mean": the slips a hint is offered for, and where it stands in a line.
#include <gtest/gtest.h>

#include "runtime/core/ContentMessage.h"
#include "runtime/core/Nearest.h"

namespace {

TEST(Nearest, ASlipOfTwoLettersAtMostFindsTheNameMeant) {
    const struct {
        const char* a;
        const char* b;
        // A swap of two neighbouring letters costs one edit, not two. Case counts as well: mcBoard
        // to mcbord is B to b plus the dropped a, so 2.
        int distance;
    } pairs[] = {
        {"bnt1", "btn1", 1},      // two letters swapped
        {"anwser", "answer", 1},  // the same
        {"borow", "borrow", 1},   // one left out
        {"btn1", "btn10", 1},     // one added
        {"fruit-banan.svg", "fruit-banana.svg", 1},
        {"colour", "color", 1},
        {"btnNxt", "btnNext", 1},
        {"mcBoard", "mcbord", 2},
        {"", "abc", 3},
        {"same", "same", 0},
    };
    // Both orders are tried, since a letter left out must cost the same as a letter added.
    for (const auto& p : pairs) {
        EXPECT_EQ(rt::editDistance(p.a, p.b), p.distance) << p.a << " " << p.b;
        EXPECT_EQ(rt::editDistance(p.b, p.a), p.distance) << p.b << " " << p.a;
    }
    const std::vector<std::string> keys = {"name", "depth", "from", "to", "frames"};
    EXPECT_EQ(rt::nearest("nmae", keys), "name");
    // "name" is within two edits of "frame" too and stands earlier in the list, so the closest key
    // has to win over the first: "frames" is one edit away.
    EXPECT_EQ(rt::nearest("frame", keys), "frames");
    EXPECT_EQ(rt::nearest("colour", keys), "") << "no key is that close";
    EXPECT_EQ(rt::nearest("name", keys), "") << "a known name needs no hint";
    EXPECT_EQ(rt::nearest("tx", {"to", "x"}), "to") << "of two as close, the first";
    EXPECT_EQ(rt::nearest(std::string(100000, 'a'), {"a"}), "") << "a long word is no slip";
}

TEST(ContentMessage, TheHintEndsTheLineWhatEverWasAppendedAfterIt) {
    // The hint sits mid-text, so text() has to move it, up to its question mark, behind the clause
    // that follows. The 0 after the line number adds nothing to the prefix.
    const rt::ContentMessage m{"a.movie", 3, 0, "/params/borrow",
                               "is \"x\", which names no row; did you mean link-pairs?; only "
                               "the standard buttons work"};
    EXPECT_EQ(m.text(),
              "a.movie:3: /params/borrow: is \"x\", which names no row; only the standard "
              "buttons work; did you mean link-pairs?");
    // A hint that already stands last stays where it is.
    const rt::ContentMessage last{"a.movie", 3, 0, "/class", "unknown class A; did you mean a?"};
    EXPECT_EQ(last.text(), "a.movie:3: /class: unknown class A; did you mean a?");
}

}  // namespace
