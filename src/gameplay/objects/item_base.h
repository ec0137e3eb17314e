#pragma once
/// What the three power-up items share: rising out of the box, being touched, going back.

#include "engine/core/object.h"
#include "gameplay/objects/i_item.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

class ItemManager;
class NuboControl;

/// The shared life of an item: it rises out of its box without a collider or gravity, then becomes
/// solid and collectable; touched by the playing hero it gives its effect and 100 score.
class ItemBase : public engine::Component, public IItem {
 public:
  static constexpr int RewardScore = 100;
  /// The rise out of the box: its height and speed (units per second).
  static constexpr float kRiseHeight = 0.5f;
  static constexpr float kRiseVelocity = 3;

  void OnCollisionEnter(const engine::Collision& hit) override { OnTouch(hit); }
  void OnCollisionStay(const engine::Collision& hit) override { OnTouch(hit); }

  /// Puts the item at `position` and starts its rise.
  virtual void Init(ItemManager& manager, int id, engine::Vec2 position);

  bool IsEnable() const override { return isEnable; }
  int InstanceID() const override { return instanceID; }
  engine::Object& ItemObject() const override { return GetObject(); }
  engine::Vec2 Position() const override;
  void Rigi2D_AddForce(engine::Vec2 force, ItemForceMode mode) override;
  void Set_Destroy() override;

  engine::BoxCollider* Collider() const;
  engine::Rigidbody* Body() const;
  engine::SpriteRenderer* Render() const;

 protected:
  /// The hero the pool plays for; null without one.
  NuboControl* Nubo() const;
  /// The rise is over: the item can be collected.
  virtual void OnRisen() { isEnable = true; }
  /// The item's own effect on the hero.
  virtual void GiveTo(NuboControl& nubo) = 0;

  engine::Ref<ItemManager> manager;
  bool isEnable = false;

 private:
  engine::Routine AnimationItem();
  void OnTouch(const engine::Collision& hit);

  int instanceID = 0;
  float gravityScale = 1;  // the template's, kept from the first hand-out
  bool gravityKnown = false;
  mutable engine::Ref<engine::BoxCollider> collider;
  mutable engine::Ref<engine::Rigidbody> body;
  mutable engine::Ref<engine::SpriteRenderer> render;
};

/// An item that stays collectable for `lifeTime` seconds and blinks through its last three.
class ItemTimed : public ItemBase {
 public:
  /// The blink: the last seconds of life, and the time between two blinks.
  static constexpr float kBlinkTime = 3;
  static constexpr float kBlinkStep = 0.1f;
  static constexpr float kBlinkAlpha = 0.5f;

  void Describe(engine::Fields& fields) override { fields("lifeTime", lifeTime); }
  void Update() override;

  float TimeLife() const { return timeLife; }

 protected:
  void OnRisen() override;

 private:
  float lifeTime = 15;  // seconds collectable
  float timeLife = 0;
  float timeChangeColor = 0;
};

}  // namespace nubo
