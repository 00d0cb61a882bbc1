#pragma once

namespace tadpole {

// What a game screen asks of each of its mechanics: the reset and the verdict.
class GameTask {
  public:
    virtual ~GameTask() = default;
    virtual void Restart() = 0;
    virtual bool Check() = 0;
    // A picker-armed mechanic stops answering until its picker is clicked
    // again; the others ignore it. Screens with rival pickers use it.
    virtual void Disarm() {}
};

}  // namespace tadpole
