#pragma once
/// The mushroom: a toadstool that walks into its arena, roots itself into a spore turret and fires
/// volleys of aimed spore shots on a timer.

#include "enemy/boss/boss_control.h"

namespace nubo {

class MushroomSkinTranform;

/// It walks in its walking form (the base's `bossSkin`), and at the fight's start changes into its
/// turret form (`bossSkinBeta`), in which it stands where it stopped, never turns and never
/// patrols. Half of `delayAttack` after the change, and `delayAttack` after each volley, it fires
/// `numberFire` shots `delayFire` apart, each at the hero, or straight ahead when he is dead or
/// behind it. It can be hit while it changes. It changes back to walk, and dies walking.
class MushroomControl final : public BossControl {
 public:
  void Describe(engine::Fields& fields) override;

  void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                        float lockMoveLeft, float lockMoveRight) override;
  /// The turret's fire point.
  engine::Vec2 FirePoint() const override;

  BossSkin* BossSkinAlpha() const { return Skin(); }
  BossSkin* BossSkinBeta() const { return bossSkinBeta.Get(); }
  MushroomSkinTranform* SkinTranform() const { return skinTranform.Get(); }

 protected:
  void Update_Fighting() override;
  engine::Routine AnimFire() override;
  void OnBegin_Protect() override;
  void OnEnd_Protect() override;
  void OnDie() override;
  float WinStare() const override { return 0; }
  /// The turret's happy dance, then it idles.
  engine::Routine Celebrate() override;

 private:
  void OnComplete_TranformA2B();
  void OnFire();

  engine::Ref<BossSkin> bossSkinBeta;
  engine::Ref<MushroomSkinTranform> skinTranform;
  float delayAttack = 4;  // seconds from the end of a volley to the next; half before the first
  float timeDelayAttack = 0;
};

}  // namespace nubo
