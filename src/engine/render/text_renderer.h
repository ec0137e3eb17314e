#pragma once
/// Texts in the world: floating score numbers, signs and labels.

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/styled_text.h"

namespace engine {

/// A text drawn at its object, its box centred on the object's position, under the object's rotation
/// and scale. Sizes are world units; the layout is redone only when the text, style or box changes.
class TextRenderer final : public Component, public Drawable, public StyledText {
 public:
  static constexpr float kDefaultSize = 0.5f;  // world units: a little under a tile

  TextRenderer();
  ~TextRenderer() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The box to wrap and fit in, world units; 0 on an axis aligns around the position instead.
  Vec2 BoxSize() const { return box; }
  void SetBoxSize(Vec2 size) { box = size; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  SortingLayer GetSortingLayer() const { return static_cast<SortingLayer>(sortingLayer); }
  void SetSortingLayer(SortingLayer layer) { sortingLayer = static_cast<int>(layer); }

  /// The laid-out text's size in world units, before the object's scale.
  Vec2 MeasuredSize() const { return Current().size; }
  Rect Bounds() const override;
  void Emit(DrawList& out) override;
  void PrepareGlyphs() override;

 private:
  const TextLayout& Current() const;
  /// Where the layout's units (x right, y down from the box's top-left) land in the world.
  void Axes(Vec2& origin, Vec2& xAxis, Vec2& yAxis) const;

  Vec2 box{};
  bool registered_ = false;
};

}  // namespace engine
