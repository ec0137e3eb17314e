#pragma once
/// What the cannon and the gun turret share: their shot timing, fire animation, the range test
/// against the room camera, and a solid body that the hero may stand on.

#include <string>

#include "enemy/creep_control.h"
#include "engine/audio/audio_clip.h"
#include "gameplay/objects/box/i_map_object.h"

namespace engine {
class Object;
class Skeleton;
}  // namespace engine

namespace nubo {

/// A stationary creep that shoots. After `delayActive` it is ready; when ready (and awake) it plays
/// its fire animation and cools down for `delayFire`. The shot itself leaves at the animation event
/// named `animEventFire`, so a turret killed before it fires nothing. Killed, it vanishes at once.
class TurretControl : public CreepControl, public IMapObject {
 public:
  /// How much farther than a bullet's range the camera may be for a shot to be worth it.
  static constexpr float kRangeMargin = 5;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  float BulletDistance() const { return bulletDistance; }
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }
  /// Whether a shot from `muzzle` flying sideways (`side` +1 right, -1 left, 0 up or down) is worth
  /// it: the room camera lies within `bulletDistance` + 5 of it, half that when it flies away from
  /// the camera's centre.
  bool CheckFire(engine::Vec2 muzzle, int side) const;

 protected:
  void OnDie() override { GetObject().Destroy(); }
  /// Takes the designer's starting orientation.
  virtual void ApplyStartDirect() = 0;
  /// Asked when the turret is ready; true starts the fire animation.
  virtual bool CanFire() const = 0;
  /// The shot, at the fire event.
  virtual void Firing() = 0;
  /// A bullet from the template at `at`, unturned, beside the turret (under its parent), with the
  /// shot's sound; null when the template cannot be made.
  engine::Object* MakeBullet(engine::Vec2 at) const;

 private:
  void Update_Fire();
  void SetAnim_Fire();

  std::string bulletTemplate;
  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle", animFire = "fire";
  engine::AudioClip clipFire;
  std::string animEventFire = "Firing";
  float delayActive = 1;     // seconds before the first shot
  float delayFire = 2;       // seconds between shots
  float bulletDistance = 8;  // units a bullet flies
  float timeDelayActive = 0, timeDelayfire = 0;
};

}  // namespace nubo
