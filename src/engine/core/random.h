#pragma once
/// A seeded generator with distributions of our own, so that every platform draws the same numbers.

#include <cstdint>

namespace engine {

/// xoshiro128** over a splitmix64 seed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t Next();
  /// Whole numbers from min up to max - 1 (min when max <= min).
  int Range(int min, int max);
  /// Fractional numbers from min to max inclusive.
  float Range(float min, float max);
  /// 0..1 inclusive.
  float Value() { return Range(0.f, 1.f); }
  bool Chance(float probability) { return Value() < probability; }

 private:
  std::uint32_t s_[4] = {};
};

}  // namespace engine
