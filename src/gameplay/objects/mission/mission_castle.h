#pragma once
/// The castle at the end of a level, whose gate slides up to let the hero in.

#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/mission/mission_building.h"

namespace nubo {

/// A castle. Its gate slides up to `gateTagetPosY` (local height; closed is 0) and down again.
class MissionCastle final : public MissionBuilding {
 public:
  /// Seconds the gate takes to open or close, and the pause while the hero stands in the doorway.
  static constexpr float kGateTime = 0.75f;
  static constexpr float kDoorwayTime = 0.75f;

  void Describe(engine::Fields& fields) override {
    MissionBuilding::Describe(fields);
    fields("spriteCastleGate", spriteCastleGate);
    fields("gateTagetPosY", gateTagetPosY);
  }

  engine::Vec2 GatePosition() const override;

 protected:
  engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo) override;

 private:
  engine::Routine MoveGate(float duration, engine::Vec2 target);

  engine::Ref<engine::SpriteRenderer> spriteCastleGate;
  float gateTagetPosY = 1;  // local units
};

}  // namespace nubo
