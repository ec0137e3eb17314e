#pragma once
/// The baby snowman: a small walker that the winter boss summons into its arena.

#include "enemy/patrol_creep.h"
#include "gameplay/hero/nubo_callback.h"

namespace nubo {

/// Walks between the bounds its summoner gives, after a short wait once it is awake, and tells its
/// summoner when it is gone, however it died. Dying, it plays its die animation at one and a half
/// times its speed and drops through the floor.
class BabySlowManControl final : public PatrolCreep {
 public:
  static constexpr float kDieSpeed = 1.5f;
  /// Told with the snowman just before its object goes.
  using DestroyCall = NuboCallback<BabySlowManControl*>;

  void Describe(engine::Fields& fields) override;
  /// Its facing comes from its summoner, not from its mover.
  void Start() override {}
  void Update_Move() override;

  /// Called right after Init: the summoner's callback, the facing, and the patrol's world x bounds.
  void Init_SnowMan(DestroyCall onDestroy, DirectionState direction, float left, float right);

 protected:
  void OnDie() override { Run(SetAnim_Die()); }

 private:
  /// The shared fall-and-vanish death, then the summoner hears of it as the object goes.
  engine::Routine SetAnim_Die();

  float delayActive = 0.5f;  // seconds between waking and the first move
  float timeDelayActive = 0;
  DestroyCall onDestroy;
};

}  // namespace nubo
