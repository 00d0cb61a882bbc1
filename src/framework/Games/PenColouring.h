#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Colouring with a pen: a click on `pen` picks it up (it follows the pointer),
// a click on a pot `a<k>` loads it with colour k (the pen shows frame k), a
// click on a region `b<n>` sends the region to the frame of the chosen colour,
// and a click on `kuang` puts the pen back home. While held the pen lets the
// clicks through to what lies beneath it and the system pointer is hidden.
// Practice and exploration screens hold one and configure it.
class PenColouring {
  public:
    struct Options {
        int pots = 0;
        int regions = 0;
        // The circle marker `quan` and the pictures `mc1`, `mc2` that a
        // restart puts back.
        bool marker = false;
        // Whether a restart silences all sounds first.
        bool restartSilences = true;
        // Whether the regions are judged: each must then carry the label
        // "dui" on a frame a pot can send it to.
        bool judged = false;
    };

    PenColouring() = default;
    ~PenColouring();
    PenColouring(const PenColouring&) = delete;
    PenColouring& operator=(const PenColouring&) = delete;

    // The elements Init looks up: the pen and the regions with a frame per
    // pot, the regions' right label when judged.
    static ElementNeeds elements(const Options& options);
    // Finds the elements on `screen` and wires them; missing ones stay null
    // and their names are returned for the screen's one trace line.
    std::vector<std::string> Init(rt::Clip& screen, const Options& options);
    void Restart();
    // Every region shows a frame under the label "dui" (its own or the nearest
    // labelled frame before it); nothing when the options judge nothing.
    std::optional<bool> Check() const;

    bool Held() const { return held; }
    int ChosenColour() const { return chosen; }

  private:
    void PickUp();
    void PutDown();
    void Choose(int colour);
    void ColourIn(rt::Clip& region);
    void Follow();
    void LetGo();  // the pen home, not held, the pointer shown again
    void AnnouncePointer(bool show);

    Options options;
    rt::Clip* screen = nullptr;
    rt::ClipPtr pen, kuang, quan, mc1, mc2;
    std::vector<rt::ClipPtr> pots, regions;
    rt::Point penHome{}, quanHome{};
    bool held = false;
    int chosen = 0;  // 0: no pot chosen yet
    Listeners clicks;
    Listeners following;  // the per-frame work, exactly while the pen is held
};

}  // namespace tadpole
