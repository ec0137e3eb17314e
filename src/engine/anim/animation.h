#pragma once
/// Advances every skeleton each frame, after routines and before LateUpdate, then moves the points
/// that follow their bones.

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

/// Something the animation system moves on once a frame while it is enabled.
class Animated {
 public:
  virtual ~Animated() = default;
  virtual void AdvanceFrame(const Time& time) = 0;

 private:
  friend class Animation;
  std::uint64_t animatedSerial_ = 0;  // order of first enabling, kept across re-enabling
};

class Animation : public System {
 public:
  /// Skeletons move first, then whatever reads their bones.
  enum class Phase { Skeletons = 0, Followers = 1 };

  Animation(Engine& engine, const EngineConfig& config);
  ~Animation() override;

  /// Called from OnEnable with the owner's life, so that a missed Remove cannot dangle.
  void Add(Animated& animated, const LifeToken& life, Phase phase = Phase::Skeletons);
  void Remove(Animated& animated);

  void Animate() override;

 private:
  struct Entry {
    std::weak_ptr<const char> life;
    Animated* animated;
    Phase phase;
    std::uint64_t serial;
  };
  Engine& engine_;
  std::vector<Entry> entries_;  // by phase, then by first enabling
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
