// What canvases hand the renderer: image geometry, order, outlines and clips.

#include "engine/ui/mask.h"
#include "engine/ui/outline.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class DrawingTest : public UiTest {
 protected:
  DrawingTest() {
    sprite_.name = "art/test#panel";
    sprite_.texture = 7;
    sprite_.uv = {0.5f, 0.25f, 0.25f, 0.5f};  // a region of the page
    sprite_.pixelSize = {100, 100};
    // Four different widths, so that two swapped sides would show up in the sliced test.
    sprite_.border[0] = 10;  // left
    sprite_.border[1] = 20;  // bottom
    sprite_.border[2] = 30;  // right
    sprite_.border[3] = 40;  // top
  }
  Image& MakeImage(Object& parent, const std::string& name, Rect r) {
    RectTransform& rt = MakeRect(parent, name, {r.x, r.y}, {r.w, r.h});
    auto& image = rt.GetObject().Add<Image>();
    // The image is given the address of the fixture's sprite, which therefore has to stay in place
    // while the image draws.
    image.SetSprite(&sprite_);
    return image;
  }
  // A new list per call, so the counts describe a single drawing of the canvases.
  DrawList Drawn() {
    DrawList out;
    engine().Ui().Draw(out);
    return out;
  }
  // Triangles add up by absolute area whatever their winding. Parts that overlap count twice, so a
  // folded slice makes the sum too large instead of cancelling out.
  static float Area(const DrawList& list) {
    float area = 0;
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vec2 a = v[static_cast<std::size_t>(idx[i])].position,
                 b = v[static_cast<std::size_t>(idx[i + 1])].position,
                 c = v[static_cast<std::size_t>(idx[i + 2])].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
  // Position and texture coordinate must match on the same vertex; finding them on two different
  // ones would not prove the mapping.
  static bool HasVertex(const DrawList& list, Vec2 p, Vec2 uv) {
    for (const Vertex& v : list.Vertices())
      if (Vec2::Distance(v.position, p) < 0.01f && Vec2::Distance(v.uv, uv) < 1e-4f) return true;
    return false;
  }
  Sprite sprite_;
};

TEST_F(DrawingTest, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
  Image& image = MakeImage(Root(), "Panel", {0, 0, 300, 200});
  image.SetType(ImageType::Sliced);
  const DrawList out = Drawn();
  // Nine quads with four vertices of their own, not a shared 4 by 4 grid.
  EXPECT_EQ(out.Vertices().size(), 9u * 4);
  EXPECT_FLOAT_EQ(Area(out), 300 * 200);
  // The inner corners sit at the borders, with the matching texture coordinates of the region.
  EXPECT_TRUE(HasVertex(out, {10, 40}, {0.5f + 0.1f * 0.25f, 0.25f + 0.4f * 0.5f}));
  // The right border is 30 and the bottom one 20: 300 - 30 = 270 and 200 - 20 = 180, at 0.7 and
  // 0.8 of the sprite.
  EXPECT_TRUE(HasVertex(out, {270, 180}, {0.5f + 0.7f * 0.25f, 0.25f + 0.8f * 0.5f}));
  ASSERT_EQ(out.Batches().size(), 1u);
  EXPECT_EQ(out.Batches()[0].texture, 7u);

  // Too small for its borders: they shrink together and nothing folds over.
  image.Find<RectTransform>()->SetSizeDelta({20, 30});
  const DrawList small = Drawn();
  EXPECT_FLOAT_EQ(Area(small), 20 * 30);
  // Across, the borders need 10 + 30 = 40 in 20 px, and down 40 + 20 = 60 in 30 px, so both halve:
  // left 5, top 20. The texture coordinates stay those of the full borders.
  EXPECT_TRUE(HasVertex(small, {5, 20}, {0.5f + 0.1f * 0.25f, 0.25f + 0.4f * 0.5f}));
}

TEST_F(DrawingTest, FilledImagesShowTheirShare) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
  };
  // Radial amounts are multiples of an eighth on purpose. Midlines and diagonals cut the rectangle
  // into eight triangles of equal area, so there the share of the angle equals the share of the
  // area; at 0.3 it would not.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.3f},   {FillMethod::Horizontal, FillOrigin::Right, 0.3f},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.6f},   {FillMethod::Radial360, FillOrigin::Bottom, 0.25f},
      {FillMethod::Radial360, FillOrigin::Top, 0.625f},   {FillMethod::Radial360, FillOrigin::Left, 1},
      {FillMethod::Radial360, FillOrigin::Right, 0.125f}, {FillMethod::Horizontal, FillOrigin::Left, 0}};
  // Radial fills sweep angles of the sprite's own circle: each eighth of a turn is an eighth.
  Image& image = MakeImage(Root(), "Bar", {0, 0, 400, 100});
  image.SetType(ImageType::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin) << " " << c.amount);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    // At 0.125 this is 5000 of 40000 square pixels, and at 0 nothing may be drawn.
    EXPECT_NEAR(Area(Drawn()), 400 * 100 * c.amount, 1);
  }
  // From the right, the visible part is the right end of the sprite too.
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillOrigin(FillOrigin::Right);
  image.SetFillAmount(0.25f);
  const DrawList out = Drawn();
  // A quarter of 400 leaves x from 300 to 400, and the cut edge takes its u at 0.75 of the sprite.
  EXPECT_TRUE(HasVertex(out, {300, 0}, {0.5f + 0.75f * 0.25f, 0.25f}));
  // A radial quarter from the bottom, clockwise, covers the lower left quarter's wedge.
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(FillOrigin::Bottom);
  image.SetFillAmount(0.25f);
  // The sweep runs from the middle of the bottom edge to the middle of the left edge, (0, 50),
  // which is half way down the sprite: v = 0.25 + 0.5 * 0.5.
  EXPECT_TRUE(HasVertex(Drawn(), {0, 50}, {0.5f, 0.5f}));
}

TEST_F(DrawingTest, TiledAndAspectKeepingImages) {
  Image& tiled = MakeImage(Root(), "Tiles", {0, 0, 250, 100});
  tiled.SetType(ImageType::Tiled);
  DrawList out = Drawn();
  // 250 px hold two whole tiles of 100 and a half one, in a single row.
  EXPECT_EQ(out.Vertices().size(), 3u * 4);
  EXPECT_TRUE(HasVertex(out, {250, 0}, {0.5f + 0.5f * 0.25f, 0.25f})) << "the last tile is cut";
  // Hidden so that its quads do not count in the second drawing.
  tiled.GetObject().SetActive(false);

  sprite_.pixelSize = {200, 100};
  Image& icon = MakeImage(Root(), "Icon", {0, 0, 100, 100});
  icon.SetPreserveAspect(true);
  out = Drawn();
  // A 2:1 sprite in a square of 100 becomes 100 x 50, centred, so its top edge is at y = 25.
  EXPECT_FLOAT_EQ(Area(out), 100 * 50);
  EXPECT_TRUE(HasVertex(out, {0, 25}, {0.5f, 0.25f}));
}

TEST_F(DrawingTest, CanvasesDrawInOrderInWindowPixelsWithOutlinesAndClips) {
  Launch(960, 540);  // half the reference size
  Canvas& top = MakeCanvas("Top", 5);
  // Made before the other images and still expected last: the canvas order of 5 decides.
  MakeImage(top.GetObject(), "Above", {0, 0, 100, 100}).SetColor({0, 0, 1, 1});
  RectTransform& view = MakeRect(Root(), "View", {200, 200}, {400, 400});
  view.GetObject().Add<Mask>().SetShowGraphic(false);
  view.GetObject().Add<Image>();
  Image& inside = MakeImage(view.GetObject(), "Inside", {0, 0, 100, 100});
  inside.SetColor({1, 0, 0, 1});
  auto& outline = inside.GetObject().Add<Outline>();
  outline.SetEffectColor({0, 0, 0, 1});
  outline.SetEffectDistance({2, 2});

  const DrawList out = Drawn();
  // The hidden mask graphic, four outline copies and the image, then the higher canvas.
  ASSERT_EQ(out.Vertices().size(), 6u * 4);
  const auto& v = out.Vertices();
  // Vertices 0 to 15 are the four black outline copies, 16 to 19 the red image and 20 to 23 the
  // blue one of the higher canvas. The mask's own graphic, switched off, adds none.
  EXPECT_EQ(v[0].color, Color::Black());
  EXPECT_EQ(v[16].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(v[20].color, (Color{0, 0, 1, 1}));
  EXPECT_TRUE(HasVertex(out, {101, 101}, {0.5f, 0.25f})) << "outline offset (2, 2) at half scale";
  // The lower right corner of the image itself: (200 + 100) / 2 = 150 on both axes.
  EXPECT_TRUE(HasVertex(out, {150, 150}, {0.75f, 0.75f}));
  ASSERT_EQ(out.Clips().size(), 1u);
  // The view's rectangle, halved like the geometry.
  EXPECT_EQ(out.Clips()[0], (Rect{100, 100, 200, 200}));
  // A batch refers to its clip by index, and -1 means unclipped: the higher canvas lies outside
  // the mask.
  EXPECT_EQ(out.Batches().front().clip, 0);
  EXPECT_EQ(out.Batches().back().clip, -1);
}

TEST_F(DrawingTest, GroupsFadeTheirSubtree) {
  RectTransform& panel = MakeRect(Root(), "Panel", {0, 0}, {500, 500});
  panel.GetObject().Add<CanvasGroup>().SetAlpha(0.5f);
  MakeImage(panel.GetObject(), "Child", {0, 0, 10, 10}).SetColor({1, 1, 1, 0.8f});
  const DrawList out = Drawn();
  ASSERT_EQ(out.Vertices().size(), 4u);
  // Group and image alpha multiply: 0.5 * 0.8 = 0.4. The panel has no graphic, so the four
  // vertices belong to the child.
  EXPECT_FLOAT_EQ(out.Vertices()[0].color.a, 0.4f);
}

}  // namespace
}  // namespace engine::testing
