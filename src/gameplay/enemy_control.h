#pragma once
/// The base of every creep and boss: its room and kill bounds, its single death, and the hooks
/// through which the hero, hero bullets, boxes, traps and other enemies act on it.

#include "engine/core/object.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/play_state.h"
#include "gameplay/move.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace nubo {

class IBullet;
class ITrap;
class MapControl;
class NuboControl;

/// A creep or a boss. It belongs to one room, dies exactly once, and dies when it leaves the room's
/// kill bounds: one unit past the left edge, the right edge itself, half a unit below the floor.
class EnemyControl : public engine::Component {
 public:
  /// How far past the room's left edge and below its bottom an enemy may go before it dies.
  static constexpr float kKillMarginLeft = 1;
  static constexpr float kKillMarginBot = 0.5f;

  void Describe(engine::Fields& fields) override {
    fields("rewardCoin", rewardCoin);
    fields("rewardScore", rewardScore);
  }

  /// The enemy's body collider; may be null.
  virtual engine::Collider* BodyCollider() const = 0;
  /// The rigid body on the enemy's object, looked up once.
  engine::Rigidbody* Rigi2D() const;
  MapControl* Map() const { return map.Get(); }
  bool IsDie() const { return isDie; }
  void SetIsDie(bool die) { isDie = die; }
  /// The enemy's centre in the world.
  virtual engine::Vec2 Position() const = 0;
  virtual DirectionState Direction() const = 0;
  virtual void SetDirection(DirectionState direction) = 0;
  int RewardCoin() const { return rewardCoin; }
  int RewardScore() const { return rewardScore; }
  float MapLeft() const { return mapLeft; }
  float MapRight() const { return mapRight; }
  float MapBot() const { return mapBot; }

  /// Binds the enemy to its room and sets the kill bounds from the room's rectangle.
  void Init(MapControl& room);
  void Update() override;
  void Update_OutOfMapRange();
  /// Kills once; later calls do nothing.
  void SetDie();
  void Rigi2D_AddForce(engine::Vec2 force, ForceMode forceMode);

  // Hit hooks. Each kills (once) unless a kind says otherwise.
  /// A stomp or a mega touch; the hero hears of it afterwards (he bounces after a stomp).
  virtual void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type);
  virtual void OnPlayerBullet_Attack(IBullet& bullet);
  /// A box bumped from below with the enemy on it.
  virtual void OnBox_Attack();
  /// The trap's damage does not matter: a creep dies of any trap.
  virtual void OnTrap_Attack(ITrap& trap);
  /// A moving shell or a boss bullet; `dame` does not matter to a creep.
  virtual void OnEnemy_Attack(EnemyControl& enemy, int dame);
  /// A side touch: hurts the hero unless the enemy is dead or the hero protected.
  virtual void OnAttack_Player(NuboControl& nubo);
  /// This enemy's trigger touches another enemy's; nothing by default.
  virtual void OnAttack_Enemy(EnemyControl& enemy);

 protected:
  virtual void Init_Child() {}
  /// The death step; runs exactly once, with IsDie already true.
  virtual void SetDie_Child() = 0;

 private:
  int rewardCoin = 0;   // paid by bosses only
  int rewardScore = 0;  // given when a creep dies
  bool isDie = false;
  bool hasBounds = false;  // a room without a tile grid has no kill bounds
  float mapLeft = 0, mapRight = 0, mapBot = 0;
  engine::Ref<MapControl> map;
  mutable engine::Ref<engine::Rigidbody> rigi2D;
};

}  // namespace nubo
