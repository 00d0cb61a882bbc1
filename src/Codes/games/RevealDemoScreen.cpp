/*
 * Shows a hidden element and plays a clip when a button is clicked. InitGame looks up the
 * elements, and Restart sets the state that each click starts from.
 */
#include "Codes/games/RevealDemoScreen.h"

#include "runtime/events/Event.h"

namespace tadpole {

ElementNeeds RevealDemoScreen::elements() {
    ElementNeeds needs;
    needs.add("btn0", ElementKind::Any);
    needs.add("mc", 2);  // plays from its second frame
    needs.add("mc0", ElementKind::Any);
    return needs;
}

void RevealDemoScreen::InitGame() {
    GameScreen::InitGame();  // names each missing element; the rest still works
    auto button = found().element("btn0");
    mc = found().clip("mc");
    mc0 = found().element("mc0");
    // Comes before the button test, so the starting look is set even when the button is missing.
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
