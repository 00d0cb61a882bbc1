#pragma once
#include <ostream>

#include "runtime/core/Runtime.h"

namespace tadpole {

// For authors (--watch): every half second the files of the activity screen on
// show (its movie and its art files) are looked at; when one has changed, the
// caches forget what they read, the screen is loaded again through its menu
// (so its state starts afresh) and the checker's lines for its files are
// written to `out`, or "ok: MOVIE has no problems" when there are none. The
// player is not restarted.
void watchScreens(rt::Runtime& rt, std::ostream& out);

}  // namespace tadpole
