// Decor culled against the current camera rectangle grown by its margins.
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "support/test_engine.h"
#include "toolkit/camera/became_visible.h"
#include "toolkit/camera/camera_rect.h"

namespace nubo {
namespace {

/// A camera seeing -5..5 both ways and a forest tile (0.68 square, pivot centre) with a culler.
struct Decor {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  engine::Object* camera = nullptr;
  engine::SpriteRenderer* render = nullptr;
  BecameVisible* culler = nullptr;

  explicit Decor(engine::Vec2 at) {
    engine->Window().Resize(1000, 1000);
    camera = &engine->CreateObject("Camera");
    camera->Add<engine::Camera>();
    camera->Add<CameraRect>();
    engine::Object& o = engine->CreateObject("Tuft");
    o.SetPosition(at);
    render = &o.Add<engine::SpriteRenderer>();
    render->SetSprite("art/forest#ground-top-0");
    culler = &o.Add<BecameVisible>();  // margins of 1 on each side
  }
  bool Drawn() {
    testing_support::RunFrames(*engine, 1);
    return render->Enabled();
  }
};

TEST(CameraVisible, DrawsWhatOverlapsTheGrownView) {
  struct Case {
    engine::Vec2 at;
    bool drawn;
  };
  // The view grown by 1 spans -6..6; the tile reaches 0.34 either side of its centre, so a hair over
  // that edge it is still drawn.
  for (const Case& c :
       {Case{{0, 0}, true}, Case{{6.33f, 0}, true}, Case{{-6.33f, 0}, true}, Case{{6.35f, 0}, false},
        Case{{0, 6.5f}, false}, Case{{0, -6.3f}, true}, Case{{20, 20}, false}}) {
    Decor d(c.at);
    EXPECT_EQ(d.Drawn(), c.drawn) << c.at.x << "," << c.at.y;
  }
}

TEST(CameraVisible, FollowsTheCameraAndObeysItsSwitches) {
  Decor d({10, 0});
  EXPECT_FALSE(d.Drawn());
  d.camera->SetPosition({9, 0});
  EXPECT_TRUE(d.Drawn());
  d.culler->SetIsEnableRender(false);  // hidden at once, and kept hidden
  EXPECT_FALSE(d.render->Enabled());
  EXPECT_FALSE(d.Drawn());
  d.culler->SetIsEnableRender(true);
  EXPECT_TRUE(d.Drawn());
  d.culler->SetIsCheckVisible(false);  // no test: the last state stays
  d.camera->SetPosition({-30, 0});
  EXPECT_TRUE(d.Drawn());
  // Without a camera rectangle nothing changes.
  d.culler->SetIsCheckVisible(true);
  d.camera->DestroyImmediate();
  EXPECT_TRUE(d.Drawn());
}

TEST(CameraVisible, AnEmptySpriteIsNeverVisible) {
  Decor d({0, 0});
  d.render->SetSprite(static_cast<const engine::Sprite*>(nullptr));
  EXPECT_FALSE(d.culler->CheckVisible());
  EXPECT_TRUE(BecameVisible::CheckClamp(1, 1, 2));
  EXPECT_FALSE(BecameVisible::CheckClamp(2.5f, 1, 2));
}

}  // namespace
}  // namespace nubo
