#pragma once
/// The winter boss's flask of poison: thrown in an arc, it breaks on the ground into a poison pool.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace nubo {

class EvilSantaControl;

/// Rides in the boss's hand with its body at rest; thrown, it falls under gravity. It hurts nobody
/// itself: where it meets ground it leaves a `poisonTemplate` pool, plays `clipPoison` and is gone.
class EvilSantaGunBulletPoison final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("poisonTemplate", poisonTemplate);
    fields("clipPoison", clipPoison);
    fields("force", force);
  }
  void OnTriggerEnter(engine::Collider& other) override;

  /// In the hand: not thrown yet, its body held still.
  void Init();
  /// The throw: forward and up, by `force` mirrored to the boss's facing.
  void Run(EvilSantaControl& bossControl);
  /// Breaks: the pool is poured, the flask goes.
  void SetDestroy();

  bool IsEnable() const { return isEnable; }

 private:
  engine::Rigidbody* Rigi() const;

  std::string poisonTemplate;  // prefab of the pool
  engine::AudioClip clipPoison;
  // The throw's impulse for a boss facing left; its x is mirrored for one facing right, so a
  // negative x throws forward.
  engine::Vec2 force{-3, 5};

  engine::Ref<EvilSantaControl> bossControl;
  mutable engine::Ref<engine::Rigidbody> rigi;
  bool isEnable = false;
};

}  // namespace nubo
