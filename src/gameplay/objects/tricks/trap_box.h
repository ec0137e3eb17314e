#pragma once
/// A box that looks like any other until it is bumped, and then plays its trick.

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"
#include "gameplay/objects/box/box_bump.h"
#include "gameplay/objects/box/box_state.h"
#include "gameplay/objects/box/i_box.h"
#include "gameplay/objects/box/i_map_object.h"
#include "gameplay/objects/tricks/troll_object.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

/// A trick box. A bump lifts it and hits what stands on it like a plain box; what it does besides
/// (fall, release creeps, pay a coin) is up to its companions, bound to its events by the designer.
/// Without companions it answers one bump only.
class TrapBox : public TrollObject, public IMapObject, public IBox {
 public:
  /// Units per second of the bump lift, and its height.
  static constexpr float VIBRANT_VELOCITY = 4;
  static constexpr float VIBRANT_FORCE = 0.4f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  /// The collider's middle in the world.
  engine::Vec2 Position() const override;
  /// The collider's size in the world.
  engine::Vec2 Size() const;
  void OnPlayer_Collide(NuboControl& nubo) override;
  int RewardCoin() const override { return rewardCoin; }
  int RewardScore() const override { return rewardScore; }

  /// The used-up look.
  void SetState_None();
  /// Ready to be bumped again.
  void SetState_Normal();
  BoxState State() const { return state; }
  bool IsShow() const { return isShow; }
  bool IsFake() const { return isFake; }
  MapControl* GetMapControl() const { return Map(); }
  engine::Rigidbody* Body() const;

 protected:
  void Init_Troll() override;

 private:
  engine::Routine Animation_Vibrant();
  engine::SpriteRenderer* Render() const;
  engine::BoxCollider* Collider() const;

  engine::AudioClip clipVibrant;
  engine::SpriteRef spriteNormal;
  engine::SpriteRef spriteDisable;
  engine::Color colorNormal{1, 1, 1, 1};
  engine::Color colorDisable{0.5f, 0.5f, 0.5f, 1};
  bool isFake = false;
  engine::SpriteRef spriteFake;
  bool isShow = true;
  int rewardCoin = 0;
  int rewardScore = 0;
  engine::Event onInit;
  engine::Event onPlayerKich;
  engine::Event onVibrantUp;
  engine::Event onVibrantDown;

  BoxState state = BoxState::Normal;
  engine::Ref<NuboControl> nuboVibrant;
  BoxBump bump;
  mutable engine::Ref<engine::SpriteRenderer> render;
  mutable engine::Ref<engine::BoxCollider> collider;
  mutable engine::Ref<engine::Rigidbody> body;
};

}  // namespace nubo
