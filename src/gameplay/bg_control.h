#pragma once
/// A room's parallax background: rows of copies of one sprite that scroll by their own shares.

#include <array>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

class CameraFollow;

/// Where a layer sits in the view's height.
enum class AlignmentType : int { Top = 0, Mid = 1, Bot = 2 };
inline std::span<const char* const> EnumNames(AlignmentType) {
  static constexpr std::array<const char*, 3> kNames{"Top", "Mid", "Bot"};
  return kNames;
}

/// One layer: a row of copies of its first sprite.
class BgLayer {
 public:
  void Describe(engine::Fields& fields) {
    fields("sprites", sprites);
    fields("alignment", alignment);
    fields("scaleVelocity", scaleVelocity);
    fields("spriteWidth", spriteWidth);
  }

  int Count() const { return static_cast<int>(sprites.size()); }
  /// Null outside the list.
  engine::SpriteRenderer* Item(int index) const;
  AlignmentType Alignment() const { return alignment; }
  void SetAlignment(AlignmentType value) { alignment = value; }
  /// The first copy's sorting order; 0 without copies.
  int OrderLayer() const;
  /// The layer's share of the camera's sideways move: 1 seems fixed, 0 stays in the world.
  float ScaleVelocity() const { return scaleVelocity; }
  void SetScaleVelocity(float share) { scaleVelocity = share; }
  /// One copy's width after scaling, in world units.
  float SpriteWidth() const { return spriteWidth; }

  void SacelSprite(float scale);
  void Add_Sprite(engine::SpriteRenderer* sprite);
  void InsertS_Sprite(int index, engine::SpriteRenderer* sprite);
  /// The removed copy, or null when the index is outside.
  engine::SpriteRenderer* Remove_Sprite(int index);
  /// The copy when it was in the list, else null.
  engine::SpriteRenderer* Remove_Sprite(engine::SpriteRenderer* sprite);

 private:
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  AlignmentType alignment = AlignmentType::Mid;
  float scaleVelocity = 0;
  float spriteWidth = 1;
};

/// The room's background: a main layer whose sprite fills the view's height, and content layers.
class BgControl final : public engine::Component {
 public:
  /// Copies overlap their neighbours by this much at every wrap, so no seam shows.
  static constexpr float kWrapOverlap = 0.01f;
  /// A bound on wraps in one move, for a layer whose sprite has no width.
  static constexpr int kMaxWrapsPerMove = 4096;

  void Describe(engine::Fields& fields) override {
    fields("mainLayer", mainLayer);
    fields("contentLayers", contentLayers);
  }

  BgLayer& MainLayer() { return mainLayer; }
  std::vector<BgLayer>& ContentLayers() { return contentLayers; }

  /// Fits every layer to the camera's view.
  void SortingLayer(CameraFollow& camera);
  void SortingLayer(engine::Vec2 camPos, float camWidth, float camHeight);
  /// After every camera move, with the sideways distance moved.
  void UpdatePosition(CameraFollow& camera, float deltaX);

 private:
  void ScaleLayer(engine::Vec2 camPos, float camWidth, float camHeight, BgLayer& layer, float scale);
  void DockingLayer(engine::Vec2 camPos, float camHeight, BgLayer& layer, float spriteWidth,
                    float spriteHeight);
  void Layer_UpdatePosition(engine::Vec2 camPos, float camWidth, float camHeight, float deltaX,
                            BgLayer& layer);
  void Layer_Move(float camY, float camHeight, float deltaX, BgLayer& layer);
  engine::SpriteRenderer* CopyOf(const engine::SpriteRenderer& sprite);

  BgLayer mainLayer;
  std::vector<BgLayer> contentLayers;
};

}  // namespace nubo
