#include "engine/audio/mix_limiter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kFull = std::numeric_limits<std::int16_t>::max();

// What the mixer would write for a sound played alone at `level` of full scale.
std::int16_t Mixed(float level) { return static_cast<std::int16_t>(level * kMixHeadroom * kFull); }

TEST(MixLimiter, AQuietMixComesBackAtItsOwnLevel) {
  std::vector<std::int16_t> samples;
  for (float level : {0.f, 0.1f, -0.25f, 0.5f, -0.7f, kLimiterKnee}) samples.push_back(Mixed(level));
  const std::vector<std::int16_t> mixed = samples;
  LimitMix(samples);
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(samples[i], mixed[i] / kMixHeadroom, 2) << "sample " << mixed[i];
}

TEST(MixLimiter, EverySumStaysUnderFullScaleAndKeepsItsOrder) {
  // Every value the headroom mix can hold, from a lone effect to music and many effects cut off at
  // the top: the output never reaches the rails, never reverses, and is the same on both sides.
  std::vector<std::int16_t> samples;
  for (int v = std::numeric_limits<std::int16_t>::min(); v <= kFull; ++v)
    samples.push_back(static_cast<std::int16_t>(v));
  LimitMix(samples);
  int clipped = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    ASSERT_GE(samples[i], samples[i - 1]) << "at input " << static_cast<int>(i) - 32768;
    if (samples[i] >= kFull || samples[i] <= -kFull) ++clipped;
  }
  EXPECT_EQ(clipped, 0);
  EXPECT_EQ(samples[32768 + 20000], -samples[32768 - 20000]);
  EXPECT_GT(samples.back(), Mixed(0.95f) / kMixHeadroom);
}

}  // namespace
}  // namespace engine
