#pragma once
/// What the two level-end flags share: the touch, the cloth coming down and the walk to the gate.

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "gameplay/objects/box/i_map_object.h"
#include "gameplay/objects/mission/victory_object.h"

namespace nubo {

class NuboControl;

/// A flag pole touched by the playing hero: it pays its reward by the height of the touch (each flag
/// its own way), lowers its cloth, and walks the hero to the room's end building.
class FlagPole : public VictoryObject, public IMapObject {
 public:
  /// The highest height multiple, and the height in whole tiles from which the top band pays.
  static constexpr int maxBonus = 5;
  static constexpr int extracBonus = 7;
  /// The walk ends this close to the gate, units.
  static constexpr float kGateReach = 0.1f;

  void Describe(engine::Fields& fields) override {
    fields("skeFlag", skeFlag);
    fields("clipLoweringFlag", clipLoweringFlag);
    fields("clipLoweringFlag_Background", clipLoweringFlag_Background);
    fields("flagTagetPoint", flagTagetPoint);
    fields("flagVelocity", flagVelocity);
  }
  void OnCollisionEnter(const engine::Collision& hit) override;

  /// Whole tiles from the pole's origin up to a touch at world height `y`, halves to the even one.
  int HeightBand(float y) const;

 protected:
  /// The reward of a touch `band` tiles up, paid once the cloth is down.
  virtual engine::Routine PayReward(int band) = 0;
  /// Where the reward appears: the cloth, or the pole without one.
  engine::Vec2 ClothPosition() const;
  class GameProperties* Properties() const;

 private:
  engine::Routine AnimationVictory(engine::Ref<NuboControl> nubo, engine::Ref<engine::Collider> flagCollider,
                                   engine::Ref<engine::Collider> nuboCollider);
  engine::Routine LowerFlag();
  engine::Routine WalkToGate(engine::Ref<NuboControl> nubo, engine::Vec2 gate);

  engine::Ref<engine::Object> skeFlag;
  engine::AudioClip clipLoweringFlag;
  engine::AudioClip clipLoweringFlag_Background;
  float flagTagetPoint = 0.5f;  // local height of the lowered cloth
  float flagVelocity = 5;       // units per second
};

}  // namespace nubo
