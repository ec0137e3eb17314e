/*
 * Plays the boss's entrance as a timed sequence: the chimney appears at the arena's edge, the
 * camera looks at it and back, the hero walks to his post, and the boss drops in and roars. The
 * hero or the boss may vanish during any wait, so both are tested after each one and the sequence
 * stops if either is gone. Init_Room has to run first, to hang the scenery on the room and let the
 * boss's body pass the chimney. OnAbandon puts the scene back when the entrance is given up.
 */
#include "enemy/boss/evil_santa/evil_santa_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "enemy/boss/evil_santa/evil_santa_skin.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
void SetX(engine::Object& object, float x) { object.SetPosition({x, object.Position().y}); }
}  // namespace

void EvilSantaIntro::Describe(engine::Fields& fields) {
  BossIntro::Describe(fields);
  fields("effectSnow", effectSnow);
  fields("imgFunnel", imgFunnel);
  fields("clipIntro", clipIntro);
  fields("bossSpace_BattleZone", bossSpace_BattleZone);
}

void EvilSantaIntro::Init_Room() {
  MapControl* room = Room();
  if (!room) return;
  // As children of the room, the chimney and the snow stay where they are put when the boss moves.
  if (engine::Object* funnel = imgFunnel.Get()) funnel->SetParent(&room->GetObject());
  if (effectSnow) effectSnow->GetObject().SetParent(&room->GetObject());
  const EvilSantaControl* boss = dynamic_cast<EvilSantaControl*>(Boss());
  engine::Collider* body = boss ? boss->BoxCollider() : nullptr;
  engine::Collider* funnel = imgFunnel ? imgFunnel->Find<engine::Collider>() : nullptr;
  // Without this the chimney's collider would push against the boss, who is placed at the same x.
  if (body && funnel) GetEngine().Physics().IgnoreCollision(*body, *funnel);
}

void EvilSantaIntro::OnAbandon() {
  if (imgFunnel) imgFunnel->SetActive(false);
  // The entrance stops the snow at its start, so giving up midway has to start it again.
  if (effectSnow) effectSnow->Play();
  if (SoundManager* sound = SoundManager::Instance()) sound->Background_EndSub();
}

engine::Routine EvilSantaIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Background_Stop();
    sound->PlaySound(clipIntro, 1);
  }
  if (imgFunnel) imgFunnel->SetActive(true);
  if (effectSnow) effectSnow->Stop(false);
  co_await engine::Seconds(kBeforeFunnel);
  if (!nubo || !Boss()) co_return;

  // The boss comes out on the side away from the hero, facing him.
  const bool fromLeft = nubo->Position().x < Boss()->Position().x;
  const float x = InsideEdge(fromLeft, bossSpace_BattleZone);
  if (BossMove* mover = Boss()->Mover())
    mover->Set_Direct(fromLeft ? DirectionState::Left : DirectionState::Right);
  SetX(Boss()->GetObject(), x);
  if (BossSkin* skin = Boss()->Skin()) skin->SetAnim_IntroIdle();
  // The chimney takes the boss's x and keeps its own height, so the two line up.
  if (imgFunnel) SetX(*imgFunnel, x);
  co_await engine::Seconds(kFunnelShown);
  if (!nubo || !Boss()) co_return;

  CameraFollow* camera = Room() ? Room()->Camera() : nullptr;
  if (camera) camera->Set_LockPositionNow(x, BossControl::kCameraVelocity);
  co_await engine::Seconds(kLookAtFunnel);
  if (!nubo || !Boss()) co_return;
  // The camera is fetched again after the wait instead of trusting the earlier pointer.
  camera = Room() ? Room()->Camera() : nullptr;
  if (camera) camera->Set_LockPositionNow(nubo->Position().x, BossControl::kCameraVelocity);
  co_await engine::Seconds(kLookBack);
  if (!nubo || !Boss()) co_return;

  camera = Room() ? Room()->Camera() : nullptr;
  // The fixed camera position is released before the hero walks; LockCamera takes over once he
  // stands at his post.
  if (camera) camera->Set_UnLockPosition();
  co_await WalkNuboToPost(nubo, fromLeft);
  if (!nubo || !Boss()) co_return;
  if (BossMove* mover = Boss()->Mover()) mover->Set_Stop();
  LockCamera();
  co_await engine::Seconds(kBeforeDrop);
  if (!nubo || !Boss()) co_return;

  const auto* santa = dynamic_cast<EvilSantaControl*>(Boss());
  EvilSantaSkin* drop = santa ? santa->SantaSkin() : nullptr;
  // The drop lasts as long as its animation. Without the skin the wait is 0 and the sequence goes
  // straight on.
  co_await engine::Seconds(drop ? drop->SetAnim_Intro() : 0);
  if (!nubo || !Boss()) co_return;
  if (BossSkin* skin = Boss()->Skin()) skin->SetAnim_Idle();
  co_await engine::Seconds(kAfterDrop);
  if (!nubo || !Boss()) co_return;
  BossSkin* skin = Boss()->Skin();
  co_await engine::Seconds(skin ? skin->SetAnim_Grrr() : 0);
  if (!nubo || !Boss()) co_return;

  if (effectSnow) {
    // The snow is moved to the battle point before it starts again, so it falls where the fight
    // takes place.
    SetX(effectSnow->GetObject(), BattlePoint());
    effectSnow->Play();
  }
  if (BossSkin* idle = Boss()->Skin()) idle->SetAnim_Idle();
  co_await engine::Seconds(kAfterSnow);
  if (!nubo || !Boss()) co_return;
  // Reached only when every step has played with both still present; the early returns above skip
  // it.
  EndIntro(*nubo);
}

}  // namespace nubo
