// Seeded chance that gives the same throws everywhere, which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace rovido::harness {

class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}

  uint64_t next() { return engine_(); }
  size_t below(size_t limit) { return next() % limit; }
  bool oneIn(size_t times) { return below(times) == 0; }
  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(below(1001)) / 1000;
  }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rovido::harness
