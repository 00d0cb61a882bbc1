#pragma once
#include "Codes/practice/PracticeScreen.h"
#include "framework/Games/PenColouring.h"

namespace tadpole {

// A practice screen whose task is colouring with a pen; judged (when its
// options say so) by every region showing a frame under the label "dui".
class PenColouringScreen : public PracticeScreen {
  public:
    static ElementNeeds elements(const PenColouring::Options& options) {
        return PenColouring::elements(options);
    }

    PenColouringScreen(PracticeBinding binding, PenColouring::Options options)
        : PracticeScreen(std::move(binding)), options_(options) {}

  protected:
    void InitGame() override;
    void Restart() override { colouring_.Restart(); }
    std::optional<bool> Judge() override { return colouring_.Check(); }

  private:
    PenColouring::Options options_;
    PenColouring colouring_;
};

}  // namespace tadpole
