/*
 * Aims and launches the cannon's shots along the horizontal. The muzzle position serves both the
 * firing check and the new bullet, so what is tested is where the shot starts; without a fire
 * point it is the cannon's own position.
 */
#include "enemy/cannon/cannon_control.h"

#include "engine/physics/collider.h"

namespace nubo {

void CannonBullet::Init(CannonControl& cannon, DirectionState direction, float maxDistance) {
  const float side = direction == DirectionState::Right ? 1.f : -1.f;
  Begin(cannon, cannon.BodyCollider(), {side, 0}, maxDistance);
}

engine::BoxCollider* CannonControl::BoxCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

engine::Collider* CannonControl::BodyCollider() const { return BoxCollider(); }

engine::Vec2 CannonControl::Muzzle() const {
  return tfFirePoint ? tfFirePoint->Position() : GetObject().Position();
}

bool CannonControl::CanFire() const {
  return CheckFire(Muzzle(), Direction() == DirectionState::Right ? 1 : -1);
}

void CannonControl::Firing() {
  engine::Object* made = MakeBullet(Muzzle());
  // The distance limit and direction reach the bullet only through Init, so the made object must
  // carry a CannonBullet.
  if (CannonBullet* bullet = made ? made->Find<CannonBullet>() : nullptr)
    bullet->Init(*this, Direction(), BulletDistance());
}

}  // namespace nubo
