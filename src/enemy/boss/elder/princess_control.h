#pragma once
/// The princess behind the elder's gate.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "gameplay/move.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// She comes out of the gate once the elder is beaten, walks to the hero and kisses him. Her rig is
/// drawn facing left, so `Right` (a positive x scale) turns her to a hero on her left.
class PrincessControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("effectKiss", effectKiss);
    fields("animIdle", animIdle);
    fields("animMove", animMove);
    fields("animKiss", animKiss);
    fields("animJump", animJump);
    fields("clipKiss", clipKiss);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("velocity", velocity);
    fields("spaceNubo", spaceNubo);
  }

  void SetColor_Alpha(float alpha);
  float GetColor_Alpha() const;
  /// Fades her in over `duration` seconds.
  void SetShow(float duration) { Run(IE_Show(duration)); }
  void SetScale_Min() { SetScale(minScale); }
  void SetScale_Max() { SetScale(maxScale); }
  void SetAnim_Idle();
  void SetAnim_Move();
  float SetAnim_Kiss();
  void SetAnim_Jump();

  void SetPosition(engine::Vec2 at) { GetObject().SetPosition(at); }
  engine::Vec2 Position() const { return GetObject().Position(); }
  float Scale() const { return GetObject().LocalScale().y; }
  void SetScale(float value);
  DirectionState Direction() const;
  void SetDirection(DirectionState direction);
  float Velocity() const { return velocity; }
  float SpaceNubo() const { return spaceNubo; }
  engine::Skeleton* SkeAnim() const;

 private:
  engine::Routine IE_Show(float duration);

  engine::Ref<engine::ParticleSystem> effectKiss;
  std::string animIdle = "idle", animMove = "move", animKiss = "kiss", animJump = "jump";
  engine::AudioClip clipKiss;
  float minScale = 0.8f, maxScale = 1.1f;  // beside a small and a big hero
  float velocity = 1.5f;                   // units per second
  float spaceNubo = 0.6f;                  // units from the hero where she stops
  mutable engine::Ref<engine::Skeleton> skeAnim;
};

}  // namespace nubo
