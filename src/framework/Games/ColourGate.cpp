#include "framework/Games/ColourGate.h"

#include "framework/Elements.h"

namespace tadpole {

void ColourGate::Install(const rt::DisplayObjectPtr& picker, const rt::DisplayObject* screen,
                         const std::string& who, const std::string& what) {
    listeners.clear();
    open = !picker;
    if (!picker) {
        if (screen)
            contentProblem(*screen,
                           who + ": no colour picker, so " + what + " needs no colour chosen");
        return;
    }
    listeners.add(picker, rt::events::Click, [this](rt::Event&) { open = true; });
}

}  // namespace tadpole
