#pragma once

namespace tadpole {

// What a game screen asks of each of its mechanics: the reset and the verdict.
class GameTask {
  public:
    virtual ~GameTask() = default;
    virtual void Restart() = 0;
    virtual bool Check() = 0;
};

}  // namespace tadpole
