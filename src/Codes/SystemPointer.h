#pragma once
#include "runtime/core/Runtime.h"

namespace tadpole {

// Hears the drawing board's "HideMouse" and "ShowMouse" as they bubble up to
// the stage and asks the host to hide or show the system pointer, so a child
// never sees two pointers while the pen picture stands in for it. The pointer
// also comes back once whatever hid it leaves the display or is unloaded,
// since nothing there can announce "ShowMouse" any more.
void followPointerAnnouncements(rt::Runtime& rt);

}  // namespace tadpole
