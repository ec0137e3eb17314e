/*
 * Fires a bullet from each point that passes its checks, in the direction in which the point lies
 * from the barrel. Firing walks the points, CheckFire_GunPoint filters them by the four switches
 * and by reach, and Init sends the bullet off along a unit vector. Directions are worked out at
 * the shot and not stored, so they follow the points when these move. The tables indexed by Direct
 * depend on its order: Left, Up, Right, Down.
 */
#include "enemy/gun/gun_control.h"

#include "engine/physics/collider.h"

namespace nubo {

namespace {

engine::Vec2 UnitOf(EnemyGun::Direct direct) {
  switch (direct) {
    case EnemyGun::Direct::Left:
      return {-1, 0};
    case EnemyGun::Direct::Up:
      return {0, 1};
    case EnemyGun::Direct::Right:
      return {1, 0};
    case EnemyGun::Direct::Down:
      return {0, -1};
  }
  // Only a value outside the four directions gets here, and it counts as up.
  return {0, 1};
}

}  // namespace

void GunBullet::Init(GunControl& gunControl, EnemyGun::Direct direct, float maxDistance) {
  Begin(gunControl, gunControl.BodyCollider(), UnitOf(direct), maxDistance);
}

engine::CircleCollider* GunControl::CircleCollider() const {
  // A search that finds nothing is not remembered, so the next call tries again.
  if (!circleCollider) circleCollider = Find<engine::CircleCollider>();
  return circleCollider.Get();
}

engine::Collider* GunControl::BodyCollider() const { return CircleCollider(); }

void GunControl::ChangeDirect(EnemyGun::Direct direct) {
  static constexpr float kDegrees[] = {180, 90, 0, 270};  // by Direct
  if (tfGun) tfGun->SetLocalRotation(kDegrees[static_cast<int>(direct)]);
}

// With the barrel at 0, 0, a point at 0.0005, 1 is within kSameLine sideways and gives Up, while
// one at 1, -1 gives Right because the sides are tested first. A point right on the barrel also
// gives Up.
EnemyGun::Direct GunControl::GetDirect_GunPoint(const engine::Object& point) const {
  const engine::Vec2 at = point.Position();
  const engine::Vec2 gun = tfGun ? tfGun->Position() : GetObject().Position();
  // A turned barrel leaves its points a rounding error off the line they were set on.
  if (at.x < gun.x - kSameLine) return EnemyGun::Direct::Left;
  if (at.x > gun.x + kSameLine) return EnemyGun::Direct::Right;
  if (at.y < gun.y - kSameLine) return EnemyGun::Direct::Down;
  return EnemyGun::Direct::Up;
}

void GunControl::SetFire(EnemyGun::Direct direct, bool on) {
  bool* flags[] = {&fireLeft, &fireUp, &fireRight, &fireDown};  // by Direct
  *flags[static_cast<int>(direct)] = on;
}

bool GunControl::CheckFire_GunPoint(const engine::Object& point, EnemyGun::Direct direct) const {
  const bool allowed[] = {fireLeft, fireUp, fireRight, fireDown};  // by Direct
  if (!allowed[static_cast<int>(direct)]) return false;
  // A shot up or down has no horizontal side, so it passes 0.
  const int side = direct == EnemyGun::Direct::Right ? 1 : direct == EnemyGun::Direct::Left ? -1 : 0;
  return CheckFire(point.Position(), side);
}

void GunControl::Firing() {
  for (const engine::Ref<engine::Object>& ref : tfFirePoints) {
    const engine::Object* point = ref.Get();
    // An empty entry is passed over, and the other points still fire.
    if (!point) continue;
    const EnemyGun::Direct direct = GetDirect_GunPoint(*point);
    if (!CheckFire_GunPoint(*point, direct)) continue;
    engine::Object* made = MakeBullet(point->Position());
    if (GunBullet* bullet = made ? made->Find<GunBullet>() : nullptr)
      bullet->Init(*this, direct, BulletDistance());
  }
}

}  // namespace nubo
