#pragma once
/// The scorpion machine's skeleton: the boss skin with its dash and its two blows.

#include <string>

#include "enemy/boss/boss_skin.h"

namespace nubo {

/// The dash (teleport) and the two attacks, with their sounds. Each blow of the first attack sounds
/// at its event; the second attack's slam sounds and shakes the screen at each of its events.
class ScorpionMachineSkin final : public BossSkin {
 public:
  void Describe(engine::Fields& fields) override;

  /// The dash, with its sound, settling into idle; answers its length.
  float SetAnim_Tele();
  /// The pincer blows; answers their length.
  float SetAnim_Attack1();
  /// The sting's slam; answers its length.
  float SetAnim_Attack2() { return SetAnim_Attack(); }
  /// The slam's screen shake, and its dust thrown up across the view.
  void Play_Effect() { Play_ScreamEffect(); }

 protected:
  void Entry_Event(const engine::SkeletonEvent& event) override;

 private:
  std::string animTele = "tele", animAttack1 = "attack1";
  engine::AudioClip clipTele, clipAttack1, clipAttack2;
  std::string eventAttack1_A = "pinch_a", eventAttack1_B = "pinch_b", eventAttack2 = "slam";
};

}  // namespace nubo
