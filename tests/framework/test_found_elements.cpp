#include <gtest/gtest.h>

#include <stdexcept>

#include "MechanicScreen.h"
#include "framework/FoundElements.h"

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

}  // namespace
