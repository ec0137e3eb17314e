/*
 * Plays the entrance as one routine, in which each step waits for the one before. After every wait
 * it checks that the hero and the boss still exist, and leaves without `EndIntro` if either is
 * gone. The side chosen at the start decides the hidden place, the facing, the hero's walk and the
 * landing.
 */
#include "enemy/boss/evil_snowman/evil_snowman_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/evil_snowman/evil_snowman_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

namespace {
// Answers 0 when there is no boss or skin, so the wait built on it ends at once.
float Roar(const BossControl* boss) {
  BossSkin* skin = boss ? boss->Skin() : nullptr;
  return skin ? skin->SetAnim_Grrr() : 0;
}
}  // namespace

engine::Routine EvilSnowmanIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  co_await engine::Seconds(Roar(Boss()));
  if (!nubo || !Boss()) co_return;

  // A hero level with the snowman brings it in from the left.
  const bool fromRight = nubo->Position().x < Boss()->Position().x;
  engine::Object& body = Boss()->GetObject();
  const float height = body.Position().y;
  // The negative inset lies outside the view: with 2, two units beyond the edge. `body` is used
  // only up to the next wait; after that the boss is asked for afresh. The height is kept for the
  // landing.
  body.SetPosition({InsideEdge(fromRight, -bossSpace_BattleZone), height});
  if (BossMove* mover = Boss()->Mover())
    mover->Set_Direct(fromRight ? DirectionState::Left : DirectionState::Right);
  co_await WalkNuboToPost(nubo, fromRight);
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(Roar(Boss()));
  if (!nubo || !Boss()) co_return;

  if (auto* skin = dynamic_cast<EvilSnowmanSkin*>(Boss()->Skin())) skin->SetAnim_IntroFly();
  LockCamera();
  co_await engine::Seconds(kFlyTime);
  if (!nubo || !Boss()) co_return;

  // It lands on its patrol limit on its side, facing inward.
  Boss()->GetObject().SetPosition({InsideEdge(fromRight, BossPoint_BattleZone()), height});
  BossSkin* skin = Boss()->Skin();
  co_await engine::Seconds(skin ? skin->SetAnim_Intro() : 0);
  if (!nubo || !Boss()) co_return;
  co_await engine::Seconds(Roar(Boss()));
  if (!nubo || !Boss()) co_return;
  EndIntro(*nubo);
}

}  // namespace nubo
