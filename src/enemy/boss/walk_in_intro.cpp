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

  const float half = CamWidth() / 2;
  // A hero level with the boss brings it in from the left.
  const bool fromRight = nubo->Position().x < Boss()->Position().x;
  engine::Object& body = Boss()->GetObject();
  const float bossStart =
      fromRight ? BattlePoint() + half + bossSpace_BattleZone : BattlePoint() - half - bossSpace_BattleZone;
  body.SetPosition({bossStart, body.Position().y});
  const float nuboTarget = fromRight ? BattlePoint() - half + NuboPoint_BattleZone()
                                     : BattlePoint() + half - NuboPoint_BattleZone();
  co_await WalkNubo(nubo, nuboTarget, fromRight ? DirectionState::Right : DirectionState::Left);
  if (!nubo || !Boss()) co_return;
  skin = Boss()->Skin();
  if (skin) co_await engine::Seconds(skin->SetAnim_Grrr());
  if (!nubo || !Boss()) co_return;

  LockCamera();
  skin = Boss()->Skin();
  if (skin) skin->SetEnableFootStep(true);
  const float bossTarget = fromRight ? BattlePoint() + half - BossPoint_BattleZone()
                                     : BattlePoint() - half + BossPoint_BattleZone();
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
