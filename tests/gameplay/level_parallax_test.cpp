// Parallax backgrounds: fitting the layers to the view, their shares of the camera's moves, and wrapping.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/window.h"
#include "gameplay/bg_control.h"
#include "gameplay/camera_follow.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

/// A sprite of a size in world units (100 pixels a unit).
engine::Sprite MakeSprite(float width, float height) {
  engine::Sprite s;
  s.name = "test";
  s.pixelSize = {width * 100, height * 100};
  s.pixelsPerUnit = 100;
  return s;
}

/// A wide room whose camera sees 10 x 10 units, with a 5-unit main layer and a 2 x 1 content layer.
struct Backdrop {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  engine::Sprite mainSprite = MakeSprite(5, 5), hillSprite = MakeSprite(2, 1);
  CameraFollow* camera = nullptr;
  BgControl* bg = nullptr;

  explicit Backdrop(float share, AlignmentType alignment = AlignmentType::Bot) {
    engine->Window().Resize(1000, 1000);
    engine::Object& root = engine->CreateObject("Level");
    auto& level = root.Add<LevelControl>();
    engine::Object& roomObject = engine->CreateObject("Room", &root);
    auto& room = roomObject.Add<MapControl>();
    roomObject.Add<TiledControl>().SetRect({0, 0, 1000, 11.56f});
    engine::Object& cam = engine->CreateObject("Camera", &roomObject);
    cam.Add<engine::Camera>();
    cam.Add<CameraRect>();
    camera = &cam.Add<CameraFollow>();
    engine::Object& back = engine->CreateObject("Background", &roomObject);
    bg = &back.Add<BgControl>();
    bg->MainLayer().Add_Sprite(Copy(back, mainSprite));
    BgLayer& hills = bg->ContentLayers().emplace_back();
    hills.Add_Sprite(Copy(back, hillSprite));
    hills.SetScaleVelocity(share);
    hills.SetAlignment(alignment);
    room.Fill().cam = camera;
    room.Fill().bgControl = bg;
    level.Init(nullptr);
    camera->SetPosition({100, 5});
    bg->SortingLayer(*camera);
  }
  engine::SpriteRenderer* Copy(engine::Object& parent, const engine::Sprite& sprite) {
    auto& r = engine->CreateObject("Copy", &parent).Add<engine::SpriteRenderer>();
    r.SetSprite(&sprite);
    return &r;
  }
  BgLayer& Hills() { return bg->ContentLayers()[0]; }
  std::vector<float> HillXs() {
    std::vector<float> xs;
    for (int i = 0; i < Hills().Count(); ++i) xs.push_back(Hills().Item(i)->GetObject().Position().x);
    return xs;
  }
  /// True when the hills' copies leave no gap anywhere across the view.
  bool HillsCoverTheView() {
    std::vector<float> xs = HillXs();
    std::sort(xs.begin(), xs.end());
    const float half = Hills().SpriteWidth() / 2;
    const float left = camera->CamRect()->Left(), right = camera->CamRect()->Right();
    if (xs.front() - half > left || xs.back() + half < right) return false;
    for (std::size_t i = 1; i < xs.size(); ++i)
      if (xs[i] - xs[i - 1] > Hills().SpriteWidth() + 1e-3f) return false;
    return true;
  }
};

TEST(LevelParallax, LayersAreScaledToTheViewAndCentredOnTheCamera) {
  Backdrop b(0.5f);
  // The main sprite, 5 high, fills the 10-unit view: every layer is drawn twice as large.
  EXPECT_EQ(b.bg->MainLayer().Item(0)->GetObject().LocalScale(), (engine::Vec2{2, 2}));
  EXPECT_EQ(b.Hills().Item(0)->GetObject().LocalScale(), (engine::Vec2{2, 2}));
  EXPECT_FLOAT_EQ(b.Hills().SpriteWidth(), 4);
  // 10 / 4 rounded up, plus one to slide in from the side.
  ASSERT_EQ(b.Hills().Count(), 4);
  EXPECT_EQ(b.bg->MainLayer().Count(), 2);
  EXPECT_EQ(b.HillXs(), (std::vector<float>{94, 98, 102, 106}));
  // Along the bottom of the view.
  EXPECT_FLOAT_EQ(b.Hills().Item(0)->GetObject().Position().y, 5 - 5 + 1);
}

TEST(LevelParallax, EachLayerMovesByItsShareAndWraps) {
  struct Case {
    float share;
    float drift;  // how far a copy moves against the camera's 1-unit step
  };
  for (const Case& c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{0, 0}}) {
    Backdrop b(c.share);
    const float before = b.Hills().Item(1)->GetObject().Position().x;
    b.camera->SetPosition({101, 5});
    EXPECT_NEAR(b.Hills().Item(1)->GetObject().Position().x, before + c.drift, 1e-4f) << c.share;
    // A long walk either way never opens a gap: copies that leave one side come round to the other.
    for (int step = 0; step < 400; ++step) {
      b.camera->SetPosition({101 + step * 0.37f, 5});
      ASSERT_TRUE(b.HillsCoverTheView()) << c.share << " at step " << step;
    }
    for (int step = 0; step < 800; ++step) {
      b.camera->SetPosition({249 - step * 0.29f, 5});
      ASSERT_TRUE(b.HillsCoverTheView()) << c.share << " back at step " << step;
    }
  }
}

TEST(LevelParallax, AStillCameraOnlyMovesLayersUpAndDown) {
  Backdrop b(0.5f, AlignmentType::Top);
  const std::vector<float> xs = b.HillXs();
  b.camera->SetPosition({100, 6});
  EXPECT_EQ(b.HillXs(), xs);
  EXPECT_FLOAT_EQ(b.Hills().Item(0)->GetObject().Position().y, 6 + 5 - 1);
  // A layer without copies is left alone.
  b.bg->ContentLayers().emplace_back();
  b.camera->SetPosition({103, 6});
  EXPECT_EQ(b.bg->ContentLayers()[1].Count(), 0);
}

}  // namespace
}  // namespace nubo
