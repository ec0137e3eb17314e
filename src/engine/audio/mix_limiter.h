#pragma once
/// The last stage of the mix: level restored, peaks bent under full scale.
///
/// The mixer adds music and every effect into one 16-bit sum and cuts off whatever passes full scale,
/// which is heard as a crackle when a jump, a coin and a box land together over the music. So the
/// channels are mixed at `kMixHeadroom`, where such a sum stays in range, and this stage brings the
/// level back: unchanged below `kLimiterKnee` of full scale, and above it bent smoothly towards full
/// scale, never past it.

#include <cstdint>
#include <span>

namespace engine {

inline constexpr float kMixHeadroom = 0.5f;  // the share of its volume each channel is mixed at
inline constexpr float kLimiterKnee = 0.8f;  // of full scale: louder samples are bent, quieter pass

/// One sample of the headroom mix, in full-scale units (the sum may reach 1 / kMixHeadroom), to its
/// output in (-1, 1).
float LimitSample(float mixed);

/// Restores and limits a buffer of the headroom mix in place.
void LimitMix(std::span<std::int16_t> samples);

}  // namespace engine
