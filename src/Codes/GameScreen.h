#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Codes/Variants.h"
#include "framework/Base.h"

namespace tadpole {

// What a game screen asks of its mechanic: the reset and the verdict.
class GameTask {
  public:
    virtual ~GameTask() = default;
    virtual void Restart() = 0;
    virtual bool Check() = 0;
};

// What the binding found out about a game movie before the screen exists.
struct GameBinding {
    int kind = 1;                          // game<kind>
    int set = 0;                           // 0: the lesson set is unknown
    const GameVariant* variant = nullptr;  // null: no row for (set, kind)
    KeyReading key;
    std::string movieFile;  // for trace lines
};

// The frame shared by every game screen: label, standard buttons, title, and
// one mechanic configured by the variant row. A variant whose content is bad
// (key or elements) leaves the screen without a mechanic: restart only plays
// the click sound and check shows nothing, while the other buttons still work.
class GameScreen : public Base {
  public:
    explicit GameScreen(GameBinding binding);
    ~GameScreen() override;

    int kind() const { return binding_.kind; }
    // Whether a mechanic runs the task (false when the content was bad).
    bool playable() const { return game != nullptr; }

  protected:
    void init() override;

  private:
    void InitEvents();
    void wireButton(const std::string& name, std::function<void()> action = {},
                    const std::string& url = "");
    void InitGame();
    void Restart();
    void Check();
    std::string missingElements() const;
    void problem(const std::string& what) const;

    GameBinding binding_;
    std::unique_ptr<GameTask> game;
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
