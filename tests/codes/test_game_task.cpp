// A screen's verdict over its tasks, for game and practice screens alike: asked
// in order, the first false verdict ends the asking.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Codes/lessons/GameTask.h"

namespace {

// A task with a fixed answer that adds its letter to a shared string when checked, so the string
// records which tasks were asked and in what order.
class FixedVerdict : public tadpole::GameTask {
  public:
    FixedVerdict(bool verdict, std::string& asked, char name)
        : verdict_(verdict), asked_(asked), name_(name) {}
    void Restart() override {}
    bool Check() override {
        asked_ += name_;
        return verdict_;
    }

  private:
    bool verdict_;
    // Held by reference: the string must outlive the tasks, which is why the test declares it
    // before them.
    std::string& asked_;
    char name_;
};

TEST(JudgeInOrder, TheFirstFalseVerdictEndsTheAsking) {
    struct Case {
        std::vector<bool> verdicts;
        std::optional<bool> right;
        std::string asked;  // the tasks asked, in order
    };
    // No tasks give no verdict, which differs from true. For true, false, true the second task
    // settles it, so the record is ab and the third is not asked.
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{true}, true, "a"},
        {{false}, false, "a"},
        {{true, true, true}, true, "abc"},
        {{false, true, true}, false, "a"},
        {{true, false, true}, false, "ab"},
        {{true, true, false}, false, "abc"},
    };
    for (const auto& c : cases) {
        std::string asked;
        std::vector<std::unique_ptr<tadpole::GameTask>> tasks;
        // The letter comes from the size before the push, so the first task is a, the second b.
        for (bool v : c.verdicts)
            tasks.push_back(std::make_unique<FixedVerdict>(
                v, asked, static_cast<char>('a' + static_cast<int>(tasks.size()))));
        SCOPED_TRACE(testing::PrintToString(c.verdicts));
        EXPECT_EQ(tadpole::judgeInOrder(tasks), c.right);
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
