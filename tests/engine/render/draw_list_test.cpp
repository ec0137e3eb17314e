#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

Vertex V(float x, float y) { return {{x, y}, Color::White(), {0, 0}}; }

TEST(RenderDrawList, BatchesFollowTextureAndClipChanges) {
  DrawList list;
  const Vertex quad[4] = {V(0, 0), V(1, 0), V(1, 1), V(0, 1)};
  list.Quad(1, quad);
  list.Quad(1, quad);  // same texture: same batch
  list.Quad(2, quad);
  list.PushClip({0, 0, 10, 10});
  list.Quad(2, quad);  // same texture, but clipped: a new batch
  list.PopClip();
  list.Quad(2, quad);
  list.Quad(1, quad);

  const auto& b = list.Batches();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0].texture, 1u);
  EXPECT_EQ(b[0].indexCount, 12);
  EXPECT_EQ(b[1].texture, 2u);
  EXPECT_EQ(b[1].clip, -1);
  EXPECT_EQ(b[2].clip, 0);
  EXPECT_EQ(b[3].clip, -1);
  EXPECT_EQ(b[4].texture, 1u);
  // Indices are rebased onto the shared vertex array.
  EXPECT_EQ(list.Vertices().size(), 24u);
  EXPECT_EQ(list.Indices()[b[4].firstIndex], 20);
  int covered = 0;
  for (const auto& batch : b) {
    EXPECT_EQ(batch.firstIndex, covered);
    covered += batch.indexCount;
  }
  EXPECT_EQ(covered, static_cast<int>(list.Indices().size()));
}

TEST(RenderDrawList, SpriteQuadPlacesThePivotAndFlipsTheTexture) {
  Sprite s;
  s.texture = 3;
  s.uv = {0.25f, 0.5f, 0.25f, 0.5f};
  s.pixelSize = {20, 10};
  s.pixelsPerUnit = 10;  // 2 x 1 units
  s.pivot = {0.25f, 0};
  DrawList list;
  list.SpriteQuad(s, {5, 5}, {1, 0}, {0, 1}, Color::White());
  list.SpriteQuad(s, {5, 5}, {1, 0}, {0, 1}, Color::White(), true, true);
  const auto& v = list.Vertices();
  ASSERT_EQ(v.size(), 8u);
  // Corners bottom-left, bottom-right, top-right, top-left, around a pivot a quarter in from the left.
  EXPECT_EQ(v[0].position, (Vec2{4.5f, 5}));
  EXPECT_EQ(v[2].position, (Vec2{6.5f, 6}));
  // The page's v runs down: the bottom edge has the larger v.
  EXPECT_EQ(v[0].uv, (Vec2{0.25f, 1}));
  EXPECT_EQ(v[2].uv, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(v[4].uv, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(v[6].uv, (Vec2{0.25f, 1}));
}

/// Draws each sprite renderer's colour into the world list; the order of colours is the draw order.
std::vector<float> DrawnReds(Engine& engine) {
  engine.RunFrame(true);
  std::vector<float> reds;
  const auto& v = engine.Renderer().WorldList().Vertices();
  for (std::size_t i = 0; i < v.size(); i += 4) reds.push_back(v[i].color.r);
  return reds;
}

TEST(RenderDrawList, WorldSortsByLayerThenOrderThenCreation) {
  auto engine = testing::MakeRenderEngine(false);
  engine->CreateObject("Camera").Add<Camera>();
  struct Case {
    SortingLayer layer;
    int order;
  };
  // Marked by the red channel in the order of creation.
  const Case cases[] = {{SortingLayer::Default, 0},  {SortingLayer::Background, 5},
                        {SortingLayer::Default, -1}, {SortingLayer::Default, 0},
                        {SortingLayer::Effects, -9}, {SortingLayer::Background, 5}};
  for (int i = 0; i < 6; ++i) {
    auto& r = engine->CreateObject("S").Add<SpriteRenderer>();
    ASSERT_TRUE(r.SetSprite("art/test#red"));
    r.SetColor({static_cast<float>(i) / 10, 0, 0, 1});
    r.SetSortingLayer(cases[i].layer);
    r.SetSortingOrder(cases[i].order);
  }
  const std::vector<float> expected = {0.1f, 0.5f, 0.2f, 0.0f, 0.3f, 0.4f};
  EXPECT_EQ(DrawnReds(*engine), expected);
}

TEST(RenderDrawList, TextureChangesInDrawOrderMakeBatches) {
  auto engine = testing::MakeRenderEngine(false);
  engine->CreateObject("Camera").Add<Camera>();
  // red, blue and frame share page 0; green is on page 1.
  const char* order[] = {"art/test#red", "art/test#blue", "art/test#green", "art/test#frame", "art/test#red"};
  for (int i = 0; i < 5; ++i) {
    auto& r = engine->CreateObject("S").Add<SpriteRenderer>();
    ASSERT_TRUE(r.SetSprite(order[i]));
    r.SetSortingOrder(i);
    if (i == 3) r.SetDrawMode(DrawMode::Sliced);
  }
  engine->RunFrame(true);
  EXPECT_EQ(engine->Renderer().LastDrawCalls(), 3);
  // Moving green to the front joins the page-0 sprites into one batch.
  engine->FindAll<SpriteRenderer>()[2]->SetSortingOrder(-1);
  engine->RunFrame(true);
  EXPECT_EQ(engine->Renderer().LastDrawCalls(), 2);
  EXPECT_EQ(engine->Renderer().LastTriangles(), 4 * 2 + 9 * 2);  // the sliced frame has nine cells
}

TEST(RenderDrawList, ScreenPassesDrawAfterTheWorldInTheirOrder) {
  auto engine = testing::MakeRenderEngine(false);
  std::vector<int> ran;
  const auto pass = [&ran](int mark) {
    return [&ran, mark](DrawList& out) {
      ran.push_back(mark);
      const Vertex quad[4] = {V(0, 0), V(1, 0), V(1, 1), V(0, 1)};
      out.Quad(static_cast<TextureId>(mark), quad);
    };
  };
  engine->Renderer().AddScreenPass(200, pass(2));
  const int ui = engine->Renderer().AddScreenPass(100, pass(1));
  engine->Renderer().AddScreenPass(100, pass(3));
  engine->RunFrame(true);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(engine->Renderer().ScreenList().Batches().size(), 3u);
  engine->Renderer().RemoveScreenPass(ui);
  ran.clear();
  engine->RunFrame(true);
  EXPECT_EQ(ran, (std::vector<int>{3, 2}));
}

}  // namespace
}  // namespace engine
