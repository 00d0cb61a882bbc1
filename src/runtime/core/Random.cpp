#include "runtime/core/Random.h"

namespace rt {

double Random::next() {
    if (override_) return override_();
    // The top 53 bits as a fraction: the same sequence on every platform.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rt
