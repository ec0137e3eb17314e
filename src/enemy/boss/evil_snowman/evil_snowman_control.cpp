/*
 * Runs the snowman's volley as a routine that alternates between rolling a ball and throwing it,
 * while the gun does the work on the ball itself. The skin calls back in the middle of each
 * animation, `OnCallSnowBall` to make the ball and `OnFire` to let it go, and the routine waits
 * out the animation's length. The fight can end during any wait, so both the routine and the
 * callbacks ask `IsFighting` again before they act.
 */
#include "enemy/boss/evil_snowman/evil_snowman_control.h"

#include <algorithm>

#include "enemy/boss/boss_missile.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/evil_snowman/evil_snowman_gun.h"
#include "enemy/boss/evil_snowman/evil_snowman_skin.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"

namespace nubo {

EvilSnowmanSkin* EvilSnowmanControl::SnowmanSkin() const { return dynamic_cast<EvilSnowmanSkin*>(Skin()); }
EvilSnowmanGun* EvilSnowmanControl::SnowmanGun() const { return dynamic_cast<EvilSnowmanGun*>(Gun()); }

float EvilSnowmanControl::MapTop() const {
  const MapControl* room = Map();
  const TiledControl* tiles = room ? room->Tiled() : nullptr;
  if (!tiles) return BossMissile::kNoTop;
  const engine::Rect rect = tiles->Rect();
  // With the bottom at 0, a room 6 high gives a top of 10 and a room 14 high gives 14.
  return rect.y + std::max(kMinRoomHeight, rect.h);
}

bool EvilSnowmanControl::IsNuboBehind() const {
  const NuboControl* hero = Nubo();
  if (!hero) return false;
  const float x = Position().x, heroX = hero->Position().x;
  // A hero at exactly the same x is not behind, whichever way the snowman faces.
  return Direction() == DirectionState::Left ? heroX > x : heroX < x;
}

engine::Routine EvilSnowmanControl::AnimFire() {
  SetIsFire(false);
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  // The number of throws is read once, at the start of the volley.
  for (int left = NumberFire(); IsFighting() && left > 0;) {
    --left;
    EvilSnowmanSkin* skin = SnowmanSkin();
    co_await engine::Seconds(skin ? skin->SetAnim_CallSnowBall([this] { OnCallSnowBall(); }) : 0);
    if (!IsFighting()) break;
    // Fetched again because the wait may have outlived the skin; without one the step takes no
    // time and no ball is thrown.
    skin = SnowmanSkin();
    co_await engine::Seconds(skin ? skin->SetAnim_Attack([this] { OnFire(); }) : 0);
    if (!IsFighting() || IsNuboBehind()) break;  // a hero behind it ends the volley
    co_await engine::Seconds(DelayFire());
  }
  // Once the fight is over the walk stays switched off; only a volley that ends during the fight
  // turns it back on.
  if (!IsFighting()) co_return;
  if (BossMove* mover = Mover()) mover->SetAutoMove(true);
}

void EvilSnowmanControl::OnCallSnowBall() {
  if (!IsFighting()) return;
  if (EvilSnowmanGun* gun = SnowmanGun()) gun->OnCreate_SnowBall();
}

void EvilSnowmanControl::OnFire() {
  if (!IsFighting()) return;
  if (EvilSnowmanGun* gun = SnowmanGun())
    gun->OnThow_Aimed(Nubo(), BulletCamLeft(), BulletCamRight(), MapTop());
}

void EvilSnowmanControl::DropSnowBall() {
  if (EvilSnowmanGun* gun = SnowmanGun()) gun->SetDestroyBullet();
}

}  // namespace nubo
