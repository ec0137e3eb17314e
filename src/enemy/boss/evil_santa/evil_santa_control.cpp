/*
 * Decides on each fighting update whether the boss summons a snowman, starts a throw or just goes
 * on walking. The spell and the gun keep their own delays; this class asks them whether they are
 * ready and holds back both while its summon flag is set. A summon runs as a coroutine that halts
 * the patrol, plays the animation and lets the animation's callback create the snowman. Setup must
 * reach the skin and intro before a fight, and each fight gives the gun and the spell the arena's
 * edges again.
 */
#include "enemy/boss/evil_santa/evil_santa_control.h"

#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/evil_santa/evil_santa_gun.h"
#include "enemy/boss/evil_santa/evil_santa_intro.h"
#include "enemy/boss/evil_santa/evil_santa_skin.h"
#include "enemy/boss/evil_santa/magic_call_creep_control.h"
#include "engine/physics/collider.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void EvilSantaControl::Describe(engine::Fields& fields) {
  BossControl::Describe(fields);
  fields("santaGun", santaGun);
  fields("bossMagic", bossMagic);
}

// Null when the body is missing or its collider is not a box, so callers test the result.
engine::BoxCollider* EvilSantaControl::BoxCollider() const {
  return dynamic_cast<engine::BoxCollider*>(BodyCollider());
}

// Looked up on first use and kept; while the base skin is not there yet nothing is stored, and the
// next call tries again.
EvilSantaSkin* EvilSantaControl::SantaSkin() const {
  if (!santaSkin && Skin()) santaSkin = Skin()->Find<EvilSantaSkin>();
  return santaSkin.Get();
}

void EvilSantaControl::Init_Child() {
  BossControl::Init_Child();
  MapControl* room = Map();
  if (EvilSantaSkin* skin = SantaSkin()) skin->Init(room ? room->Camera() : nullptr);
  if (auto* intro = dynamic_cast<EvilSantaIntro*>(Intro())) intro->Init_Room();
}

void EvilSantaControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft,
                                        float camRight, float lockMoveLeft, float lockMoveRight) {
  BossControl::OnBegin_Fighting(hero, camera, camLeft, camRight, lockMoveLeft, lockMoveRight);
  // A summon cut short in an earlier fight could leave this set, and Update_Fighting would then
  // return at once for the whole new fight.
  isCallSnowBall = false;
  MapControl* room = Map();
  if (!room) return;
  if (MagicCallCreepControl* magic = bossMagic.Get()) magic->Init(*room, camLeft, camRight);
  if (EvilSantaGun* gun = santaGun.Get()) gun->Init(*room, camLeft, camRight);
}

// A summon that is due goes before an attack that is due; no attack starts while it runs.
void EvilSantaControl::Update_Fighting() {
  if (!IsFighting() || isCallSnowBall) return;
  const NuboControl* hero = Nubo();
  if (!hero || !hero->IsPlaying()) return;
  MagicCallCreepControl* magic = bossMagic.Get();
  if (magic && !magic->IsDelay() && !magic->IsActive()) {
    // The return below keeps the gun from starting a throw in the same update as the summon.
    Run(IE_MagicCallsnowMan());
    return;
  }
  EvilSantaGun* gun = santaGun.Get();
  if (gun && !gun->IsDelay() && !gun->IsActive()) gun->Set_Attack();
}

engine::Routine EvilSantaControl::IE_MagicCallsnowMan() {
  BossMove* mover = Mover();
  if (mover) mover->SetAutoMove(false);
  isCallSnowBall = true;
  const DirectionState facing = Direction();
  // The snowman comes in front: turn first if the edge ahead is too near for it.
  const float space = bossMagic ? bossMagic->MagicZoneSpace() : 0;
  // With the left bullet edge at 0, the boss at x 3 facing left and a zone of 4, 4 > 3 turns him
  // right. The tests use the facing stored at the start, so he turns once at most, even when both
  // sides are tight.
  const float x = Position().x;
  if (facing == DirectionState::Left && space > x - BulletCamLeft())
    SetDirection(DirectionState::Right);
  else if (facing == DirectionState::Right && space > BulletCamRight() - x)
    SetDirection(DirectionState::Left);
  EvilSantaSkin* skin = SantaSkin();
  // The wait lasts as long as the animation, and the callback fires within it, while the boss
  // still has the turned direction. Without a skin the wait is 0 and no snowman is called.
  co_await engine::Seconds(skin ? skin->SetAnim_CallSnowBall([this] { OnCallSnowBall(); }) : 0);
  // Cleared before the fight is checked, so a fight that ended during the animation does not leave
  // the flag set. In that case the old facing and the patrol are not restored either.
  isCallSnowBall = false;
  if (!IsFighting()) co_return;
  SetDirection(facing);
  if (BossMove* walk = Mover()) {
    walk->SetAutoMove(true);
    walk->Set_Move();
  }
}

void EvilSantaControl::OnCallSnowBall() {
  // The fight may end between the start of the animation and this callback, so it is checked again
  // here.
  if (!IsFighting()) return;
  if (MagicCallCreepControl* magic = bossMagic.Get()) magic->CallSnowMan(Direction());
}

void EvilSantaControl::OnPrepare_Die() {
  // This reaches only what is still in the hand, since the gun forgets an item or a flask once it
  // is thrown.
  if (EvilSantaGun* gun = santaGun.Get()) gun->SetDestroyBullet();
  if (BossSkin* skin = Skin()) skin->Set_TimeScale(1);
}

void EvilSantaControl::OnPrepare_Win() {
  if (EvilSantaGun* gun = santaGun.Get()) gun->SetDestroyBullet();
  if (BossSkin* skin = Skin()) skin->Set_TimeScale(1);
}

// After the roar and the dance its snowmen vanish; the next fight starts without them.
engine::Routine EvilSantaControl::Celebrate() {
  co_await BossControl::Celebrate();
  if (MagicCallCreepControl* magic = bossMagic.Get()) magic->ClearSnowMan();
}

}  // namespace nubo
