#pragma once
/// The winter boss's spell: it conjures baby snowmen into the arena, a few at a time.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "gameplay/move.h"

namespace nubo {

class BabySlowManControl;
class MapControl;

/// Sits in front of the boss and moves with it: its own place is where the magic zone glows and the
/// snowman appears. Each summon shows the zone, makes a snowman a little above it that patrols the
/// arena, and then waits `delayActive` seconds; that wait stands still while `maxCallSnowMan` of
/// its snowmen live.
class MagicCallCreepControl final : public engine::Component {
 public:
  /// Seconds of each step of a summon: the zone glows, the snowman appears, the glow fades.
  static constexpr float kSummonStep = 0.5f;
  /// How far above the zone the snowman is made.
  static constexpr float kSnowManRise = 1;
  /// Room beyond the zone's distance that the boss wants between itself and the arena's edge.
  static constexpr float kZoneMargin = 1.5f;

  void Describe(engine::Fields& fields) override {
    fields("effectMagicZone", effectMagicZone);
    fields("babySnowManTemplate", babySnowManTemplate);
    fields("maxCallSnowMan", maxCallSnowMan);
    fields("delayActive", delayActive);
  }
  void Update() override;

  /// A new fight in `room` between the arena's edges: no snowmen yet, the first summon
  /// `delayActive` from now.
  void Init(MapControl& room, float camLeft, float camRight);
  /// Summons one, walking off toward `direction`, unless a summon runs.
  void CallSnowMan(DirectionState direction);
  /// A snowman of ours is gone.
  void OnEnemyDestroy(BabySlowManControl* babySlow);
  /// Every snowman of ours goes at once.
  void ClearSnowMan();

  bool IsActive() const { return isActive; }
  bool IsDelay() const;
  /// The room the boss wants ahead of itself to summon.
  float MagicZoneSpace() const { return GetObject().LocalPosition().x + kZoneMargin; }
  int SnowMen() const { return static_cast<int>(enemys.size()); }

 private:
  engine::Routine IE_CallSnowMan(DirectionState direction);

  engine::Ref<engine::ParticleSystem> effectMagicZone;
  std::string babySnowManTemplate;  // prefab of the snowman
  int maxCallSnowMan = 3;
  float delayActive = 5;  // seconds between summons

  engine::Ref<MapControl> map;
  bool isActive = false;
  float timeDelayActive = 0;
  float camLeft = 0, camRight = 0;
  std::vector<engine::Ref<BabySlowManControl>> enemys;
};

}  // namespace nubo
