#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace tadpole {

// What a game screen asks of each of its mechanics: the reset and the verdict.
class GameTask {
  public:
    virtual ~GameTask() = default;
    virtual void Restart() = 0;
    virtual bool Check() = 0;
};

// The verdict of a screen's tasks, asked in their order: the first false one
// ends the asking, since the verdict is known and a later task's judging (with
// what it traces about its own key) would run for nothing. Nothing without
// tasks: there is nothing to judge.
std::optional<bool> judgeInOrder(const std::vector<std::unique_ptr<GameTask>>& tasks);

}  // namespace tadpole
