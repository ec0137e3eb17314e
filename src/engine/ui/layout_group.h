#pragma once
/// Layout groups: place the active children of an object in a row, a column or a grid.
///
/// A group drives its children's rectangles (anchored top-left) every frame before the UI is drawn
/// or hit; ForceRefresh does it at once, for code that reads the result in the same frame.

#include <span>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Where a group's content sits inside its padded rectangle.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline std::span<const char* const> EnumNames(ChildAlignment) {
  static constexpr const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                           "LowerLeft",  "LowerCenter",  "LowerRight"};
  return kNames;
}

/// Space kept free inside a group's edges, in canvas pixels.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  void Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
  }
};

/// What the three groups share.
class LayoutGroup : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
    fields("fitContent", fitContent);
  }
  /// Places the children inside `rect`, the group's own rectangle.
  virtual void Arrange(const Rect& rect) = 0;
  /// Lays the children out now, from the group's current rectangle.
  void ForceRefresh();

  Padding GetPadding() const { return padding; }
  void SetPadding(Padding p) { padding = p; }
  ChildAlignment Alignment() const { return childAlignment; }
  void SetAlignment(ChildAlignment a) { childAlignment = a; }
  /// Whether the group resizes itself to its content along the direction it grows in.
  bool FitContent() const { return fitContent; }
  void SetFitContent(bool on) { fitContent = on; }

 protected:
  /// The active children that have a rectangle, in order.
  std::vector<RectTransform*> Children() const;
  /// Puts a child's rectangle at `rect`, given in the group's own rectangle's units.
  static void Place(RectTransform& child, const Rect& groupRect, const Rect& rect);
  /// Offsets of `content` inside `space` by the alignment, per axis 0, 0.5 or 1.
  Vec2 AlignmentFactor() const;
  /// Grows or shrinks the group itself to `size` (only along the axes asked).
  void Fit(Vec2 size, bool width, bool height);

  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool fitContent = false;
};

/// A row (horizontal) or a column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  void Describe(Fields& fields) override {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("childControlWidth", childControlWidth);
    fields("childControlHeight", childControlHeight);
    fields("childForceExpandWidth", childForceExpandWidth);
    fields("childForceExpandHeight", childForceExpandHeight);
  }
  void Arrange(const Rect& rect) override;

  float Spacing() const { return spacing; }
  void SetSpacing(float s) { spacing = s; }
  /// With control, the group sets the children's size on that axis: across the row it fills the
  /// row; along it the children share the row when forced to expand, else keep their size.
  void SetChildControl(bool width, bool height) {
    childControlWidth = width;
    childControlHeight = height;
  }
  void SetChildForceExpand(bool width, bool height) {
    childForceExpandWidth = width;
    childForceExpandHeight = height;
  }

 private:
  bool horizontal_;
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
};

/// Children left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Children top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// How a grid decides its number of columns.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
inline std::span<const char* const> EnumNames(GridConstraint) {
  static constexpr const char* kNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
  return kNames;
}

/// Children in cells of one size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  void Describe(Fields& fields) override {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraint", constraint);
    fields("constraintCount", constraintCount);
  }
  void Arrange(const Rect& rect) override;

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 s) { cellSize = s; }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 s) { spacing = s; }
  void SetConstraint(GridConstraint c, int count) {
    constraint = c;
    constraintCount = count;
  }

 private:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

}  // namespace engine
