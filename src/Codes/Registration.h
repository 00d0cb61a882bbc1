#pragma once
#include "runtime/loader/ClassRegistry.h"

namespace tadpole {

// Every code class that content binds to by name: the home screen, the screen
// classes (bound to their lesson set's variant) and the self-removing clip.
void registerClasses(rt::ClassRegistry& registry);

}  // namespace tadpole
