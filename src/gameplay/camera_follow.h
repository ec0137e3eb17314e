#pragma once
/// A room's camera: it follows the hero inside the room and can be locked by a boss.

#include "engine/core/object.h"
#include "gameplay/hero/nubo_control.h"
#include "toolkit/camera/camera_rect.h"

namespace nubo {

class BgControl;
class MapControl;

/// Follows the hero within the room's rectangle: at once sideways, in a glide upward, and moves the
/// room's parallax background with it.
class CameraFollow final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("addHeight", addHeight);
    fields("addMaxHeight", addMaxHeight);
    fields("followNuboHeight", followNuboHeight);
    fields("lockPositionVelcity", lockPositionVelcity);
    fields("acc_VelocityY", acc_VelocityY);
    fields("time_VelocityY", time_VelocityY);
  }
  void OnCreate() override;
  void Update() override;

  CameraRect* CamRect() const;
  NuboControl* Nubo() const { return nubo.Get(); }
  BgControl* Background() const { return background.Get(); }
  float MinPosX() const { return minPosX; }
  float MaxPosX() const { return maxPosX; }
  float MinPosY() const { return minPosY; }
  float MinPosY_FollowNubo() const { return minPosY_FollowNubo; }
  float MaxPosY() const { return maxPosY; }
  bool IsLockPosition() const { return isLockPosition; }
  float VelocityY() const { return velocityY; }

  void Init(MapControl& map, BgControl* bg);
  /// Limits and background again for a view of another width (the window was resized).
  void Refit();
  void Set_Follow(NuboControl& hero);
  void Set_UnFollow() { nubo.Reset(); }
  void Set_LockPosition(float positionX, float velocity);
  void Set_LockPositionNow(float positionX, float velocity);
  void Set_UnLockPosition() { isLockPosition = false; }
  /// Places the camera within the room's limits and moves the background by the distance moved.
  void SetPosition(engine::Vec2 tagetPosition);
  /// The same within the band the camera keeps while it follows the hero.
  void SetPosition_FollowNubo(engine::Vec2 tagetPosition);

 private:
  void MoveTo(engine::Vec2 position);

  float addHeight = 0.4f;         // the follow band's floor above the lowest centre
  float addMaxHeight = 1.5f;      // the band's ceiling above the lowest centre
  float followNuboHeight = 1;     // the camera aims this far above the hero
  float lockPositionVelcity = 8;  // units per second toward a lock
  float acc_VelocityY = -1;       // the vertical glide's slowing
  float time_VelocityY = 0.5f;    // seconds the vertical glide takes
  engine::Ref<BgControl> background;
  engine::Ref<MapControl> room;
  float fittedWidth = 0;  // the view width the limits were made for
  mutable engine::Ref<CameraRect> camRect;
  mutable bool camRectLooked = false;
  engine::Ref<NuboControl> nubo;
  float minPosX = 0, maxPosX = 0, minPosY = 0, minPosY_FollowNubo = 0, maxPosY = 0;
  bool isLockPosition = false;
  float lockPositionX = 0;
  float velocityY = 0;
};

}  // namespace nubo
