#pragma once
#include <cstdint>
#include <functional>
#include <random>

namespace rt {

// The random source the feedback choice draws from; seeded by the host, or
// replaced outright by a test.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Uniform in [0, 1).
    double next();
    void override(std::function<double()> fn) { override_ = std::move(fn); }

  private:
    std::mt19937_64 engine_;
    std::function<double()> override_;
};

}  // namespace rt
