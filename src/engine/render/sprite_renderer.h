#pragma once
/// Sprites in the world: the component that draws one, and how it fills its size.

#include <span>
#include <string>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// How a sprite fills its drawn size: stretched whole, nine-sliced by its border, or repeated.
enum class DrawMode : int { Simple = 0, Sliced = 1, Tiled = 2 };
std::span<const char* const> EnumNames(DrawMode);

/// Names a drawable's sorting fields once, for every drawing component.
void DescribeSorting(Fields& fields, Drawable& drawable);

/// Draws one sprite at its object, around the sprite's pivot, under the object's rotation and scale
/// (a negative x scale faces it left; flips mirror about the pivot the same way).
class SpriteRenderer final : public Component, public Drawable {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  ~SpriteRenderer() override;

  const Sprite* GetSprite() const { return sprite.Get(); }
  void SetSprite(const Sprite* value) { sprite.Set(value); }
  /// By name; false (and logs) when there is no such sprite.
  bool SetSprite(const std::string& name);
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool FlipX() const { return flipX; }
  void SetFlipX(bool on) { flipX = on; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool on) { flipY = on; }
  DrawMode GetDrawMode() const { return drawMode; }
  void SetDrawMode(DrawMode mode) { drawMode = mode; }
  /// The drawn size in world units before the object's scale: the sprite's own size when simple,
  /// or when sliced or tiled with no size given.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  SortingLayer GetSortingLayer() const { return static_cast<SortingLayer>(sortingLayer); }
  void SetSortingLayer(SortingLayer layer) { sortingLayer = static_cast<int>(layer); }

  /// The drawn rectangle in the object's own units (before rotation and scale), around the pivot.
  Rect LocalBounds() const;
  /// The world rectangle that holds the drawn sprite; empty without a sprite.
  Rect Bounds() const override;
  void Emit(DrawList& out) override;

 private:
  /// Where the object's units land in the world, flips included.
  void Axes(Vec2& origin, Vec2& xAxis, Vec2& yAxis) const;

  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{};  // sliced and tiled only
  bool registered_ = false;
};

}  // namespace engine
