// Anchored rectangles on several screen shapes, and the three layout groups.

#include <string>
#include <tuple>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using LayoutTest = UiTest;

/// The rectangle in window pixels.
Rect OnScreen(const Canvas& canvas, const RectTransform& rt) {
  return canvas.OutputMatrix().Bounds(rt.GetRect());
}

void ExpectRect(const Rect& r, Rect want) {
  EXPECT_NEAR(r.x, want.x, 0.01f);
  EXPECT_NEAR(r.y, want.y, 0.01f);
  EXPECT_NEAR(r.w, want.w, 0.01f);
  EXPECT_NEAR(r.h, want.h, 0.01f);
}

TEST_F(LayoutTest, AnchorsFollowTheScreenShape) {
  struct Case {
    const char* name;
    int width, height;
    float match;
    Vec2 canvasSize;       // in canvas pixels
    Rect pause, bar, pad;  // in window pixels
  };
  // Matching the height keeps touch buttons the same size on every landscape screen; the canvas
  // only grows or shrinks sideways. Matching halfway on 4:3 gives a scale of sqrt(0.75).
  const float k = std::sqrt(0.75f);
  const Case cases[] = {
      {"16:9", 1920, 1080, 1, {1920, 1080}, {1700, 20, 200, 200}, {0, 0, 1920, 120}, {40, 840, 200, 200}},
      {"4:3", 1440, 1080, 1, {1440, 1080}, {1220, 20, 200, 200}, {0, 0, 1440, 120}, {40, 840, 200, 200}},
      {"21:9", 2520, 1080, 1, {2520, 1080}, {2300, 20, 200, 200}, {0, 0, 2520, 120}, {40, 840, 200, 200}},
      {"16:9 small window",
       1280,
       720,
       1,
       {1920, 1080},
       {1700 / 1.5f, 20 / 1.5f, 200 / 1.5f, 200 / 1.5f},
       {0, 0, 1280, 80},
       {40 / 1.5f, 840 / 1.5f, 200 / 1.5f, 200 / 1.5f}},
      {"4:3 matched halfway",
       1440,
       1080,
       0.5f,
       {1440 / k, 1080 / k},
       {1440 - 220 * k, 20 * k, 200 * k, 200 * k},
       {0, 0, 1440, 120 * k},
       {40 * k, 1080 - 240 * k, 200 * k, 200 * k}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch(c.width, c.height);
    canvas_->SetMatchWidthOrHeight(c.match);
    // Pause: top-right corner, 20 px in. Bar: stretched along the top, 120 high. Pad: bottom-left.
    RectTransform& pause = MakeRect(Root(), "Pause", {-20, 20}, {200, 200});
    pause.SetAnchors({1, 0}, {1, 0});
    pause.SetPivot({1, 0});
    RectTransform& bar = MakeRect(Root(), "Bar", {0, 0}, {0, 120});
    bar.SetAnchors({0, 0}, {1, 0});
    RectTransform& pad = MakeRect(Root(), "Pad", {40, -40}, {200, 200});
    pad.SetAnchors({0, 1}, {0, 1});
    pad.SetPivot({0, 1});

    const Rect canvasRect = canvas_->CanvasRect();
    EXPECT_NEAR(canvasRect.w, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvasRect.h, c.canvasSize.y, 0.01f);
    ExpectRect(OnScreen(*canvas_, pause), c.pause);
    ExpectRect(OnScreen(*canvas_, bar), c.bar);
    ExpectRect(OnScreen(*canvas_, pad), c.pad);
  }
}

// A dialog drawn for 16:9 keeps its whole width at 4:3 and at 21:9 its whole height, centred.
TEST_F(LayoutTest, AFittingCanvasAlwaysHoldsItsWholeReference) {
  for (const auto& [width, height, scale] :
       {std::tuple{1440, 1080, 0.75f}, {2520, 1080, 1.f}, {1280, 720, 1 / 1.5f}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Launch(width, height);
    canvas_->SetMatchWidthOrHeight(1);
    canvas_->SetFitWhole(true);
    RectTransform& dialog = MakeRect(Root(), "Dialog", {0, 0}, {1920, 1080});
    dialog.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dialog.SetPivot({0.5f, 0.5f});
    const Rect canvasRect = canvas_->CanvasRect();
    EXPECT_NEAR(canvasRect.w, width / scale, 0.01f);
    EXPECT_NEAR(canvasRect.h, height / scale, 0.01f);
    const float w = 1920 * scale, h = 1080 * scale;
    ExpectRect(OnScreen(*canvas_, dialog), {(width - w) / 2, (height - h) / 2, w, h});
  }
}

TEST_F(LayoutTest, SizeAndPivotPositionWorkOnStretchedRectangles) {
  RectTransform& panel = MakeRect(Root(), "Panel", {100, 100}, {800, 600});
  RectTransform& fill = MakeRect(panel.GetObject(), "Fill", {0, 0}, {-20, -20});
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetPivot({0.5f, 0.5f});
  ExpectRect(fill.GetRect(), {110, 110, 780, 580});
  fill.SetSize({400, 300});
  ExpectRect(fill.GetRect(), {300, 250, 400, 300});
  fill.SetPivotPosition({200, 200});
  ExpectRect(fill.GetRect(), {0, 50, 400, 300});
}

TEST_F(LayoutTest, AHorizontalGroupRowsItsActiveChildren) {
  RectTransform& strip = MakeRect(Root(), "Strip", {0, 0}, {1000, 200});
  auto& row = strip.GetObject().Add<HorizontalLayoutGroup>();
  row.SetPadding({10, 10, 20, 20});
  row.SetSpacing(5);
  row.SetAlignment(ChildAlignment::MiddleCenter);
  RectTransform& a = MakeRect(strip.GetObject(), "A", {0, 0}, {100, 50});
  RectTransform& hidden = MakeRect(strip.GetObject(), "Hidden", {0, 0}, {300, 50});
  RectTransform& b = MakeRect(strip.GetObject(), "B", {0, 0}, {200, 100});
  hidden.GetObject().SetActive(false);

  row.ForceRefresh();
  // Content 100 + 5 + 200 = 305 wide, centred in the padded 980 x 160.
  ExpectRect(a.GetRect(), {10 + 337.5f, 75, 100, 50});
  ExpectRect(b.GetRect(), {10 + 337.5f + 105, 50, 200, 100});

  // Sharing the row, and filling it across.
  row.SetChildControl(true, true);
  row.SetChildForceExpand(true, true);
  row.ForceRefresh();
  ExpectRect(a.GetRect(), {10, 20, 487.5f, 160});
  ExpectRect(b.GetRect(), {502.5f, 20, 487.5f, 160});
}

TEST_F(LayoutTest, AFittedGroupGrowsWithItsContentAndTheFrameKeepsItLaidOut) {
  // The level-select strip: a row that is as wide as its buttons, read back in the same frame.
  RectTransform& strip = MakeRect(Root(), "Strip", {0, 0}, {0, 200});
  auto& row = strip.GetObject().Add<HorizontalLayoutGroup>();
  row.SetFitContent(true);
  row.SetSpacing(20);
  for (int i = 0; i < 5; ++i) MakeRect(strip.GetObject(), "Map" + std::to_string(i), {0, 0}, {300, 200});
  row.ForceRefresh();
  EXPECT_FLOAT_EQ(strip.Size().x, 5 * 300 + 4 * 20);

  // A new child is laid out by the next frame without asking.
  RectTransform& extra = MakeRect(strip.GetObject(), "Map5", {0, 0}, {300, 200});
  Frames(1);
  EXPECT_FLOAT_EQ(strip.Size().x, 6 * 300 + 5 * 20);
  EXPECT_FLOAT_EQ(extra.GetRect().x, 5 * 320);
}

TEST_F(LayoutTest, AVerticalGroupStacksDownwards) {
  RectTransform& list = MakeRect(Root(), "List", {50, 50}, {400, 0});
  auto& column = list.GetObject().Add<VerticalLayoutGroup>();
  column.SetPadding({0, 0, 10, 10});
  column.SetSpacing(8);
  column.SetChildControl(true, false);
  column.SetFitContent(true);
  RectTransform& a = MakeRect(list.GetObject(), "A", {0, 0}, {100, 60});
  RectTransform& b = MakeRect(list.GetObject(), "B", {0, 0}, {100, 90});
  column.ForceRefresh();
  ExpectRect(a.GetRect(), {50, 60, 400, 60});
  ExpectRect(b.GetRect(), {50, 128, 400, 90});
  EXPECT_FLOAT_EQ(list.Size().y, 10 + 60 + 8 + 90 + 10);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  RectTransform& grid = MakeRect(Root(), "Levels", {0, 0}, {700, 500});
  auto& g = grid.GetObject().Add<GridLayoutGroup>();
  g.SetCellSize({200, 100});
  g.SetSpacing({10, 20});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&MakeRect(grid.GetObject(), std::to_string(i), {0, 0}, {1, 1}));

  g.ForceRefresh();  // flexible: three columns of 200 + 10 fit in 700
  ExpectRect(cells[0]->GetRect(), {0, 0, 200, 100});
  ExpectRect(cells[2]->GetRect(), {420, 0, 200, 100});
  ExpectRect(cells[3]->GetRect(), {0, 120, 200, 100});
  ExpectRect(cells[6]->GetRect(), {0, 240, 200, 100});

  g.SetConstraint(GridConstraint::FixedColumnCount, 2);
  g.SetAlignment(ChildAlignment::UpperCenter);
  g.ForceRefresh();  // 410 wide block centred in 700
  ExpectRect(cells[1]->GetRect(), {145 + 210, 0, 200, 100});
  ExpectRect(cells[6]->GetRect(), {145, 360, 200, 100});
}

}  // namespace
}  // namespace engine::testing
