#pragma once
/// The elder's guns, fired in turn on a timer.

#include <vector>

#include "enemy/boss/elder/elder_gun.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

class ElderNuboControl;

/// Every `delayFire` seconds of the fight the elder throws; each throw fires the next gun of the
/// list, so the guns take turns. The throw plays over his walk.
class GunManager final : public engine::Component {
 public:
  /// The bullets are removed this far beyond the arena's edges and below its floor.
  static constexpr float kEdgeMargin = 1;

  void Describe(engine::Fields& fields) override {
    fields("clipFire", clipFire);
    fields("guns", guns);
    fields("delayFire", delayFire);
  }
  void Update() override;

  void StartFight(ElderNuboControl& elderNubo, float camLeft, float camRight, float camBot);
  /// Throws when the delay has run out.
  void Fire();
  /// The throw's release.
  void OnFire();
  void EndFight() { isFight = false; }

  bool DelayFire() const { return timeDelayFire > 0; }
  bool IsFight() const { return isFight; }
  int IndexGun() const { return indexGun; }

 private:
  engine::AudioClip clipFire;
  std::vector<engine::Ref<Gun>> guns;
  float delayFire = 2;  // seconds between throws
  engine::Ref<ElderNuboControl> elderNubo;
  float camLeft = 0, camRight = 0, camBot = 0;
  bool isFight = false;
  int indexGun = 0;
  float timeDelayFire = 0;  // seconds
};

}  // namespace nubo
