#pragma once
/// The mushroom's change between its walking form and its turret form, played by a third skeleton.

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Skeleton;
}

namespace nubo {

/// Shows one form or the other, or plays the change between them: the change's skeleton (a burst
/// of spores) is shown over the form that is left, the forms swap halfway through, and the burst is
/// hidden at the end. Each skeleton is shown and hidden with its object. A change that starts while
/// another runs replaces it. Sits on the boss object, which stays active through every change.
class MushroomSkinTranform final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The walking form shown, the turret form hidden.
  void SetSkin_A();
  /// The turret form shown, the walking form hidden.
  void SetSkin_B();
  /// From the walking form to the turret form; `onComplete` is called once it is done.
  void SetTranform_A2B(std::function<void()> onComplete);
  /// From the turret form back to the walking form.
  void SetTranform_B2A(std::function<void()> onComplete);
  /// Starts the change's animation once; answers its length.
  float SetAnimation_A2B();
  float SetAnimation_B2A();

 private:
  engine::Routine IE_Tranform(bool toTurret, std::function<void()> onComplete);
  void BeginChange(bool toTurret, std::function<void()> onComplete);
  float Play(const std::string& animation);

  engine::Ref<engine::Skeleton> skeAnimTranfrom, skeAnimAlpha, skeAnimBeta;
  std::string animTranform_A2B = "a2b", animTranform_B2A = "b2a";
  engine::AudioClip clipTranform;
  engine::RoutineId routine{};
};

}  // namespace nubo
