#pragma once
/// What the gorilla's skeleton plays beyond a boss's common skin: holding and throwing gongs, the
/// two-part heavy throw, the banana throw, and the thud of its fists on the ground.

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

namespace nubo {

class BossSkin;

/// Sits beside the `BossSkin` on the gorilla's skeleton and plays on the same body track. It hears
/// every event of every animation: `eventDamDat` thuds, `eventAttack_DenDo` releases the heavy
/// throw and `eventAttack_NemChuoi` the banana, each calling the last callback given for it. The
/// gong's release is the common skin's fire event.
class GorrilaSkin final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Stands idle on the body's track until the fight's sequences take over.
  void Start() override;

  /// Holding a gong high, looping; answers one pass's length.
  float SetAttack_ChiengIdle();
  /// The gong throw; `onAttackChieng` is called at its release.
  float SetAttack_Chieng(std::function<void()> onAttackChieng);
  /// Both parts of the heavy throw, then idle; answers the length of both parts.
  float SetAttack_NemDo(std::function<void()> onAttackNemDo);
  /// The banana throw, then idle; answers its length.
  float SetAttack_NemChuoi(std::function<void()> onAttackNemChuoi);

 private:
  engine::Skeleton* SkeAnim();
  BossSkin* Common() const;
  void AnimationState_Event(const engine::SkeletonEvent& event);

  std::string animIdle = "idle", animAttack_ChiengIdle = "chieng_idle", animAttack_NemDo_1 = "nemdo_1",
              animAttack_NemDo_2 = "nemdo_2", animAttack_NemChuoi = "nemchuoi";
  engine::AudioClip clipDamDat;
  std::string eventDamDat = "damdat", eventAttack_DenDo = "dendo", eventAttack_NemChuoi = "nemchuoi";
  int trackDefault = 1;  // the body's track; the hurt overlay plays under it
  engine::Ref<engine::Skeleton> skeAnim;
  std::function<void()> onAttackNemDo, onAttackNemChuoi;
};

}  // namespace nubo
