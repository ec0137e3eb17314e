#pragma once
/// The volcano golem: a walking mound of cooled lava that bowls fireballs along the arena floor.

#include "enemy/boss/boss_control.h"

namespace nubo {

/// Once each patrol leg, with the hero ahead within `spaceFire`, it stands and throws `numberFire`
/// volleys, `delayFire` apart. A volley is two throws, each sped up by kThrowSpeed and aimed by
/// turning to face the hero; each releases one fireball that rolls along its facing.
class VocalnoGolemControl final : public BossControl {
 public:
  /// The skeleton's playback speed during a throw; the wait stays the throw's normal length.
  static constexpr float kThrowSpeed = 1.5f;
  /// Seconds of idle between the two throws of a volley.
  static constexpr float kBetweenThrows = 0.5f;

 protected:
  void Update_Fighting() override { Update_ArmedAttack(); }
  engine::Routine AnimFire() override;
  /// A death or a won fight in the middle of a throw ends the fast playback.
  void OnPrepare_Die() override { SetThrowSpeed(false); }
  void OnPrepare_Win() override { SetThrowSpeed(false); }

 private:
  void OnFire();
  void FaceHero();
  void SetThrowSpeed(bool fast);
};

}  // namespace nubo
