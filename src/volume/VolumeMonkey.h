#pragma once
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "runtime/host/Monkey.h"
#include "volume/VolumeNavigator.h"

namespace tadpole {

// The monkey let loose on the whole volume: random play (rt::Monkey) with now
// and then a step through the real navigation towards a screen not visited
// yet, so that one run reaches every screen the content has. Besides the
// monkey's own checks it fails on two activity screens in one host area and
// on a screen where none of its standard buttons has taken the pointer for
// a while (a short cover, such as the home screen's intro card, is fine).
class VolumeMonkey {
  public:
    struct Report {
        std::uint64_t events = 0;         // events played
        std::string fault;                // the first fault, "" for none
        std::string screen;               // the screen shown when it stopped
        std::vector<std::string> missed;  // screens never shown
        std::size_t screens = 0;          // screens the volume has
    };
    // Runs of at least this many events must show every screen.
    static constexpr std::uint64_t kCoveringRun = 10000;
    // The longest run asked for: days of play, well short of for ever.
    static constexpr std::uint64_t kMostEvents = 1'000'000'000;
    // Virtual milliseconds a screen may go without a standard button that answers.
    static constexpr double kStuckMs = 5000;

    VolumeMonkey(rt::Harness& harness, rt::Monkey::Options options, std::string launcher);
    Report run(std::uint64_t events);

  private:
    void step();
    void check();
    bool someButtonAnswers() const;
    const std::string* target();

    rt::Harness& h_;
    rt::Monkey monkey_;
    VolumeNavigator nav_;
    std::uint64_t seed_;
    std::vector<std::string> screens_;
    std::set<std::string> visited_;
    std::string target_;
    int steps_ = 0;
    std::string stuckScreen_;
    double stuckSince_ = 0;
};

// `tadpole --headless --monkey EVENTS`: the run written to `out` in one line,
// 0 when it found no fault and (for a covering run) missed no screen, 1
// otherwise, 2 when the player did not start.
int runMonkey(const rt::PlayerOptions& player, std::uint64_t events, std::ostream& out);

}  // namespace tadpole
