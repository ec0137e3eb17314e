#pragma once
/// The laser gun: it switches its beam on and off on a timer.

#include "enemy/creep_control.h"
#include "enemy/laze/laze_control.h"

namespace nubo {

/// Switches its beam on for `activeTime` and off for `delayTime`, in turn, after `delayActive`,
/// wherever the camera is. It neither sleeps nor dies from leaving its room.
class LazeGunControl final : public CreepControl {
 public:
  void Describe(engine::Fields& fields) override {
    CreepControl::Describe(fields);
    fields("lazeControl", lazeControl);
    fields("delayActive", delayActive);
    fields("delayTime", delayTime);
    fields("activeTime", activeTime);
  }
  void Start() override;
  void Update() override { Update_GunLaze(); }

  LazeControl* GetLazeControl() const { return lazeControl.Get(); }
  engine::Collider* BodyCollider() const override { return nullptr; }

 protected:
  void OnDie() override { GetObject().Destroy(); }

 private:
  void Update_GunLaze();

  engine::Ref<LazeControl> lazeControl;
  float delayActive = 0;  // seconds before the first cycle
  float delayTime = 2;    // seconds off
  float activeTime = 2;   // seconds on
  float timeDelayActive = 0, timeDelay = 0, timeActive = 0;
};

}  // namespace nubo
