#pragma once
/// The elder's skeleton as his sequences drive it: the body on one track, his throws on a second,
/// the hurt flash and the shield on a third, his speech bubble, his sounds and his fade.

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

namespace nubo {

class CameraFollow;
class ElderNuboControl;
class ElderNuboMessage;

/// Sits on the elder's skeleton. One-shot animations answer their length in seconds. The throw
/// plays over whatever the body does, so he throws while walking; its event calls the callback
/// that SetAnim_Attack was given.
class ElderNuboSkin final : public engine::Component {
 public:
  /// Seconds a fade takes when asked for none.
  static constexpr float kDefaultFade = 1;

  void Describe(engine::Fields& fields) override;

  void Init(ElderNuboControl& elderNubo, CameraFollow* camFollow);
  void SetAnim_Idle();
  void SetAnim_Move();
  /// Speaks `message` (in the default language) while the animation plays.
  float SetAnim_Message(const std::string& message);
  float SetAnim_Grrr();
  float SetAnim_Attack(std::function<void()> onAttack);
  float SetAnim_CallItem();
  void SetAnim_BeginEatNubo();
  void SetAnim_EndEatNubo();
  void SetAnim_BeginProtect();
  void SetAnim_EndProtect();
  float SetAnim_Die();
  float SetAnim_Happy();
  void Set_ColorAlpha(float alpha);
  /// Fades the whole skeleton to `tagetAlpha` over `time` seconds.
  void Set_TranferShow(float tagetAlpha, float time);
  void Set_TimeScale(float timeScale);

  engine::Skeleton* SkeAnim() const;
  ElderNuboMessage* PopupMessage() const { return popupMessage.Get(); }
  engine::Vec2 FirePoint() const;

 private:
  float Play(int track, const std::string& animation, bool loop);
  void Entry_Event(const engine::SkeletonEvent& event);
  void Entry_Complete(const std::string& animation);
  engine::Routine IE_TranferShow(float tagetAlpha, float time);

  engine::Ref<ElderNuboMessage> popupMessage;
  std::string boneFirePoint;
  std::string animMessage = "message", animGrrr = "grrr", animIdle = "idle", animMove = "move",
              animHurt = "hurt", animCallItem = "call", animEatNubos = "shield", animAttack = "attack",
              animDie = "die", animHappy = "happy";
  engine::AudioClip clipGrrr, clipCallItem, clipAttack, clipHappy, clipDie;
  std::string eventAttack = "throw";
  int trackNormal = 0, trackAttack = 1, trackProtect = 2;
  mutable engine::Ref<engine::Skeleton> skeAnim;
  std::function<void()> onAttack;
  engine::RoutineId fade{};
};

}  // namespace nubo
