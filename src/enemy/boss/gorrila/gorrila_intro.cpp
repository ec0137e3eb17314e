#include "enemy/boss/gorrila/gorrila_intro.h"

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

namespace {
/// Seconds before the story starts, and the camera's rest on the arena before the landing.
constexpr float kRest = 0.5f;
constexpr float kArrivalRest = 1.5f;
}  // namespace

float GorrilaIntro::PileX() const {
  const engine::Object* pile = tfDongDo.Get();
  return pile ? pile->Position().x : BattlePoint();
}

engine::Routine GorrilaIntro::Animation_Intro(engine::Ref<NuboControl> nubo) {
  if (BossSkin* skin = Boss()->Skin()) skin->SetAnim_Idle();
  co_await engine::Seconds(kRest);
  if (!nubo || !Boss()) co_return;

  // The pile and the boss go to the side away from the hero; a hero level with the boss brings it
  // in from the left.
  const bool fromRight = nubo->Position().x < Boss()->Position().x;
  engine::Object& body = Boss()->GetObject();
  if (engine::Object* pile = tfDongDo.Get()) {
    pile->SetParent(body.Parent());
    const float x = InsideEdge(fromRight, kPileInset);
    pile->SetPosition({x, pile->Position().y});
  }
  const float y = body.Position().y;
  body.SetPosition({InsideEdge(fromRight, -bossSpace_BattleZone), y});
  if (BossMove* move = Boss()->Mover())
    move->Set_Direct(fromRight ? DirectionState::Left : DirectionState::Right);
  if (BossSkin* skin = Boss()->Skin()) co_await engine::Seconds(skin->SetAnim_Grrr());
  if (!nubo || !Boss()) co_return;

  if (BossSkin* skin = Boss()->Skin()) skin->SetAnim_IntroIdle();  // in the air, out of sight
  co_await WalkNuboToPost(nubo, fromRight);
  if (!nubo || !Boss()) co_return;
  LockCamera();
  co_await engine::Seconds(kArrivalRest);
  if (!nubo || !Boss()) co_return;

  Boss()->GetObject().SetPosition({InsideEdge(fromRight, BossMark()), y});
  if (BossSkin* skin = Boss()->Skin()) co_await engine::Seconds(skin->SetAnim_Intro());
  if (!nubo || !Boss()) co_return;
  if (BossSkin* skin = Boss()->Skin()) co_await engine::Seconds(skin->SetAnim_Grrr());
  if (!nubo || !Boss()) co_return;
  EndIntro(*nubo);
}

}  // namespace nubo
