// The room camera: its limits from the room, following the hero, boss locks and camera effects.
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "gameplay/cam_effect.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/level_control.h"
#include "gameplay/map_control.h"
#include "gameplay/tiled_control.h"
#include "support/test_engine.h"

namespace nubo {
namespace {

using testing_support::RunFrames;

/// A room of the given width (17 tiles high) with its camera, and a hero standing at `hero`.
struct Room {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  LevelControl* level = nullptr;
  MapControl* map = nullptr;
  CameraFollow* camera = nullptr;
  NuboControl* nubo = nullptr;

  explicit Room(float width, engine::Vec2 hero = {4, 2.72f}) {
    engine->Window().Resize(1280, 720);
    engine::Object& root = engine->CreateObject("Level");
    level = &root.Add<LevelControl>();
    engine::Object& room = engine->CreateObject("Room", &root);
    map = &room.Add<MapControl>();
    room.Add<TiledControl>().SetRect({0, 0, width, 17 * TiledControl::SIZE_HEIGHT});
    engine::Object& cam = engine->CreateObject("Camera", &room);
    cam.Add<engine::Camera>();
    cam.Add<CameraRect>();
    camera = &cam.Add<CameraFollow>();
    map->Fill().cam = camera;
    engine::Object& h = engine->CreateObject("Nubo");
    h.SetPosition(hero);
    nubo = &h.Add<NuboControl>();
    level->Init(nullptr);
    map->Startup(*nubo);
  }
  engine::Vec2 At() const { return camera->GetObject().Position(); }
};

TEST(LevelCamera, LimitsComeFromTheRoomAndTheView) {
  Room room(40);
  const float half = 17.7778f / 2;
  EXPECT_NEAR(room.camera->MinPosX(), half, 1e-3f);
  EXPECT_NEAR(room.camera->MaxPosX(), 40 - half, 1e-3f);
  EXPECT_FLOAT_EQ(room.camera->MinPosY(), 5);  // the view's bottom on the room's floor
  EXPECT_FLOAT_EQ(room.camera->MinPosY_FollowNubo(), 5.4f);
  EXPECT_FLOAT_EQ(room.camera->MaxPosY(), 6.5f);
  // A room narrower than the view pins the camera's x.
  Room narrow(12);
  EXPECT_EQ(narrow.camera->MaxPosX(), narrow.camera->MinPosX());
  narrow.nubo->SetPosition({11, 3});
  RunFrames(*narrow.engine, 2);
  EXPECT_NEAR(narrow.At().x, half, 1e-3f);
}

TEST(LevelCamera, SitsOnTheHeroSidewaysAndGlidesUpward) {
  Room room(60, {20, 2.72f});
  // Entering the room jumps the camera onto the hero, within the band.
  EXPECT_FLOAT_EQ(room.At().x, 20);
  EXPECT_FLOAT_EQ(room.At().y, 5.4f);
  room.nubo->SetPosition({25, 3.9f});
  RunFrames(*room.engine, 1);
  EXPECT_FLOAT_EQ(room.At().x, 25);  // no smoothing sideways
  // A hero high up puts the target at the band's ceiling; one unit below it the glide starts at
  // 2 x 1 - 0.25 units a second.
  room.camera->SetPosition({25, 5.5f});
  room.nubo->SetPosition({25, 9});
  RunFrames(*room.engine, 1);
  EXPECT_NEAR(room.camera->VelocityY(), 1.75f, 1e-4f);
  EXPECT_NEAR(room.At().y, 5.5f + 1.75f / 60, 1e-4f);
  RunFrames(*room.engine, 600);
  EXPECT_NEAR(room.At().y, 6.5f - 0.125f, 2e-3f);  // rests short of the target, on its own side
  // Beyond the room's ends the camera stops at its limits.
  room.nubo->SetPosition({-5, 3});
  RunFrames(*room.engine, 1);
  EXPECT_NEAR(room.At().x, room.camera->MinPosX(), 1e-4f);
}

TEST(LevelCamera, BossLocksJumpOrGlideAndLetGo) {
  Room room(80, {10, 2.72f});
  room.camera->Set_LockPositionNow(30, 8);
  EXPECT_FLOAT_EQ(room.At().x, 30);
  room.camera->Set_LockPosition(40, 8);
  RunFrames(*room.engine, 60);
  EXPECT_NEAR(room.At().x, 38, 1e-3f);  // 8 units a second, the hero ignored
  RunFrames(*room.engine, 30);
  EXPECT_NEAR(room.At().x, 40, 1e-4f);
  room.camera->Set_UnLockPosition();
  RunFrames(*room.engine, 1);
  EXPECT_FLOAT_EQ(room.At().x, 10);
  // Leaving the room stops the following.
  room.map->Deactive();
  EXPECT_EQ(room.camera->Nubo(), nullptr);
}

TEST(LevelCamera, EffectsReturnTheCameraWhereTheyFoundIt) {
  Room room(80, {30, 5});
  // The camera stops following, so that only the effects move it (boss intros lock it too).
  room.camera->SetEnabled(false);
  room.camera->SetPosition({30, 6});
  const engine::Vec2 start = room.At();
  engine::Object& fx = room.engine->CreateObject("Effects");
  auto& drop = fx.Add<CamEffectDrop>();
  drop.Init(*room.camera);
  drop.Play();
  RunFrames(*room.engine, 30);  // half a second of sinking at 0.2 units a second
  EXPECT_NEAR(room.At().y, start.y - 0.1f, 5e-3f);
  RunFrames(*room.engine, 40);
  EXPECT_FALSE(drop.IsPlay());  // risen back, it ends itself
  EXPECT_NEAR(room.At().y, start.y, 1e-4f);

  // A shake moves only the picture: the view that play reads holds still.
  auto& shake = fx.Add<CamEffectVibration>();
  shake.Init(*room.camera);
  shake.Play(1.5f);
  const engine::Camera& view = *room.camera->Find<engine::Camera>();
  RunFrames(*room.engine, 10);
  EXPECT_EQ(room.At(), start);
  EXPECT_LT(engine::Vec2::Distance(view.ViewRect().Center(), start), 1e-4f);
  EXPECT_NE(view.DrawOffset(), engine::Vec2{});
  EXPECT_LE(view.DrawOffset().Length(), 0.7f + 1e-4f);
  EXPECT_LT(engine::Vec2::Distance(view.DrawnRect().Center(), start + view.DrawOffset()), 1e-4f);
  RunFrames(*room.engine, 81);
  EXPECT_FALSE(shake.IsPlay());
  EXPECT_EQ(room.At(), start);
  EXPECT_EQ(view.DrawOffset(), engine::Vec2{});

  // One cut short by its boss's end leaves no shaken picture behind.
  shake.Play();
  RunFrames(*room.engine, 5);
  ASSERT_NE(view.DrawOffset(), engine::Vec2{});
  fx.Destroy();
  RunFrames(*room.engine, 1);
  EXPECT_EQ(view.DrawOffset(), engine::Vec2{});
}

}  // namespace
}  // namespace nubo
