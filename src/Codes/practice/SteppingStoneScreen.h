#pragma once
#include <array>
#include <optional>

#include "Codes/practice/PracticeScreen.h"
#include "framework/Games/Listeners.h"
#include "runtime/core/Clock.h"

namespace tadpole {

// A practice screen where the figure `mc` crosses nine steps: at step k the
// right stone `a<k>` moves it on and opens step k+1, the other stones `b<k>`
// and `c<k>` only glow, once each. Half a second after the figure reaches
// `a9` it disappears and the end picture `huaban` shows frame 2, which is
// what the check asks for.
class SteppingStoneScreen : public PracticeScreen {
  public:
    static constexpr int steps = 9;
    static constexpr double finishDelayMs = 500;

    // What InitGame looks up: the 27 stones, the figure and the end picture
    // with its finished frame.
    static ElementNeeds elements();

    explicit SteppingStoneScreen(PracticeBinding binding) : PracticeScreen(std::move(binding)) {}

  protected:
    void InitGame() override;
    void Restart() override;
    std::optional<bool> Judge() override;

  private:
    enum Row { Right, OtherB, OtherC };
    void Clicked(Row row, int step);
    void Open(int step);
    void GlowOnly(const rt::ClipPtr& stone);
    void Finish();
    void CancelFinish();
    rt::ClipPtr& Stone(Row row, int step) {
        return stones_[row][static_cast<std::size_t>(step - 1)];
    }
    bool& Answers(Row row, int step) { return answers_[row][static_cast<std::size_t>(step - 1)]; }

    std::array<std::array<rt::ClipPtr, steps>, 3> stones_{};
    std::array<std::array<bool, steps>, 3> answers_{};  // which stones answer a click
    rt::ClipPtr figure_, endPicture_;
    rt::Point figureHome_{};
    std::optional<rt::TimerToken> finish_;  // owned by the screen: it goes with it
    Listeners listeners_;
};

}  // namespace tadpole
