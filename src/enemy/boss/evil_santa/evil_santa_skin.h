#pragma once
/// What the winter boss's skeleton does beyond the shared boss skin: its drop out of the funnel,
/// its two throws on the attack track and its summoning, each with its sounds and events.

#include <functional>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace nubo {

class CamEffect;
class CameraFollow;

/// Sits beside the `BossSkin` on the boss's skeleton, which plays the idle, walk, roar, dance, hurt
/// and death. One-shot calls answer the animation's length in seconds. The events of the calls here
/// are matched by name: the drop shakes the screen, the lay and throw events of each attack and the
/// summon event run the callbacks the last call gave.
class EvilSantaSkin final : public engine::Component {
 public:
  /// Seconds the landing shakes the screen.
  static constexpr float kDropShake = 1;

  void Describe(engine::Fields& fields) override;

  void Init(CameraFollow* camFollow);
  /// The drop out of the funnel, with its sound.
  float SetAnim_Intro();
  /// The first attack: picks up an item (`onLayDo`) and throws it (`onAttack`), while walking.
  float SetAnim_Attack1(std::function<void()> onLayDo, std::function<void()> onAttack);
  /// The second attack: a flask of poison, likewise.
  float SetAnim_Attack2(std::function<void()> onLayDo, std::function<void()> onAttack);
  /// Standing, it conjures a snowman; `onCallSnowMan` at the spell's moment.
  float SetAnim_CallSnowBall(std::function<void()> onCallSnowMan);

  /// Where held items and flasks ride until they are thrown.
  engine::Object* FirePoint() const { return boneFirePoint.Get(); }

 private:
  engine::Skeleton* SkeAnim() const;
  float PlayAttack(const std::string& animation);
  float PlayEvents(int track, const std::string& animation);
  void Entry_Event(const engine::SkeletonEvent& event);

  engine::Ref<CamEffect> camEffectGrrr;
  engine::Ref<engine::Object> boneFirePoint;  // follows the hand bone
  std::string animIntro = "intro", animAttack1 = "attack1", animAttack2 = "attack2",
              animCallSnowMan = "call_snowman";
  engine::AudioClip clipIntro, clipDrop, clipAttack1, clipAttack2, clipCallSnowMan;
  std::string eventDrop = "drop", eventLayDo1 = "lay1", eventAttack1 = "throw1", eventLayDo2 = "lay2",
              eventAttack2 = "throw2", evenCallSnowMan = "call";
  int trackNormal = 0, trackAttack = 1;
  mutable engine::Ref<engine::Skeleton> skeAnim;
  std::function<void()> onLayDo1, onAttack1, onLayDo2, onAttack2, onCallSnowMan;
};

}  // namespace nubo
