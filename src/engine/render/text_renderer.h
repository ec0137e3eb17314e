#pragma once
/// Texts in the world: floating score numbers, signs and labels.

#include <string>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"

namespace engine {

/// A text drawn at its object, its box centred on the object's position, under the object's rotation
/// and scale. Sizes are world units; the layout is redone only when the text, style or box changes.
class TextRenderer final : public Component, public Drawable, public TextSource {
 public:
  static constexpr float kDefaultSize = 0.5f;  // world units: a little under a tile

  TextRenderer();
  ~TextRenderer() override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& GetText() const { return text; }
  void SetText(const std::string& value) { text = value; }
  const FontRef& Font() const { return style.font; }
  void SetFont(FontRef font) { style.font = std::move(font); }
  float Size() const { return style.size; }
  void SetSize(float size) { style.size = size; }
  Color GetColor() const { return style.color; }
  /// The fill; its alpha fades the outline too.
  void SetColor(Color color) { style.color = color; }
  Color OutlineColor() const { return style.outlineColor; }
  void SetOutlineColor(Color color) { style.outlineColor = color; }
  /// Everything at once: font, size, colours, outline, alignment, wrapping, best fit.
  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle value) { style = std::move(value); }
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
  std::string DisplayedText() const override { return text; }

 private:
  const TextLayout& Current() const;
  /// Where the layout's units (x right, y down from the box's top-left) land in the world.
  void Axes(Vec2& origin, Vec2& xAxis, Vec2& yAxis) const;

  std::string text;
  TextStyle style;
  Vec2 box{};
  bool registered_ = false;
  // The last layout and what it was made from.
  mutable TextLayout layout_;
  mutable std::string laidText_;
  mutable TextStyle laidStyle_;
  mutable Vec2 laidBox_{};
  mutable bool laid_ = false;
};

}  // namespace engine
