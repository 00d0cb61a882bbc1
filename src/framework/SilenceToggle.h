#pragma once
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Wires btnIntro as the silence toggle, for the screens whose intro button
// quietens rather than narrates: each click stops every sound and flips the
// button between frames 1 and 2. It never plays the intro, so a child can
// always make the screen quiet. A null button wires nothing.
void wireSilenceToggle(const rt::ClipPtr& button);

}  // namespace tadpole
