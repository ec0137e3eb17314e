#pragma once
/// Boxes the walking hero bumps from below.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "gameplay/objects/box/box_bump.h"
#include "gameplay/objects/box/box_state.h"
#include "gameplay/objects/box/i_box.h"
#include "gameplay/objects/box/i_map_object.h"
#include "gameplay/objects/item_type.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace nubo {

class EnemyControl;
class ItemSuper;
class MapControl;

/// A box: gives a coin for each bump, releases an item, or (a plain box) breaks under a grown hero.
/// A bump lifts it briefly, hits the creeps standing on it and turns the grow items walking on it.
class BoxControl : public engine::Component, public IMapObject, public IBox {
 public:
  /// Units per second of the bump lift, and its height.
  static constexpr float VIBRANT_VELOCITY = 4;
  static constexpr float VIBRANT_FORCE = 0.4f;
  /// The break lifts the box this high, this fast, before it bursts.
  static constexpr float EXPLODE_VELOCITY = 5;
  static constexpr float EXPLODE_FORCE = 0.5f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  void Init(MapControl& map);
  /// Kept for the room builder, which sets the room this way.
  void SetMap(MapControl* map);

  engine::Vec2 Position() const override;
  void OnPlayer_Collide(NuboControl& nubo) override;
  int RewardCoin() const override { return rewardCoin; }
  int RewardScore() const override { return rewardScore; }
  /// Raises the rewards to at least 0, as the designer's editor does.
  virtual void OnValidate();

  nubo::BoxType BoxType() const { return boxType; }
  void SetBoxType(nubo::BoxType type) { boxType = type; }
  ItemType RewardItem() const { return rewardItem; }
  void SetRewardItem(ItemType item) { rewardItem = item; }
  void SetRewardCoin(int coin) { rewardCoin = coin; }
  void SetRewardScore(int score) { rewardScore = score; }
  BoxState State() const { return state; }
  NuboControl* NuboVibrant() const { return nuboVibrant.Get(); }
  bool IsShow() const { return isShow; }
  bool IsFake() const { return isFake; }
  int NumberCoin() const { return numberCoin; }
  static engine::Vec2 Size() { return {0.68f, 0.68f}; }
  MapControl* Map() const { return mapControl.Get(); }

 private:
  void SetState_Vibrant();
  void SetState_Explode();
  engine::Routine Animation_Vibrant();
  engine::Routine Animation_Explode();
  void OnVibrant_Up();
  void OnVibrant_Down();
  void Disable_FakeImage();
  void AddScore();
  void PlayClip(const engine::AudioClip& clip) const;
  engine::SpriteRenderer* Render() const;
  engine::BoxCollider* Collider() const;

  nubo::BoxType boxType = nubo::BoxType::Normal;
  engine::AudioClip clipVibrant;
  engine::AudioClip clipExplode;
  engine::AudioClip clipItemShow;
  engine::SpriteRef materialDestroy;  // the burst's particle
  engine::SpriteRef spriteNormal;
  engine::SpriteRef spriteDisable;
  engine::Color renderDisableColor{0.5f, 0.5f, 0.5f, 1};
  bool isFake = false;
  engine::SpriteRef spriteFake;
  bool isShow = true;
  ItemType rewardItem = ItemType::Super;
  int rewardCoin = 5;
  int rewardScore = 50;

  engine::Ref<MapControl> mapControl;
  engine::Ref<NuboControl> nuboVibrant;
  BoxState state = BoxState::Normal;
  int numberCoin = 0;
  BoxBump bump;
  mutable engine::Ref<engine::SpriteRenderer> render;
  mutable engine::Ref<engine::BoxCollider> collider;
};

}  // namespace nubo
