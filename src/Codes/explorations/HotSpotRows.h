#pragma once
#include <string>
#include <vector>

#include "Codes/lessons/TitledScreen.h"
#include "framework/ElementNeeds.h"

namespace tadpole {

// What a hot spot does to one target clip. A target is a name on the screen
// or a path inside one ("mc/b1").
struct HotSpotStep {
    enum class Kind { Rewind, PlayFrom, PlayFromLabel, GoTo, Show, Hide };
    Kind kind = Kind::Rewind;
    std::string target = {};
    int frame = 0;           // PlayFrom, GoTo
    std::string label = {};  // PlayFromLabel
};

// The sound of a click: the movie's embedded sound `sond`, or numbered
// narration on the shared channel (which always stops what plays on it).
struct HotSpotSound {
    enum class Kind { None, Sond, Narration };
    enum class Before { Nothing, StopPreviousSond, StopAll };
    Kind kind = Kind::None;
    int narration = 0;
    Before before = Before::Nothing;
};

struct HotSpot {
    std::string element = {};  // what the child clicks: a1, btnT3, btn
    HotSpotSound sound = {};
    std::vector<HotSpotStep> steps = {};
};

// One lesson set's exploration: its hot spots, the set-up and restart steps
// (how `btnIntro` is wired is the lesson index's).
struct HotSpotRow {
    enum class Silence { None, Narration, All };
    int set = 0;
    std::vector<HotSpot> spots = {};
    std::vector<HotSpotStep> setUp = {};
    std::vector<HotSpotStep> restart = {};
    Silence restartSilences = Silence::None;
    // Sets up when the first frame is entered, holding the screen's own
    // timeline there; the others set up at once and leave it alone.
    bool holdsFirstFrame = false;

    // Every element the row names (a path "mc/b1" for one inside a clip),
    // with the frames a step goes to, and the embedded sound `sond` where a
    // spot plays it.
    ElementNeeds elements() const;
};

class HotSpotRows {
  public:
    static const std::vector<HotSpotRow>& rows();
    static const HotSpotRow* find(int set);
};

}  // namespace tadpole
