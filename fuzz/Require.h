#pragma once

namespace fuzzing {

// A property the target checks: broken, it stops the run where the fuzzer
// records the input.
inline void require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace fuzzing
