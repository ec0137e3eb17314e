#pragma once
/// The grow item.

#include "gameplay/move.h"
#include "gameplay/objects/item_base.h"

namespace nubo {

/// Walks along the ground and makes a small hero big. It never expires; it is removed when it walks
/// out of the room.
class ItemSuper final : public ItemBase, public IMoveData {
 public:
  /// Seconds after the rise before it can be touched and walks.
  static constexpr float kWakeDelay = 0.2f;

  void Describe(engine::Fields& fields) override { fields("velocity", velocity); }
  void FixedUpdate() override;

  void Init(ItemManager& manager, int id, engine::Vec2 position) override;
  /// Faces the hero when released toward him, else the way the hero faces.
  void SetDirection_Start(bool toNubo);
  /// A box under it was bumped: it turns around.
  void OnChangeDirect_Box();

  ItemType Type() const override { return ItemType::Super; }
  float Velocity() const override { return velocity; }
  engine::Vec2 Position() const override { return ItemBase::Position(); }
  engine::Vec2 Size() const override;
  DirectionState Direction() const override;
  void SetDirection(DirectionState direction);
  nubo::Move* MoveControl() const;
  engine::BoxCollider* BoxCollider() const { return Collider(); }
  float MapLeft() const { return mapLeft; }
  float MapRight() const { return mapRight; }
  float MapBot() const { return mapBot; }

 protected:
  void OnRisen() override;
  void GiveTo(NuboControl& nubo) override;

 private:
  engine::Routine Wake();

  float velocity = 3;
  float mapLeft = 0, mapRight = 0, mapBot = 0;
  mutable engine::Ref<nubo::Move> move;
};

}  // namespace nubo
