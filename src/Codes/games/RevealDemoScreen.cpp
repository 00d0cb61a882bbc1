#include "Codes/games/RevealDemoScreen.h"

#include "framework/Elements.h"
#include "runtime/events/Event.h"

namespace tadpole {

void RevealDemoScreen::InitGame() {
    // Each missing element is named in the trace; the rest still works.
    auto button = findElement(*this, "btn0");
    mc = findClip(*this, "mc");
    mc0 = findElement(*this, "mc0");
    Restart();
    if (!button) return;
    listeners.add(button, rt::events::Click, [this](rt::Event&) {
        if (mc0) mc0->setVisible(true);
        if (mc) mc->gotoAndPlay(2);
    });
}

void RevealDemoScreen::Restart() {
    if (mc0) mc0->setVisible(false);
    if (mc) mc->gotoAndStop(1);
}

}  // namespace tadpole
