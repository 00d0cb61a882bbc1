#include <gtest/gtest.h>

#include <stdexcept>

#include "MechanicScreen.h"
#include "framework/FoundElements.h"
#include "runtime/display/TextField.h"

namespace {

using frameworktest::MechanicScreen;
using tadpole::ElementNeeds;
using tadpole::ElementRun;
using tadpole::FoundElements;

class FoundElementsTest : public MechanicScreen {};

// A screen gets exactly what it declared: the clips there, null for those the
// content lacks (named once, in order), and never an element it did not declare,
// even one the content has.
TEST_F(FoundElementsTest, GivesOnlyWhatWasDeclared) {
    add("a1", 0, 0);
    add("a3", 100, 0);
    add("mc", 200, 0);
    add("extra", 300, 0);
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = "a", .first = 1, .count = 3});
    needs.add("mc", 2);
    needs.add("huaban");
    const FoundElements found(*screen, needs);

    const auto run = found.clips(ElementRun{.prefix = "a", .first = 1, .count = 3});
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run[0], el("a1"));
    EXPECT_EQ(run[1], nullptr);
    EXPECT_EQ(run[2], el("a3"));
    EXPECT_EQ(found.clip("mc"), el("mc"));
    EXPECT_EQ(found.missing(), (std::vector<std::string>{"a2", "huaban"}));
    EXPECT_THROW(found.clip("extra"), std::logic_error);
    EXPECT_THROW(found.clips(ElementRun{.prefix = "a", .first = 1, .count = 4}), std::logic_error);
}

// Paths reach inside clips, each need says what it must be, an optional one
// may be left out, and a missing holder is named for what it holds. Sounds
// are declared like elements: asking for an undeclared one throws too.
TEST_F(FoundElementsTest, PathsKindsOptionalElementsAndSounds) {
    auto panel = add("panel", 0, 0);
    auto txt = std::make_shared<rt::TextField>();
    txt->setName("txt");
    panel->addChild(txt);
    auto bg = std::make_shared<rt::Clip>();
    bg->setName("bg");
    panel->addChild(bg);
    ElementNeeds needs;
    needs.add("panel/bg");
    needs.addText("panel/txt");
    needs.addText("panel/bg/txt");
    needs.add("panel/txt", tadpole::ElementKind::Any);  // still a text field: the stricter kind
    needs.addOptional("btnRotate");
    needs.add("cover/btn0");  // inside a holder that is not there
    needs.add("cover");
    needs.addSound("sond");
    const FoundElements found(*screen, needs);

    EXPECT_EQ(found.clip("panel/bg"), bg);
    EXPECT_EQ(found.text("panel/txt"), txt);
    EXPECT_EQ(found.clip("panel/txt"), nullptr);  // there, but not a clip
    EXPECT_EQ(found.element("btnRotate"), nullptr);
    EXPECT_EQ(found.missing(), (std::vector<std::string>{"panel/bg/txt", "cover"}));
    EXPECT_EQ(found.sound("sond"), "") << "the test movie has no sounds";
    EXPECT_THROW(found.sound("other"), std::logic_error);
    EXPECT_THROW(found.element("panel"), std::logic_error) << "only what was declared";
    EXPECT_THROW(found.text("bg"), std::logic_error);

    found.report(*screen);
    EXPECT_TRUE(tracedOnce("test/game.movie: missing element panel/bg/txt"));
    EXPECT_TRUE(tracedOnce("test/game.movie: missing element cover"));
    EXPECT_FALSE(player.trace.contains("cover/btn0"));
    EXPECT_FALSE(player.trace.contains("btnRotate"));
}

}  // namespace
