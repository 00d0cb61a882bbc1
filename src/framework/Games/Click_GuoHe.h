#pragma once
#include <string>

#include "framework/Games/RevealInOrder.h"

namespace tadpole {

// River crossing: each stone clicked in turn makes the mover jump onto it and
// shows the next piece of the path. The mover carries its start as `pos`.
class Click_GuoHe : public RevealInOrder {
  public:
    void Init(const std::string& btnName, const std::string& lineName, const std::string& mcName,
              int btnCount, int lineCount, int btnStartIndex, int lineStartIndex,
              rt::Clip* container);
    // The stones and pieces, and the mover mcName.
    static ElementNeeds elements(const std::string& btnName, const std::string& lineName,
                                 const std::string& mcName, int btnCount, int lineCount,
                                 int btnStartIndex, int lineStartIndex);
    void Restart();
    // The mover stands exactly on the last stone.
    bool Check() const;

    const rt::DisplayObjectPtr& McMove() const { return mcMove; }

  private:
    void OnNextClicked(rt::DisplayObject& stone) override;

    rt::DisplayObjectPtr mcMove;
};

}  // namespace tadpole
