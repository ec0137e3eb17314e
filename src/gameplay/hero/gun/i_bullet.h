#pragma once
/// What every hero bullet offers the enemies it hits and the pool that recycles it.

namespace engine {
class Object;
}

namespace nubo {

class EnemyControl;
class NuboControl;

/// A hero bullet as enemies and the pool see it.
class IBullet {
 public:
  virtual ~IBullet() = default;
  /// The hero who fired it.
  virtual nubo::NuboControl* GetNuboControl() const = 0;
  virtual engine::Object& BulletObject() const = 0;
  /// Flying and able to hit.
  virtual bool IsEnable() const = 0;
  /// Damage to a boss; a creep dies of any hit.
  virtual int Dame() const = 0;
  /// It hit that enemy.
  virtual void OnAttackEnemy(EnemyControl* enemy) = 0;
  /// Destroys itself when it ends, instead of going back to the pool.
  virtual void Set_AutoDestroy() = 0;
};

}  // namespace nubo
