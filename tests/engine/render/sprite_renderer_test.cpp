/*
 * Checks the geometry a sprite renderer emits in its simple, sliced and tiled modes, and how
 * atlases and prefabs feed it. Most tests set up a renderer on the fixture atlas, let it emit into
 * a fresh draw list and compare the vertices with positions in units and texture coordinates in
 * fractions of the page. No graphics device is needed, since sizes, pivots and quads are all
 * worked out without one. The last test builds faulty atlases in a temporary folder and looks for
 * the reason in both the returned error and the log.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// The distinct values of one coordinate over a list's vertices, sorted.
std::vector<float> Distinct(const DrawList& list, float Vec2::*axis, bool uv) {
  // The set merges only exactly equal floats. Neighbouring cells therefore have to compute their
  // shared edge to the same value, or the edge counts twice and the size check in ExpectAll fails,
  // whatever its tolerance.
  std::set<float> seen;
  for (const Vertex& v : list.Vertices()) seen.insert(uv ? v.uv.*axis : v.position.*axis);
  return {seen.begin(), seen.end()};
}

void ExpectAll(const std::vector<float>& actual, const std::vector<float>& expected) {
  // Guards the loop against reading past the shorter list. A failed ASSERT leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

class RenderSprite : public ::testing::Test {
 protected:
  SpriteRenderer& Make(const char* sprite) {
    auto& r = engine->CreateObject("S").Add<SpriteRenderer>();
    EXPECT_TRUE(r.SetSprite(sprite));
    return r;
  }
  // Emits into a list with no view set, so a tiled sprite makes all its tiles here.
  DrawList Emitted(SpriteRenderer& r) {
    DrawList out;
    r.Emit(out);
    return out;
  }
  std::unique_ptr<Engine> engine = testing::MakeRenderEngine(false);
};

TEST_F(RenderSprite, LoadsSizesAndPivotsWithoutGraphics) {
  const Sprite* frame = engine->Renderer().GetSprite("art/test#frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Size(), (Vec2{1.5f, 1.5f}));
  EXPECT_EQ(frame->pivot, (Vec2{0, 0}));
  EXPECT_EQ(frame->border[3], 6);
  // The page is 72 x 32 pixels, read from its header.
  EXPECT_FLOAT_EQ(frame->uv.x, 40.f / 72);
  // 24 pixels high at 16 pixels a unit is the 1.5 units checked above.
  EXPECT_FLOAT_EQ(frame->uv.h, 24.f / 32);
  const Sprite* red = engine->Renderer().GetSprite("art/test#red");
  EXPECT_EQ(red->pivot, (Vec2{0.5f, 0}));
  // Sprites on different pages need different texture ids even without a device, because batches
  // split on them.
  EXPECT_NE(engine->Renderer().GetSprite("art/test#green")->texture, red->texture);
  EXPECT_EQ(engine->Renderer().AtlasSprites("art/test").size(), 4u);
}

TEST_F(RenderSprite, SlicedKeepsTheCornersAndStretchesTheMiddle) {
  SpriteRenderer& r = Make("art/test#frame");
  r.SetDrawMode(DrawMode::Sliced);
  EXPECT_EQ(r.Size(), (Vec2{1.5f, 1.5f}));  // starts from the sprite's own size
  r.SetSize({3, 2});
  DrawList out = Emitted(r);
  EXPECT_EQ(out.Indices().size(), 9u * 6);
  // 6-pixel borders at 16 px a unit stay 0.375 units wide.
  ExpectAll(Distinct(out, &Vec2::x, false), {0, 0.375f, 2.625f, 3});
  // 6 / 16 = 0.375 from each end, so the upper cut lies at 2 - 0.375 = 1.625.
  ExpectAll(Distinct(out, &Vec2::y, false), {0, 0.375f, 1.625f, 2});
  // In the texture the cuts stay 6 pixels inside the 24-pixel sprite, whatever size is drawn: 40 +
  // 6 = 46 and 64 - 6 = 58.
  ExpectAll(Distinct(out, &Vec2::x, true), {40.f / 72, 46.f / 72, 58.f / 72, 64.f / 72});
  ExpectAll(Distinct(out, &Vec2::y, true), {2.f / 32, 8.f / 32, 20.f / 32, 26.f / 32});

  // Narrower than both borders: they shrink to meet, and the empty middle column is left out.
  r.SetSize({0.5f, 2});
  out = Emitted(r);
  // The borders want 0.375 each but share 0.5, so each gets 0.25. Two columns by three rows leave
  // six cells.
  EXPECT_EQ(out.Indices().size(), 6u * 6);
  ExpectAll(Distinct(out, &Vec2::x, false), {0, 0.25f, 0.5f});
}

TEST_F(RenderSprite, TiledRepeatsFromTheTopLeftAndCutsTheLastTiles) {
  SpriteRenderer& r = Make("art/test#red");  // 1 x 1, pivot at the bottom centre
  r.SetDrawMode(DrawMode::Tiled);
  r.SetSize({2.5f, 1.5f});
  DrawList out = Emitted(r);
  EXPECT_EQ(out.Indices().size(), 6u * 6);  // 3 columns, 2 rows
  // The centred pivot puts 2.5 units at -1.25 to 1.25. Two whole tiles end at 0.75, and the third
  // is cut to half a unit.
  ExpectAll(Distinct(out, &Vec2::x, false), {-1.25f, -0.25f, 0.75f, 1.25f});
  // Rows start from the top: a whole one from 1.5 down to 0.5, then half a tile down to 0.
  ExpectAll(Distinct(out, &Vec2::y, false), {0, 0.5f, 1.5f});
  // Whole tiles span the sprite; the cut ones show its left and its top half.
  const float u0 = 2.f / 72, uw = 16.f / 72, v0 = 2.f / 32, vh = 16.f / 32;
  ExpectAll(Distinct(out, &Vec2::x, true), {u0, u0 + uw / 2, u0 + uw});
  ExpectAll(Distinct(out, &Vec2::y, true), {v0, v0 + vh / 2, v0 + vh});
  EXPECT_EQ(r.Bounds(), (Rect{-1.25f, 0, 2.5f, 1.5f}));
}

TEST_F(RenderSprite, ATiledStripAsLongAsARoomStaysWholeButAWrongSizeIsCut) {
  SpriteRenderer& r = Make("art/test#red");
  r.SetDrawMode(DrawMode::Tiled);
  r.SetSize({300, 1});  // a floor three hundred tiles long
  EXPECT_EQ(Emitted(r).Indices().size(), 6u * 300);
  // Unbounded, this size would ask for 1e14 tiles. The limit still has to leave long strips such
  // as the one above whole.
  r.SetSize({1e7f, 1e7f});
  EXPECT_LE(Emitted(r).Indices().size(), 6u * 65536) << "a wrong size draws a bounded number of tiles";
}

TEST_F(RenderSprite, ATiledStripMakesOnlyTheTilesThatReachIntoTheView) {
  SpriteRenderer& r = Make("art/test#red");  // 1 x 1 tiles
  r.SetDrawMode(DrawMode::Tiled);
  r.SetSize({300, 3});  // a floor three hundred tiles long and three high
  // With red's pivot at the bottom centre, the strip covers 0 to 300 across and 0 to 3 up, so it
  // runs through the whole width of the view.
  r.GetObject().SetPosition({150, 0});
  const Rect view{140, -5, 10, 10};
  // A tile is its four vertices; equal tiles are equal to the bit.
  using Tile = std::array<Vertex, 4>;
  const auto tiles = [](const DrawList& list) {
    std::vector<Tile> out(list.Vertices().size() / 4);
    for (std::size_t i = 0; i < out.size() * 4; ++i) out[i / 4][i % 4] = list.Vertices()[i];
    return out;
  };
  // Compares position and texture coordinates corner by corner, so a tile that was cut or turned
  // differently does not match.
  const auto same = [](const Tile& a, const Tile& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const Vertex& u, const Vertex& v) {
      return u.position == v.position && u.uv == v.uv;
    });
  };
  // Takes the minimum and maximum over all four corners, because after mirroring or turning the
  // first corner need not be the lowest left. The strict comparisons leave out tiles that only
  // touch the view's edge: the renderer may keep or drop those.
  const auto touchesView = [&](const Tile& t) {
    float x0 = t[0].position.x, x1 = x0, y0 = t[0].position.y, y1 = y0;
    for (const Vertex& v : t) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return x0 < view.XMax() && x1 > view.x && y0 < view.YMax() && y1 > view.y;
  };
  struct Case {
    const char* what;
    Vec2 scale;
    float rotation;
  };
  for (const Case& c :
       {Case{"upright", {1, 1}, 0}, Case{"mirrored", {-1, 1}, 0}, Case{"turned", {1, 1}, 90}}) {
    SCOPED_TRACE(c.what);
    r.GetObject().SetLocalScale(c.scale);
    r.GetObject().SetLocalRotation(c.rotation);
    const std::vector<Tile> every = tiles(Emitted(r));
    ASSERT_EQ(every.size(), 900u) << "without a view every tile is made";
    DrawList shown;
    // The view belongs to the list and must be set before Emit, which reads it while making tiles.
    shown.SetShown(view);
    r.Emit(shown);
    const std::vector<Tile> kept = tiles(shown);
    EXPECT_GT(kept.size(), 0u);
    // Upright, 10 columns by 3 rows show, which is 30 tiles; the bound leaves room for extra ones
    // around the edge.
    EXPECT_LE(kept.size(), 60u) << "the view crosses a few dozen tiles, not nine hundred";
    // The kept tiles are tiles of the whole strip, in its order, and none that shows is left out.
    std::size_t at = 0;
    // The search position only moves forward, so the kept tiles must come in the strip's own
    // order. Skipped tiles are fine here; whether one of them was in view is checked next.
    for (const Tile& t : kept) {
      while (at < every.size() && !same(every[at], t)) ++at;
      ASSERT_LT(at, every.size()) << "a kept tile differs from the strip's";
    }
    // Counts the tiles that are either out of view or among the kept ones. The count reaches the
    // full number only when no visible tile is missing.
    const auto keptCount =
        static_cast<std::size_t>(std::count_if(every.begin(), every.end(), [&](const Tile& t) {
          return !touchesView(t) ||
                 std::any_of(kept.begin(), kept.end(), [&](const Tile& k) { return same(k, t); });
        }));
    EXPECT_EQ(keptCount, every.size()) << "a tile in view was left out";
  }
}

TEST_F(RenderSprite, FlipAndNegativeScaleMirrorAboutThePivot) {
  SpriteRenderer& r = Make("art/test#frame");  // pivot bottom left, 1.5 units
  r.GetObject().SetPosition({2, 1});
  EXPECT_EQ(r.Bounds(), (Rect{2, 1, 1.5f, 1.5f}));
  r.SetFlipX(true);
  // Mirrored about the pivot at x = 2, the span 2 to 3.5 becomes 0.5 to 2.
  EXPECT_EQ(r.Bounds(), (Rect{0.5f, 1, 1.5f, 1.5f}));
  const DrawList flipped = Emitted(r);
  r.SetFlipX(false);
  r.GetObject().SetLocalScale({-1, 1});
  const DrawList faced = Emitted(r);
  ASSERT_EQ(flipped.Vertices().size(), faced.Vertices().size());
  // Compared index by index, so flipping and a negative scale must agree on the order of corners
  // too, not just on the area covered.
  for (std::size_t i = 0; i < faced.Vertices().size(); ++i) {
    EXPECT_EQ(faced.Vertices()[i].position, flipped.Vertices()[i].position);
    EXPECT_EQ(faced.Vertices()[i].uv, flipped.Vertices()[i].uv);
  }
  // The negative scale is still set, so both axes are mirrored now: 1 to 2.5 becomes -0.5 to 1
  // upwards.
  r.SetFlipY(true);
  EXPECT_EQ(r.Bounds(), (Rect{0.5f, -0.5f, 1.5f, 1.5f}));
}

TEST_F(RenderSprite, PrefabsSetEveryField) {
  std::string error;
  Object* o = testing::FromPrefab(*engine, R"(
components:
  SpriteRenderer:
    sprite: art/test#frame
    color: "#ff000080"
    flipY: true
    drawMode: Sliced
    size: [3, 2]
    sortingLayer: Foreground
    sortingOrder: 7
)",
                                  &error);
  ASSERT_NE(o, nullptr) << error;
  auto& r = *o->Find<SpriteRenderer>();
  EXPECT_EQ(r.GetSprite()->name, "art/test#frame");
  // The last hex pair is alpha: 80 is 128 of 255.
  EXPECT_EQ(r.GetColor(), (Color{1, 0, 0, 128.f / 255}));
  EXPECT_EQ(r.GetSortingLayer(), SortingLayer::Foreground);
  EXPECT_EQ(r.SortingOrder(), 7);
  EXPECT_EQ(r.Bounds(), (Rect{0, -2, 3, 2}));  // flipped down about its bottom-left pivot
  EXPECT_EQ(Emitted(r).Indices().size(), 9u * 6);

  EXPECT_EQ(
      testing::FromPrefab(*engine, "components:\n  SpriteRenderer: {sprite: art/test#purple}\n", &error),
      nullptr);
  // The message points at the prefab's line that holds the component, the second one here.
  EXPECT_NE(error.find("test.yaml:2"), std::string::npos) << error;
  EXPECT_NE(error.find("has no sprite art/test#purple"), std::string::npos) << error;
}

TEST(RenderAtlas, BadNamesAndFilesFailWithAReason) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "render_atlas_errors";
  std::filesystem::create_directories(dir / "art");
  // A real page image, so the indexes that name it fail for their own fault and not for a missing
  // picture.
  std::filesystem::copy_file(std::filesystem::path(testing::RenderFixtures()) / "art/test-0.png",
                             dir / "art/page.png", std::filesystem::copy_options::overwrite_existing);
  const auto write = [&](const char* name, const char* json) { std::ofstream(dir / "art" / name) << json; };
  const char* sprite = R"({"name": "a", "page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [2, 2]})";
  write("broken.json", "{\"pages\": [\"page.png\"], ");
  write("twice.json",
        fmt::format(R"({{"pages": ["page.png"], "sprites": [{}, {}]}})", sprite, sprite).c_str());
  write("nopage.json", R"({"pages": ["missing.png"], "sprites": []})");
  write(
      "flat.json",
      R"({"pages": ["page.png"], "sprites": [{"name": "a", "page": 0, "x": 0, "y": 0, "w": 0, "h": 4, "pivot": [0, 0]}]})");
  // Pages count from 0, so with a single page the index 1 is already out of range.
  write(
      "farpage.json",
      R"({"pages": ["page.png"], "sprites": [{"name": "a", "page": 1, "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0, 0]}]})");

  EngineConfig cfg;
  cfg.graphics = false;
  cfg.audio = false;
  cfg.bakedDir = dir.string();
  Engine engine(cfg, RegisterEngineComponents);
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"art/none#a", "no atlas art/none"},   {"art/broken#a", "no atlas art/broken"},
      {"art/twice#a", "no atlas art/twice"}, {"art/nopage#a", "no atlas art/nopage"},
      {"art/flat#a", "no atlas art/flat"},   {"art/farpage#a", "no atlas art/farpage"},
      {"art/twice", "has no '#part'"},
  };
  // The caller's error names just the atlas that could not be had; the cause inside the file goes
  // to the log, which is searched below.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(engine.Renderer().GetSprite(c.name, &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // The log says what was wrong with each file.
  std::string log;
  for (const auto& line : engine.Log().Lines()) log += line.text + "\n";
  for (const char* why : {"twice", "missing.png", "no area", "page that does not exist", "parse"})
    EXPECT_NE(log.find(why), std::string::npos) << why << " in\n" << log;
  // Written after the engine has started and used other atlases, so it is found only if an atlas
  // is read when first asked for. It also shows that the sprite text used in twice.json is valid
  // by itself.
  write("good.json", fmt::format(R"({{"pages": ["page.png"], "sprites": [{}]}})", sprite).c_str());
  std::string error;
  EXPECT_EQ(engine.Renderer().GetSprite("art/good#b", &error), nullptr);
  EXPECT_NE(error.find("has no sprite art/good#b"), std::string::npos) << error;
  EXPECT_NE(engine.Renderer().GetSprite("art/good#a"), nullptr);
}

}  // namespace
}  // namespace engine
