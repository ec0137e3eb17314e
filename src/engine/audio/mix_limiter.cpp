#include "engine/audio/mix_limiter.h"

#include <cmath>
#include <limits>

namespace engine {

float LimitSample(float mixed) {
  const float level = mixed / kMixHeadroom;
  const float size = std::fabs(level);
  if (size <= kLimiterKnee) return level;
  // Above the knee the curve leaves the straight line at the same slope and flattens towards 1, which
  // it nears but never reaches, so even the loudest sum keeps its shape rather than a flat top.
  const float span = 1 - kLimiterKnee;
  const float over = (size - kLimiterKnee) / span;
  const float bent = kLimiterKnee + span * over / (1 + over);
  return std::copysign(bent, level);
}

void LimitMix(std::span<std::int16_t> samples) {
  constexpr float kFull = std::numeric_limits<std::int16_t>::max();
  for (std::int16_t& sample : samples)
    sample = static_cast<std::int16_t>(std::lround(LimitSample(sample / kFull) * kFull));
}

}  // namespace engine
