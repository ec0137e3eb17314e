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
/// boss's sequences wait for. Footsteps (walking and running) sound only while `enableFootStep` is
/// on, and a footfall shakes the screen with `shakeOnFootStep`; each fire event plays the fire sound
/// and calls the last callback given to SetAnim_Fire (only once with `fireOnce`). A boss with a
/// `trackAttack` of its own plays its fire, roar and triumph there over the body, and the track
/// clears when each ends; a boss whose roar loops (`loopGrrr`) plays it on the body and gets the
/// length of one cycle. A boss that flies takes off with SetAnim_Fly and lands before it stands,
/// walks or dies. A revealed boss may settle into its idle pose after the entrance
/// (`idleAfterIntro`). A boss with events or moves of its own derives from it.
class BossSkin : public engine::Component {
 public:
  /// Seconds a roar or the death shakes the screen.
  static constexpr float kScreamShake = 1.5f;

  void Describe(engine::Fields& fields) override;

  virtual void Init(CameraFollow* camFollow);
  /// The pose before a reveal; nothing when the rig has none.
  void SetAnim_IntroIdle();
  /// The entrance once revealed, with its sound; answers its length (0 without one).
  float SetAnim_Intro();
  void SetAnim_Idle();
  void SetAnim_Move();
  /// The faster gait of a boss that runs part of each leg.
  void SetAnim_Run();
  /// Takes off and flies on; answers the take-off's length.
  float SetAnim_Fly();
  float SetAnim_Grrr();
  /// Nothing, and 0, when the rig has no triumph.
  float SetAnim_Happy();
  float SetAnim_Fire(std::function<void()> onFire);
  /// A second throw, of a boss that alternates two; its fire events call `onFire` alike.
  float SetAnim_Fire2(std::function<void()> onFire);
  /// The close attack, with its events.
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
  bool EnableFootStep() const { return enableFootStep; }
  /// Shown in the air.
  bool IsFly() const { return isFly; }

 protected:
  /// Plays on `track`; answers the animation's length. With `events` the animation's events reach
  /// Entry_Event.
  float Play(const std::string& animation, bool loop, bool events, int track);
  float Play(const std::string& animation, bool loop, bool events) {
    return Play(animation, loop, events, trackNormal);
  }
  /// Plays on the body track after what it plays now; answers the length.
  float Queue(const std::string& animation, bool events);
  virtual void Entry_Event(const engine::SkeletonEvent& event);
  const std::string& EventFire() const { return eventFire; }
  static void PlayClip(const engine::AudioClip& clip);
  /// The same once on the body track, with the idle pose queued after it.
  float PlayThenIdle(const std::string& animation, bool events);

 private:
  /// A one-shot on the attack track, cleared after it.
  float PlayAttack(const std::string& animation, bool events);
  /// Lands first when in the air; then loops `animation`.
  void PlayGrounded(const std::string& animation, bool events);

  engine::Ref<CamEffect> camEffectGrrr;
  engine::Ref<engine::ParticleSystem> screamEffect;
  std::string boneFirePoint;
  std::string animIntroIdle, animIntro;  // a revealed boss's waiting pose and entrance
  std::string animIdle = "idle", animMove = "move", animGrrr = "grrr", animHurt = "hurt", animFire = "fire",
              animAttack2 = "attack2", animDie = "die", animHappy = "happy";
  std::string animRun, animFly, animFlyUp, animFlyDown;  // the faster gaits, where a boss has them
  engine::AudioClip clipIntro, clipFootStep, clipRun, clipGrrr, clipFire, clipHappy, clipDie;
  std::string eventFootStep = "footstep", eventRun = "run", eventFire = "fire";
  bool enableFootStep = true;
  bool fireOnce = false;         // a fire event forgets its callback once it has called it
  bool shakeOnFootStep = false;  // each footfall also plays the scream effect
  bool loopGrrr = false;
  bool shakeOnGrrr = true;      // the roar plays the scream effect
  bool idleAfterIntro = false;  // the entrance settles into the idle pose
  bool screamOnDie = true;      // the death shakes the screen and throws the roar's sparks
  int trackNormal = 0, trackProtect = 1;
  int trackAttack = -1;  // the fire, roar and triumph's own track; below 0, the body's
  bool isFly = false;
  mutable engine::Ref<engine::Skeleton> skeAnim;
  engine::Ref<CameraFollow> camFollow;
  std::function<void()> onFire;
};

}  // namespace nubo
