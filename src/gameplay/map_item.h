#pragma once
/// The tile objects of a room, which stop drawing while the camera is far from them.

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/i_ground.h"

namespace nubo {

class CameraFollow;
class TiledControl;

namespace Map {

/// One tile object of a room. It keeps the camera x range within which its sprite is drawn; its
/// room's grid switches it on and off.
class Item : public engine::Component, public engine::ObjectListener {
 public:
  ~Item() override;

  /// Margin in world units past the view's half width before a tile is switched off.
  static constexpr float kCullMargin = 0.1f;

  engine::SpriteRenderer* Render() const;
  engine::Vec2 Position() const { return GetObject().Position(); }
  /// The position in whole tiles, halves to the even neighbour.
  engine::Vec2 TitlePos() const;
  bool IsInit() const { return isInit; }
  bool IsRender() const { return isRender; }
  float MinCamPosX() const { return minCamPosX; }
  float MaxCamPosX() const { return maxCamPosX; }

  void Init(TiledControl& tiled, CameraFollow* camera, float camWidthDiv);
  /// Widens or narrows the drawing window for a view of another width (the window was resized).
  void SetCamWidthDiv(float camWidthDiv);
  /// The drawn rectangle in world units: lower left corner and size.
  engine::Rect GetRectRender() const;
  /// Switches the sprite on while the camera is within the window, off otherwise.
  void Update_Render();
  /// Moved since it was set up (a platform's tile): its window follows it, so its grid tests it
  /// every frame.
  bool HasMoved() const { return moved; }
  void Moved(engine::Object& object) override;

 private:
  mutable engine::Ref<engine::SpriteRenderer> render;
  mutable bool renderLooked = false;
  bool isInit = false;
  bool isRender = false;
  bool renderEnable = false;
  bool moved = false;
  bool listening = false;
  engine::Ref<CameraFollow> camFollow;
  engine::Ref<TiledControl> tiledControl;
  engine::Vec2 defaultPos;
  engine::Rect defaultRect;  // GetRectRender at defaultPos
  float minCamPosX = 0, maxCamPosX = 0;
};

/// An invisible wall.
class ItemBarrier final : public Item {};
/// A tile drawn behind a box.
class ItemBox final : public Item {};
/// Scenery.
class ItemDecor final : public Item {};
/// Solid ground.
class ItemGround final : public Item, public IGround {};
/// A tile with no role.
class ItemNone final : public Item {};
/// A one-way platform.
class ItemPlatform final : public Item, public IGround {};

}  // namespace Map
}  // namespace nubo
