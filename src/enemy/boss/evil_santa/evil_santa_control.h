#pragma once
/// The winter boss: a grim gift-giver in a soot-stained coat who drops out of a chimney into his
/// arena, throws stolen presents and flasks of poison while he walks, and conjures baby snowmen.

#include "enemy/boss/boss_control.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "enemy/boss/evil_santa/magic_call_creep_control.h"
#include "engine/physics/collider.h"

namespace nubo {

class EvilSantaSkin;

/// Patrols between its limits and attacks on a timer while it walks (its gun decides which throw).
/// Whenever its spell is ready and fewer than the most snowmen live, it stops, turns to have room
/// ahead if the arena's edge is too near, and summons one in front of itself. It reports its body
/// collider, so its centre and the death's disabled collider are the box's.
class EvilSantaControl final : public BossControl {
 public:
  void Describe(engine::Fields& fields) override;

  void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                        float lockMoveLeft, float lockMoveRight) override;
  /// The summon animation's moment: the spell's snowman appears.
  void OnCallSnowBall();

  /// The body box, looked up when the room sets the boss up.
  engine::BoxCollider* BoxCollider() const;
  EvilSantaSkin* SantaSkin() const;
  EvilSantaGun* SantaGun() const { return santaGun.Get(); }
  MagicCallCreepControl* BossMagic() const { return bossMagic.Get(); }
  bool IsCallSnowBall() const { return isCallSnowBall; }

 protected:
  void Init_Child() override;
  void Update_Fighting() override;
  void OnPrepare_Die() override;
  void OnPrepare_Win() override;
  engine::Routine Celebrate() override;

 private:
  engine::Routine IE_MagicCallsnowMan();

  engine::Ref<EvilSantaGun> santaGun;
  engine::Ref<MagicCallCreepControl> bossMagic;
  mutable engine::Ref<EvilSantaSkin> santaSkin;
  bool isCallSnowBall = false;
};

}  // namespace nubo
