/*
 * Keeps the enabled animated objects in one list, sorted by phase and then by the order in which
 * they were first enabled, and advances them in that order. Owners are watched through a life
 * token, so an entry whose owner has died is skipped and later swept out.
 */
#include "engine/anim/animation.h"

#include <algorithm>

namespace engine {

Animation::Animation(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Animation::~Animation() = default;

void Animation::Add(Animated& animated, const LifeToken& life, Phase phase) {
  // Removing first keeps one entry per object, even when it is added twice or changes phase.
  Remove(animated);
  if (animated.animatedSerial_ == 0) animated.animatedSerial_ = nextSerial_++;
  const Entry entry{life, &animated, phase, animated.animatedSerial_};
  const auto at =
      std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
        return std::pair{a.phase, a.serial} < std::pair{b.phase, b.serial};
      });
  entries_.insert(at, entry);
}

void Animation::Remove(Animated& animated) {
  std::erase_if(entries_, [&](const Entry& e) { return e.animated == &animated; });
}

void Animation::Animate() {
  // Callbacks may enable or disable skeletons: walk a copy, and skip whatever died meanwhile.
  const std::vector<Entry> entries = entries_;
  const Time& time = engine_.GetTime();
  for (const Entry& e : entries) {
    // Life is tested before the pointer is used. An entry added during this walk waits for the
    // next frame.
    if (e.life.expired()) continue;
    const bool stillAdded = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const Entry& x) { return x.animated == e.animated; });
    if (stillAdded) e.animated->AdvanceFrame(time);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
}

}  // namespace engine
