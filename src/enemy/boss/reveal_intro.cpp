#include "enemy/boss/reveal_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

namespace {
/// Seconds of the short rests between the story's steps.
constexpr float kRest = 0.5f;
/// Seconds the camera rests on the arena before the boss walks in.
constexpr float kArrivalRest = 1.5f;
}  // namespace

void RevealIntro::ShowWaiting() {
  if (BossSkin* skin = Boss() ? Boss()->Skin() : nullptr) skin->SetAnim_IntroIdle();
}

float RevealIntro::Entrance() {
  BossSkin* skin = Boss() ? Boss()->Skin() : nullptr;
  return (skin ? skin->SetAnim_Intro() : 0) + kRest;
}

float RevealIntro::Roar() {
  BossSkin* skin = Boss() ? Boss()->Skin() : nullptr;
  return skin ? skin->SetAnim_Grrr() : 0;
}

float RevealIntro::AfterRoar() {
  if (BossSkin* skin = Boss() ? Boss()->Skin() : nullptr) skin->SetAnim_Idle();
  return kRest;
}

engine::Routine RevealIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  ShowWaiting();
  co_await engine::Seconds(kRest);
  if (!nubo || !Boss()) co_return;

  // The boss is shown outside the arena on the side away from the hero; a hero level with it
  // brings it in from the left.
  const bool fromRight = nubo->Position().x < Boss()->Position().x;
  engine::Object& body = Boss()->GetObject();
  const float revealX = InsideEdge(fromRight, -bossSpace_BattleZone);
  body.SetPosition({revealX, body.Position().y});
  if (BossMove* move = Boss()->Mover())
    move->Set_Direct(fromRight ? DirectionState::Left : DirectionState::Right);
  CameraFollow* camera = Room() ? Room()->Camera() : nullptr;
  if (camera) camera->Set_LockPositionNow(revealX, BossControl::kCameraVelocity);
  co_await engine::Seconds(RevealPause());
  if (!nubo || !Boss()) co_return;

  co_await engine::Seconds(Entrance());
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(Roar());
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(AfterRoar());
  if (!nubo || !Boss()) co_return;

  // Back to the hero, who walks to his side of the arena.
  camera = Room() ? Room()->Camera() : nullptr;
  if (camera) camera->Set_LockPositionNow(nubo->Position().x, BossControl::kCameraVelocity);
  co_await engine::Seconds(kRest);
  if (!nubo || !Boss()) co_return;
  camera = Room() ? Room()->Camera() : nullptr;
  if (camera) camera->Set_UnLockPosition();
  co_await WalkNuboToPost(nubo, fromRight);
  if (!nubo || !Boss()) co_return;
  LockCamera();
  co_await engine::Seconds(kArrivalRest);
  if (!nubo || !Boss()) co_return;

  const float bossTarget = InsideEdge(fromRight, BossPoint_BattleZone());
  co_await WalkBoss(bossTarget, fromRight ? DirectionState::Left : DirectionState::Right);
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(ArrivalRoar());
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(BeforeFight());
  if (!nubo || !Boss()) co_return;
  EndIntro(*nubo);
}

}  // namespace nubo
