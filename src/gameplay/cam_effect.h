#pragma once
/// Camera effects that bosses start for a time: a shake and a drop.

#include "engine/core/object.h"

namespace engine {
class Camera;
}  // namespace engine

namespace nubo {

class CameraFollow;

/// Moves a room camera around the position it had when the effect began, for a time or until stopped.
class CamEffect : public engine::Component {
 public:
  /// A play time that never runs out.
  static constexpr float kUntilStopped = -1;

  void Describe(engine::Fields& fields) override {
    fields("camFollow", camFollow);
    fields("playTime", playTime);
  }
  void Start() override { OnStart(); }
  void Update() override;

  CameraFollow* CamFollow() const { return camFollow.Get(); }
  void SetCamFollow(CameraFollow* camera) { camFollow = camera; }
  bool IsPlay() const { return isPlay; }

  void Init(CameraFollow& camera) { camFollow = &camera; }
  void Play();
  void Play(float seconds);
  void Stop();

 protected:
  virtual void OnStart() {}
  /// Each frame while playing, after the play time is counted down.
  virtual void OnUpdate() {}
  virtual void OnPlay() = 0;
  virtual void OnStop() = 0;
  /// The camera's position, or the origin without a camera.
  engine::Vec2 CameraPosition() const;
  void End() { isPlay = false; }

 private:
  engine::Ref<CameraFollow> camFollow;
  bool isPlay = false;
  float playTime = kUntilStopped;  // seconds left
};

/// Sinks the camera for a moment, then lifts it back to where it was.
class CamEffectDrop final : public CamEffect {
 public:
  void Describe(engine::Fields& fields) override {
    CamEffect::Describe(fields);
    fields("velocity", velocity);
    fields("dropTime", dropTime);
  }

 protected:
  void OnUpdate() override;
  void OnPlay() override;
  void OnStop() override;

 private:
  float velocity = 0.2f;  // units per second
  float dropTime = 0.5f;  // seconds of sinking
  engine::Vec2 originalPos;
  float timeToDrop = 0;
};

/// Holds the camera where it was and shakes the picture around it.
class CamEffectVibration final : public CamEffect {
 public:
  void Describe(engine::Fields& fields) override {
    CamEffect::Describe(fields);
    fields("force", force);
  }

 protected:
  void OnUpdate() override;
  void OnPlay() override;
  void OnStop() override;
  // A shake cut short by its object going away leaves the picture where the camera is.
  void OnDisable() override { Settle(); }
  void OnDestroy() override { Settle(); }

 private:
  engine::Camera* View() const;
  void Settle();

  float force = 0.7f;  // the shake's reach in world units
  engine::Vec2 originalPos;
};

}  // namespace nubo
