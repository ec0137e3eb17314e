/*
 * Computes a rectangle for each active child of a row, column or grid and writes it through Place.
 * Each Arrange measures the content first, then resizes the group if fitContent is set, and only
 * then aligns and places the children, since alignment depends on the final space. Fit changes the
 * group's transform, while Refit makes the matching change to the local rectangle the rest of the
 * pass works with.
 */
#include "engine/ui/layout_group.h"

#include <cmath>

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (const auto& child : GetObject().Children())
    if (child->ActiveSelf())
      if (auto* rt = child->Find<RectTransform>()) out.push_back(rt);
  return out;
}

// With both anchors on the same corner the size delta is the size itself, and the position is that
// of the child's pivot measured from the group's corner. For a group at x 100 and a cell at x 120,
// 40 wide with pivot 0.5, that is 20 + 20 = 40.
void LayoutGroup::Place(RectTransform& child, const Rect& groupRect, const Rect& rect) {
  child.SetAnchors({0, 0}, {0, 0});
  child.SetSizeDelta({rect.w, rect.h});
  const Vec2 pivot = child.Pivot();
  child.SetAnchoredPosition(
      {rect.x - groupRect.x + pivot.x * rect.w, rect.y - groupRect.y + pivot.y * rect.h});
}

Vec2 LayoutGroup::AlignmentFactor() const {
  // Relies on the declaration order of ChildAlignment: MiddleRight is 5, so column 2 and row 1
  // give {1, 0.5}.
  const int index = static_cast<int>(childAlignment);
  const int column = index % 3, row = index / 3;  // the alignments run left to right, top to bottom
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

void LayoutGroup::ForceRefresh() {
  auto* rt = Find<RectTransform>();
  if (!rt) return;
  // The parent goes first, because it may resize children whose own groups then read their new
  // rectangles.
  Arrange(rt->GetRect());
  for (const auto& child : GetObject().Children())
    if (auto* group = child->Find<LayoutGroup>(); group && child->ActiveSelf()) group->ForceRefresh();
}

namespace {

/// The group's rectangle after its own size changed, its pivot staying put.
Rect Refit(const RectTransform& rt, const Rect& rect, Vec2 size, bool width, bool height) {
  // The pivot's point stays fixed: x 100, width 200 and pivot 0.5 put it at 200, so a new width of
  // 300 moves x to 50.
  const Vec2 pivot = rt.Pivot();
  Rect r = rect;
  if (width) {
    r.x = rect.x + pivot.x * rect.w - pivot.x * size.x;
    r.w = size.x;
  }
  if (height) {
    r.y = rect.y + pivot.y * rect.h - pivot.y * size.y;
    r.h = size.y;
  }
  return r;
}

}  // namespace

void LayoutGroup::Fit(Vec2 size, bool width, bool height) {
  auto* rt = Find<RectTransform>();
  if (!rt) return;
  // Starts from the current size so that an axis not asked for keeps its length.
  Vec2 target = rt->Size();
  if (width) target.x = size.x;
  if (height) target.y = size.y;
  rt->SetSize(target);
}

void LinearLayoutGroup::Arrange(const Rect& groupRect) {
  const auto kids = Children();
  const auto n = static_cast<float>(kids.size());
  Rect rect = groupRect;
  // Captures `rect` by reference, so calling it again after the refit gives the new inner space.
  auto inner = [&] {
    return Rect{rect.x + padding.left, rect.y + padding.top, rect.w - padding.left - padding.right,
                rect.h - padding.top - padding.bottom};
  };
  Rect space = inner();
  // Along is the direction the children follow one another, across the other one.
  const bool controlAlong = horizontal_ ? childControlWidth : childControlHeight;
  const bool expandAlong = horizontal_ ? childForceExpandWidth : childForceExpandHeight;
  const bool controlAcross = horizontal_ ? childControlHeight : childControlWidth;
  const float spaceAlong = horizontal_ ? space.w : space.h;
  const float spaceAcross = horizontal_ ? space.h : space.w;

  std::vector<Vec2> sizes;
  float total = 0;
  for (RectTransform* kid : kids) {
    const Rect r = kid->RectIn(groupRect);
    Vec2 s{r.w, r.h};
    // References into `s`, so the same code sets width or height for either direction.
    float& a = horizontal_ ? s.x : s.y;
    float& c = horizontal_ ? s.y : s.x;
    // Equal shares after the gaps: 320 of space, spacing 10 and 3 children give (320 - 20) / 3 =
    // 100 each. Gaps wider than the space give 0 rather than a negative size. Expanding has no
    // effect without control on that axis.
    if (controlAlong && expandAlong && n > 0) a = std::max(0.f, (spaceAlong - spacing * (n - 1)) / n);
    if (controlAcross) c = spaceAcross;
    total += a;
    sizes.push_back(s);
  }
  if (n > 1) total += spacing * (n - 1);

  // Only the length along the row changes. Children that share the row already add up to the old
  // space, so fitting them keeps the length unless their sizes were cut to 0.
  if (fitContent) {
    const float padAlong = horizontal_ ? padding.left + padding.right : padding.top + padding.bottom;
    const Vec2 size = horizontal_ ? Vec2{total + padAlong, rect.h} : Vec2{rect.w, total + padAlong};
    Fit(size, horizontal_, !horizontal_);
    if (auto* rt = Find<RectTransform>()) rect = Refit(*rt, rect, size, horizontal_, !horizontal_);
    space = inner();
  }

  const Vec2 align = AlignmentFactor();
  const float alignAlong = horizontal_ ? align.x : align.y;
  const float alignAcross = horizontal_ ? align.y : align.x;
  // The spare length times the factor: 300 of space, 200 of content and centre alignment start at
  // 50. Content that is too long makes this negative, so when centred it overhangs both ends
  // equally.
  float cursor = ((horizontal_ ? space.w : space.h) - total) * alignAlong;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const Vec2 s = sizes[i];
    const float a = horizontal_ ? s.x : s.y;
    const float c = horizontal_ ? s.y : s.x;
    const float across = ((horizontal_ ? space.h : space.w) - c) * alignAcross;
    const Rect cell = horizontal_ ? Rect{space.x + cursor, space.y + across, s.x, s.y}
                                  : Rect{space.x + across, space.y + cursor, s.x, s.y};
    Place(*kids[i], rect, cell);
    cursor += a + spacing;
  }
}

void GridLayoutGroup::Arrange(const Rect& groupRect) {
  const auto kids = Children();
  const int n = static_cast<int>(kids.size());
  Rect rect = groupRect;
  Rect space{rect.x + padding.left, rect.y + padding.top, rect.w - padding.left - padding.right,
             rect.h - padding.top - padding.bottom};
  int columns = 1;
  // Keeps a count of zero or less from dividing by zero below.
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::Flexible:
      // c columns need c cells and c - 1 gaps, so one spacing is added to the width before
      // dividing: (320 + 10) / (100 + 10) = 3. The small addition keeps rounding just under a
      // whole number from losing a column.
      columns =
          std::max(1, static_cast<int>(std::floor((space.w + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
      break;
    case GridConstraint::FixedColumnCount:
      columns = count;
      break;
    case GridConstraint::FixedRowCount:
      // Rounded up, so the count is the most rows used: 7 children with count 3 make 3 columns,
      // filled 3, 3 and 1.
      columns = std::max(1, (n + count - 1) / count);
      break;
  }
  // Only occupied columns count towards the block, so 2 children in a 5-column grid are aligned as
  // a block two cells wide.
  const int usedColumns = std::max(1, std::min(columns, n));
  const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
  const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                   rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0};
  if (fitContent) {
    // A grid with a fixed number of rows grows sideways; the others grow downwards.
    const bool wide = constraint == GridConstraint::FixedRowCount;
    const Vec2 size{block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
    // A flexible grid changes only its height here, so the column count worked out from its width
    // still holds.
    Fit(size, wide, !wide);
    if (auto* rt = Find<RectTransform>()) rect = Refit(*rt, rect, size, wide, !wide);
    space = {rect.x + padding.left, rect.y + padding.top, rect.w - padding.left - padding.right,
             rect.h - padding.top - padding.bottom};
  }
  const Vec2 align = AlignmentFactor();
  const Vec2 start{space.x + (space.w - block.x) * align.x, space.y + (space.h - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    // Rows fill left to right, and a short last row starts at the block's left edge whatever the
    // alignment.
    const int col = i % columns, row = i / columns;
    const Rect cell{start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y),
                    cellSize.x, cellSize.y};
    Place(*kids[static_cast<std::size_t>(i)], rect, cell);
  }
}

}  // namespace engine
