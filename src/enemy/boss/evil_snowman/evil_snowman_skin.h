#pragma once
/// The evil snowman's skeleton: the boss skin with its fly-in, its landing that drops the camera,
/// and the two halves of a throw, making the snowball and letting it go.

#include <functional>
#include <string>

#include "enemy/boss/boss_skin.h"

namespace nubo {

class CamEffect;

/// A landing event sounds the thud and drops the camera; a ball-making event and a throw event
/// each run the callback given to the last call that set it, once.
class EvilSnowmanSkin final : public BossSkin {
 public:
  void Describe(engine::Fields& fields) override;

  void Init(CameraFollow* camFollow) override;
  /// Flying, looped, while the snowman comes in out of sight.
  void SetAnim_IntroFly();
  /// Rolls a snowball up into its hand; `onCallSnowBall` runs at the moment the ball appears.
  float SetAnim_CallSnowBall(std::function<void()> onCallSnowBall);
  /// The throw, after what the body plays now; `onAttack` runs at the moment the ball leaves.
  float SetAnim_Attack(std::function<void()> onAttack);

 protected:
  void Entry_Event(const engine::SkeletonEvent& event) override;

 private:
  engine::Ref<CamEffect> camEffectDrop;
  std::string animIntroFly = "introfly", animCallSnowBall = "callsnowball", animAttack = "attack";
  engine::AudioClip clipDrop;
  std::string eventDrop = "drop", eventCallSnowBall = "callsnowball";
  std::function<void()> onCallSnowBall, onAttack;
};

}  // namespace nubo
