#pragma once
/// The gate at the end of a level, which swings open to let the hero in.

#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/mission/mission_building.h"

namespace nubo {

/// A gate: one sprite shut, another open. A gate with a story of its own retells AnimationVictory.
class MissionGate : public MissionBuilding {
 public:
  /// Seconds the gate stands after opening or closing, and the pause while the hero is in the doorway.
  static constexpr float kSwingTime = 0.5f;
  static constexpr float kDoorwayTime = 0.75f;

  void Describe(engine::Fields& fields) override {
    MissionBuilding::Describe(fields);
    fields("gateRender", gateRender);
    fields("spriteGateOpen", spriteGateOpen);
    fields("spriteGateClose", spriteGateClose);
  }

  engine::Vec2 GatePosition() const override;
  void Gate_Open();
  void Gate_Close();

 protected:
  engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo) override;

 private:
  engine::Ref<engine::SpriteRenderer> gateRender;
  engine::SpriteRef spriteGateOpen;
  engine::SpriteRef spriteGateClose;
};

}  // namespace nubo
