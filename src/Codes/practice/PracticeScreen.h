#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Codes/lessons/GameTask.h"
#include "Codes/practice/PracticeRows.h"
#include "framework/Base.h"
#include "framework/FoundElements.h"

namespace tadpole {

// The frame every practice screen shares: label Baobao, the standard buttons
// (btnIntro as narration or silence toggle, no previous or next), the title
// sound, and the task: the row's mechanics, or the logic of a subclass. A
// screen whose content is bad runs no task: restart only plays the click
// sound and check shows nothing.
class PracticeScreen : public Base {
  public:
    explicit PracticeScreen(PracticeBinding binding);
    ~PracticeScreen() override;

    int set() const { return binding_.set; }
    // Whether a task runs (false when the content was bad).
    bool playable() const { return !games.empty() || ownTask_; }
    // The row the screen plays, null when none.
    const PracticeRow* row() const { return binding_.row; }

  protected:
    void init() override;
    // Creates the row's mechanics. A screen with logic of its own overrides it
    // to set its task up (once: a looping timeline must not set it up again)
    // and calls ownTask(true) when its content allows a task.
    virtual void InitGame();
    virtual void Restart();
    // The verdict, or nothing when there is nothing to judge.
    virtual std::optional<bool> Judge();
    void ownTask(bool runs) { ownTask_ = runs; }

    void problem(const std::string& what) const;
    const PracticeBinding& binding() const { return binding_; }
    // The elements the screen declared (its static elements(), which the
    // content checker reads too), with one trace line naming those missing.
    FoundElements lookUp(const ElementNeeds& needs, const std::string& task) const;
    // One trace line naming the missing elements, if any; the task works without them.
    void reportMissing(const std::vector<std::string>& names, const std::string& task) const;

    std::vector<std::unique_ptr<GameTask>> games;  // in row order

  private:
    void InitEvents();
    void Check();

    PracticeBinding binding_;
    bool ownTask_ = false;
};

// The class practice movies name.
using baobao = PracticeScreen;

}  // namespace tadpole
