#pragma once
/// What the four hero bullets share: the hero and pool they belong to, the view test, the end with
/// its destroy effect, and the spawn test.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/hero/gun/i_bullet.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace nubo {

class BulletPooling;
class CameraFollow;

/// The base of the hero's bullets. A kind says how it flies and what ground does to it.
class HeroBullet : public engine::Component, public IBullet {
 public:
  void Describe(engine::Fields& f) override;
  void Update() override;
  void FixedUpdate() override;

  /// On the template: false when a solid placed object or ground lies where the bullet would spawn.
  bool CheckCreate_Bullet(engine::Vec2 position, float angle) const;
  /// Ends now: back to the pool, or destroyed when the pool let it go. Acts once.
  void Set_Destroy();

  nubo::NuboControl* GetNuboControl() const override { return nuboControl.Get(); }
  engine::Object& BulletObject() const override { return GetObject(); }
  bool IsEnable() const override { return isEnable; }
  int Dame() const override { return dame; }
  void OnAttackEnemy(EnemyControl* enemy) override;
  void Set_AutoDestroy() override { isAutoDestroy = true; }
  bool IsDestroy() const { return isDestroy; }
  bool IsAutoDestroy() const { return isAutoDestroy; }

 protected:
  /// Keeps the hero, the pool and the room camera; everything on, mirroring of an earlier life gone.
  void Begin(nubo::NuboControl* nubo, BulletPooling* pooling);
  /// Starts the destroy effect, once.
  void StartDestroyEffect();
  engine::Collider* BulletCollider() const;
  /// One physics step of flight while enabled.
  virtual void Fly(float dt) = 0;
  /// The body stops where it is, as the effect begins.
  virtual void Freeze() {}
  virtual void Prepare() {}

 private:
  engine::Routine DestroyEffect();
  engine::Rect ViewRect(bool& hasCamera) const;

  engine::Ref<engine::Object> bulletRender;  // the visible part
  engine::Ref<engine::ParticleSystem> effectDestroy;
  engine::AudioClip clipDestroy;
  std::vector<std::string> layerMask_Destroy;  // layer names tested before spawning
  int dame = 100;
  float outRangeCamera = 10;  // units outside the view

  engine::Ref<nubo::NuboControl> nuboControl;
  engine::Ref<BulletPooling> bulletPooling;
  engine::Ref<CameraFollow> cameraFollow;
  bool isEnable = false, isDestroy = false, isAutoDestroy = false, isEnding = false;
};

}  // namespace nubo
