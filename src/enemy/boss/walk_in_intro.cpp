/*
 * Stages the entrance as one coroutine in which each walk or animation must finish before the next
 * begins. Hero and boss may vanish during a wait, so both are checked and the skin is fetched
 * again after it. Only a run that gets to the last line calls EndIntro.
 */
#include "enemy/boss/walk_in_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

engine::Routine WalkInIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  BossControl* boss = Boss();
  BossSkin* skin = boss->Skin();
  if (skin) co_await engine::Seconds(skin->SetAnim_Grrr());
  if (!nubo || !Boss()) co_return;

  // A hero level with the boss brings it in from the left.
  const bool fromRight = nubo->Position().x < Boss()->Position().x;
  engine::Object& body = Boss()->GetObject();
  // A negative inset lies outside the view: with 2 the boss is put two units beyond its edge, at
  // its old height.
  body.SetPosition({InsideEdge(fromRight, -bossSpace_BattleZone), body.Position().y});
  co_await WalkNuboToPost(nubo, fromRight);
  if (!nubo || !Boss()) co_return;
  skin = Boss()->Skin();
  if (skin) co_await engine::Seconds(skin->SetAnim_Grrr());
  if (!nubo || !Boss()) co_return;

  LockCamera();
  skin = Boss()->Skin();
  if (skin) skin->SetEnableFootStep(true);
  const float bossTarget = InsideEdge(fromRight, BossPoint_BattleZone());
  co_await WalkBoss(bossTarget, fromRight ? DirectionState::Left : DirectionState::Right);
  if (!nubo || !Boss()) co_return;
  skin = Boss()->Skin();
  if (skin) {
    skin->SetEnableFootStep(false);  // and they stay off for the fight
    co_await engine::Seconds(skin->SetAnim_Happy());
  }
  if (!nubo || !Boss()) co_return;
  EndIntro(*nubo);
}

}  // namespace nubo
