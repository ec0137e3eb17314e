#pragma once
/// The hero's body: size and its change, protection and mega timers, room bounds with the arena lock,
/// the entry pipe he stands in, and the deaths by leaving the room and by time-out.

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "gameplay/hero/play_state.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace nubo {

class MapControl;
class NuboControl;
class PipeIn;
class SkinControl;

/// The hero's body and timers, beside NuboControl on the hero's object.
class NuboPropeties final : public engine::Component {
 public:
  void Describe(engine::Fields& f) override {
    f("clipMini", clipMini);
    f("clipSuper", clipSuper);
    f("bodyMiniScale", bodyMiniScale);
    f("bodySuperScale", bodySuperScale);
    f("timeChangeBodyDefend", timeChangeBodyDefend);
  }
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Set_BodyState(nubo::BodyState state);
  void SetTime_Defend(float time);
  void SetTime_Mega(float time);
  void Set_LockMove(float left, float right);
  void Set_UnlockMove();
  /// The room's rectangle and the limits beyond which the hero dies.
  void OnChange_Map(const MapControl& map);
  /// Takes the selected pipe (the change-room button).
  void OnChange_Map();
  void On_TimeOut();

  NuboControl* Nubo() const;
  engine::BoxCollider* Collider2d() const;
  engine::Rigidbody* Rigibody2d() const;
  nubo::SkinControl* GetSkinControl() const;
  nubo::BodyState GetBodyState() const { return bodyState; }
  void SetBodyState(nubo::BodyState state) { bodyState = state; }
  bool ChangeBodyTime() const { return changeBodyTime; }
  bool IsMega() const { return timeMega > 0; }
  bool IsDefend() const { return timeDefend > 0; }
  float TimeDefend() const { return timeDefend; }
  float TimeMega() const { return timeMega; }
  /// Collider width with its edge radius, times the horizontal scale's size.
  float Width() const;
  float Height() const;
  float MapLeft() const { return isLockMove ? lockMoveLeft : mapLeft; }
  float MapRight() const { return isLockMove ? lockMoveRight : mapRight; }
  float MapBot() const { return mapBot; }
  float MapRangeLeft() const { return mapRangeLeft; }
  float MapRangeRight() const { return mapRangeRight; }
  float MapRangeBot() const { return mapRangeBot; }
  PipeIn* ActivePipeIn() const { return activePipeIn.Get(); }
  bool IsCanChangeMap() const;

 private:
  engine::Routine AnimationChangeBody(nubo::BodyState target);
  /// Dies for leaving the room or for time-out: the next life starts small.
  void DieSmall(OverState overState);

  engine::AudioClip clipMini, clipSuper;
  float bodyMiniScale = 0.9f;
  float bodySuperScale = 1.1f;
  float timeChangeBodyDefend = 1;  // seconds

  engine::Ref<PipeIn> activePipeIn;
  nubo::BodyState bodyState = nubo::BodyState::Mini;
  float timeDefend = 0, timeMega = 0;  // seconds left
  bool changeBodyTime = false;
  bool hasRoom = false;  // the bounds mean nothing before the hero enters a room
  bool isLockMove = false;
  float lockMoveLeft = 0, lockMoveRight = 0;
  float mapLeft = 0, mapRight = 0, mapBot = 0;
  float mapRangeLeft = 0, mapRangeRight = 0, mapRangeBot = 0;
};

}  // namespace nubo
