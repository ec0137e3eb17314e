#pragma once
/// The hero's gun: the fire input, the reload, the price of a shot, free fire and the bullet pool.

#include <memory>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

class BulletPooling;
class GunScriptable;
class HeroBullet;
class NuboControl;
class SkinControl;

/// A gun kind spawns the bullets of one shot at the skin's gun point, mirrored for the hero's facing.
class NuboGun : public engine::Component {
 public:
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void Update() override;

  void OnInput_Fire();
  void Init(NuboControl* nubo, SkinControl* skin, GunScriptable* gunData);
  void Set_FreeFire(bool on);
  void Set_FreeFire_OneLevel(bool on);
  /// Reload 0, input off, bullets let go.
  void OnNubo_Die();
  /// Every pooled bullet will destroy itself; then the gun object goes.
  void Set_Destroy();
  /// Spawns the bullets of one shot; false when every one was blocked.
  virtual bool Firing() = 0;
  /// Lets the bullets go.
  virtual void ToDefault();

  nubo::NuboControl* GetNuboControl() const { return nuboControl.Get(); }
  SkinControl* Skin() const { return skinControl.Get(); }
  GunScriptable* GunData() const { return gunData; }
  BulletPooling* GetBulletPooling() const;
  engine::Vec2 GunPoint() const;
  int CoinValue() const { return coinValue; }
  /// The catalogue entry's icon, shown by the HUD.
  std::string Icon() const;
  /// The hero plays with input on, the gun's own flag is on, and the shot is free or affordable.
  bool IsEnableInput() const;
  void SetIsEnableInput(bool on) { isEnableInput = on; }
  bool IsFreeFire() const;
  bool IsBuyBullet() const;
  float TimeDelay() const { return timeDelay; }

 protected:
  bool FacingLeft() const;
  /// The gun point plus `point`, mirrored when facing left.
  engine::Vec2 ShotPosition(engine::Vec2 point) const;
  /// A bullet from the template at `position` turned by `rotation`, or null when the spawn test fails.
  HeroBullet* Spawn(const std::string& bulletTemplate, engine::Vec2 position, float rotation);
  /// After the list: the shot animation when anything was fired.
  bool Fired(bool any);

 private:
  /// The template's prefab, and one inactive copy of it that answers the spawn test.
  HeroBullet* Probe(const std::string& bulletTemplate);

  engine::AudioClip clipFire;
  int coinValue = 1;  // coins a shot
  bool isEnableInput = true;
  float delayFire = 1;  // seconds of reload after a shot

  engine::Ref<nubo::NuboControl> nuboControl;
  engine::Ref<SkinControl> skinControl;
  GunScriptable* gunData = nullptr;  // a catalogue entry, kept by the assets for the engine's life
  float timeDelay = 0;

  std::string probePath_;
  std::shared_ptr<const engine::Prefab> prefab_;
  engine::Ref<HeroBullet> probe_;
};

}  // namespace nubo
