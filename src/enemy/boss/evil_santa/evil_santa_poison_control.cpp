/*
 * One routine takes the pool from its first growth to the destruction of its own object, and
 * `isEnable` marks the span in which it can hurt. Trigger contacts arrive separately, on entering
 * and on staying, and both end in `Hurt`, which checks that flag before it looks for a hero. The
 * hit is then handed to the hero in the name of the boss given to `Init`.
 */
#include "enemy/boss/evil_santa/evil_santa_poison_control.h"

#include <cmath>

#include "enemy/boss/evil_santa/evil_santa_control.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void EvilSantaPoisonControl::Describe(engine::Fields& fields) {
  fields("skeAnim", skeAnim);
  fields("animShow", animShow);
  fields("animIdle", animIdle);
  fields("animHide", animHide);
  fields("minColliderSize", minColliderSize);
  fields("maxColliderSize", maxColliderSize);
  fields("life", life);
}

void EvilSantaPoisonControl::Init(EvilSantaControl* boss) { bossControl = boss; }

engine::BoxCollider* EvilSantaPoisonControl::BoxCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

// Waits before it subtracts, so the frame in which the count begins costs nothing. At 0.016 s a
// frame, 0.04 s ends on the third frame; zero or less returns without waiting.
engine::Routine EvilSantaPoisonControl::CountDown(float seconds) {
  while (seconds > 0) {
    co_await engine::NextFrame();
    seconds -= GetEngine().GetTime().deltaTime;
  }
}

engine::Routine EvilSantaPoisonControl::IE_Poison() {
  isEnable = true;
  if (engine::BoxCollider* box = BoxCollider()) box->SetSize(minColliderSize);
  float show = skeAnim ? skeAnim->SetAnimation(0, animShow, false).Length() : 0;
  const engine::Vec2 span{maxColliderSize.x - minColliderSize.x, maxColliderSize.y - minColliderSize.y};
  // The size moves in a straight line, so width and height arrive together. From 0.3 x 0.2 to 1.6
  // x 0.3 the span is about 1.304, and a show of 0.5 s gives a growth of about 2.61 units a
  // second. A show of zero length would divide by zero, hence the test.
  const float growth = show > 0 ? span.Length() / show : 0;
  while (show > 0) {
    const float dt = GetEngine().GetTime().deltaTime;
    if (engine::BoxCollider* box = BoxCollider())
      box->SetSize(engine::MoveTowards(box->Size(), maxColliderSize, growth * dt));
    show -= dt;
    co_await engine::NextFrame();
  }
  // Sets the exact full size, whatever the frame steps added up to, and also when there was no
  // show animation to grow through.
  if (engine::BoxCollider* box = BoxCollider()) box->SetSize(maxColliderSize);
  if (skeAnim) skeAnim->SetAnimation(0, animIdle, true);
  co_await CountDown(life);
  const float hide = skeAnim ? skeAnim->SetAnimation(0, animHide, false).Length() : 0;
  co_await CountDown(hide);
  isEnable = false;
  GetObject().Destroy();
}

void EvilSantaPoisonControl::Hurt(engine::Collider& other) {
  if (!isEnable) return;
  NuboControl* nubo = other.BodyObject().Find<NuboControl>();
  if (!nubo || nubo->IsDie() || nubo->IsMega()) return;
  nubo->OnEnemy_Attack(bossControl.Get());
}

}  // namespace nubo
