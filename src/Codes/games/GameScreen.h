#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Codes/games/GameBinding.h"
#include "Codes/lessons/GameTask.h"
#include "framework/Base.h"
#include "framework/Beckon.h"
#include "framework/FoundElements.h"

namespace tadpole {

// The frame shared by every game screen: label, standard buttons, title, and
// the mechanics of its variant row, created, reset and judged in row order; the
// verdict is true when every mechanic's is. A row whose content is bad (keys or
// elements) leaves the screen without mechanics: restart only plays the click
// sound and check shows nothing, while the other buttons still work.
class GameScreen : public Base {
  public:
    explicit GameScreen(GameBinding binding);
    ~GameScreen() override;

    // What a screen with logic of its own looks up besides the row's
    // mechanics (none for the plain frame); a subclass declares its own.
    static ElementNeeds elements() { return {}; }

    int kind() const { return binding_.kind; }
    // Whether a mechanic runs the task (false when the content was bad).
    bool playable() const { return !games.empty(); }
    // The row the screen plays, null when none.
    const GameVariant* variant() const { return binding_.variant; }

  protected:
    void init() override;
    // A screen with logic of its own overrides these and calls the frame's
    // versions for the row's mechanics.
    virtual void InitGame();
    virtual void Restart();
    virtual void Check();
    void problem(const std::string& what) const;
    const GameBinding& binding() const { return binding_; }
    // The screen's elements as its binding declares them (what the content
    // checker asks for): standard buttons, mechanics, own logic. Found once
    // the screen starts.
    const FoundElements& found() const { return *found_; }
    // After a cheer the way on beckons: the next game, or the way back to the
    // menu from the last game of the chain. A fail or a restart ends it.
    void FeedbackShown(bool isCheer) override;

    std::vector<std::unique_ptr<GameTask>> games;  // in row order

  private:
    void InitEvents();
    void wireButton(const std::string& name, std::function<void()> action = {},
                    const std::string& url = "");

    GameBinding binding_;
    std::optional<FoundElements> found_;
    std::string wayOn_ = "btnReturn";
    Beckon beckon_;
};

// The screen classes, named like their content movies.
template <int Kind>
class GameKind : public GameScreen {
  public:
    explicit GameKind(GameBinding b) : GameScreen(withKind(std::move(b))) {}

  private:
    static GameBinding withKind(GameBinding b) {
        b.kind = Kind;
        return b;
    }
};
using game1 = GameKind<1>;
using game2 = GameKind<2>;
using game3 = GameKind<3>;
using game4 = GameKind<4>;
using game5 = GameKind<5>;
using game6 = GameKind<6>;
using game7 = GameKind<7>;

}  // namespace tadpole
