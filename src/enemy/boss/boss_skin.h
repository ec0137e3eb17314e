#pragma once
/// A boss's skeleton as its sequences drive it: named animations on a body track and a hurt
/// overlay track, its sounds, its footstep and fire events, a roar's screen shake and the fire point.

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

namespace nubo {

class CamEffect;
class CameraFollow;

/// Sits on the boss's skeleton. One-shot animations answer their length in seconds, which the
/// boss's sequences wait for. Footsteps sound only while `enableFootStep` is on; each fire event
/// plays the fire sound and calls the last callback given to SetAnim_Fire.
class BossSkin final : public engine::Component {
 public:
  /// Seconds a roar or the death shakes the screen.
  static constexpr float kScreamShake = 1.5f;

  void Describe(engine::Fields& fields) override;

  void Init(CameraFollow* camFollow);
  /// The pose before a reveal; nothing when the rig has none.
  void SetAnim_IntroIdle();
  /// The entrance once revealed, with its sound; answers its length (0 without one).
  float SetAnim_Intro();
  void SetAnim_Idle();
  void SetAnim_Move();
  float SetAnim_Grrr();
  float SetAnim_Happy();
  float SetAnim_Fire(std::function<void()> onFire);
  /// A second throw, of a boss that alternates two; its fire events call `onFire` alike.
  float SetAnim_Fire2(std::function<void()> onFire);
  /// The close attack.
  float SetAnim_Attack();
  void SetAnim_BeginProtect();
  void SetAnim_EndProtect();
  float SetAnim_Die();
  void Play_ScreamEffect();
  /// The skeleton's playback speed (1 is normal).
  void Set_TimeScale(float timeScale);

  engine::Skeleton* SkeAnim() const;
  /// Where missiles leave: the fire bone, or the boss's own place without one.
  engine::Vec2 FirePoint() const;
  void SetEnableFootStep(bool on) { enableFootStep = on; }

 private:
  float Play(const std::string& animation, bool loop, bool events);
  void Entry_Event(const engine::SkeletonEvent& event);

  engine::Ref<CamEffect> camEffectGrrr;
  engine::Ref<engine::ParticleSystem> screamEffect;
  std::string boneFirePoint;
  std::string animIntroIdle, animIntro;  // a revealed boss's waiting pose and entrance
  std::string animIdle = "idle", animMove = "move", animGrrr = "grrr", animHurt = "hurt", animFire = "fire",
              animAttack2 = "attack2", animDie = "die", animHappy = "happy";
  engine::AudioClip clipIntro, clipFootStep, clipGrrr, clipFire, clipHappy, clipDie;
  std::string eventFootStep = "footstep", eventFire = "fire";
  bool enableFootStep = true;
  int trackNormal = 0, trackProtect = 1;
  mutable engine::Ref<engine::Skeleton> skeAnim;
  engine::Ref<CameraFollow> camFollow;
  std::function<void()> onFire;
};

}  // namespace nubo
