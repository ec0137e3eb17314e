#include "engine/core/random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (int i = 0; i < 4; i += 2) {
    const std::uint64_t v = SplitMix(x);
    s_[i] = static_cast<std::uint32_t>(v);
    s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
}

std::uint32_t Random::Next() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the draw free of modulo bias for small spans and is exact across platforms.
  const std::uint64_t r = (static_cast<std::uint64_t>(Next()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float Random::Range(float min, float max) {
  // 24 bits of mantissa, divided by 2^24 - 1 so that both ends can be drawn.
  const float unit = static_cast<float>(Next() >> 8) / 16777215.f;
  return min + (max - min) * unit;
}

}  // namespace engine
