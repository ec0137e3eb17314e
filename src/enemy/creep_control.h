#pragma once
/// The base of the creep kinds: the wake-up when the room camera comes near, position and facing,
/// and the common death step.

#include "engine/audio/audio_clip.h"
#include "gameplay/enemy_control.h"

namespace nubo {

class CameraRect;

/// A creep. It may sleep until the room camera's centre comes within half a view of it, and once
/// awake it stays awake. Its facing is the sign of its horizontal scale.
class CreepControl : public EnemyControl {
 public:
  void Describe(engine::Fields& fields) override {
    EnemyControl::Describe(fields);
    fields("clipDie", clipDie);
    fields("becameVisibleActive", becameVisibleActive);
  }
  void Update() override;

  /// Awake. (Whether the component runs at all is still Component::IsActive.)
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active) { isActive = active; }
  bool BecameVisibleActive() const { return becameVisibleActive; }
  float ActiveLeft() const { return activeLeft; }
  float ActiveRight() const { return activeRight; }
  /// The object's position plus the body collider's offset, scaled by the local scale.
  engine::Vec2 Position() const override;
  DirectionState Direction() const override;
  /// The horizontal scale takes the size of the vertical one, with the facing's sign.
  void SetDirection(DirectionState direction) override;

 protected:
  void Init_Child() override;
  /// Score, death sound, body collider off, body stopped, then the kind's own death.
  void SetDie_Child() override;
  /// The kind starts its death routine.
  virtual void OnDie() = 0;

 private:
  void Update_Action();

  engine::AudioClip clipDie;
  bool becameVisibleActive = true;
  bool isActive = false;
  float activeLeft = 0, activeRight = 0;  // camera x that wakes the creep
  engine::Ref<CameraRect> camRect;
};

}  // namespace nubo
