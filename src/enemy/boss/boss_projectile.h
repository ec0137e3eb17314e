#pragma once
/// What the bosses' thrown and fired projectiles share: their flight, their hit on the hero and their
/// burst.

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

namespace nubo {

class BossControl;

/// A projectile launched with a speed, an acceleration and a range: it flies along its own x axis
/// until it leaves the range or its flight ends otherwise.
class BossProjectile : public engine::Component {
 public:
  /// Degrees in a radian.
  static constexpr float kDegrees = 57.29578f;
  /// The top of a range that has none (its negative: the bottom of one that has none).
  static constexpr float kNoTop = std::numeric_limits<float>::infinity();

  bool IsEnable() const { return isEnable; }
  /// Turns its x axis toward `taget`.
  void LockAt(engine::Vec2 taget);

 protected:
  /// Flying from now on, at `velocity` (negative: backwards) and speeding up by `velocityAcceleration`.
  void Launch(float velocity, float velocityAcceleration, float rangeLeft, float rangeRight,
              float rangeTop = kNoTop, float rangeBot = -kNoTop);
  /// One step of the flight, `dt` seconds long: it moves along its heading, then speeds up toward
  /// `velocityMax` (a negative speed toward -`velocityMax`). Answers whether it has left its range.
  bool Step(float dt, float velocityMax);
  /// Ends the flight; false when it had ended already.
  bool EndFlight();

  float velocity = 0, velocityAcceleration = 0;  // units per second, and per second each second
  float rangeLeft = 0, rangeRight = 0, rangeTop = kNoTop, rangeBot = -kNoTop;
  bool isEnable = false;
};

/// What a projectile met in `other`: no hero, a hero it passes (dead or mega), or one it hurt.
enum class HeroContact { None, Passed, Hurt };
/// Hurts the hero `other` belongs to, in `boss`'s name, unless he is dead or mega.
HeroContact HurtHero(engine::Collider& other, BossControl* boss);

/// A projectile's burst: `effect` shown and played and `clip` heard; done, once the effect has
/// played out, with the effect hidden again.
engine::Routine Burst(engine::Ref<engine::ParticleSystem> effect, engine::AudioClip clip);

}  // namespace nubo
