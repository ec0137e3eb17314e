#pragma once
/// The hero's look: a skeleton played on the body, mega and gun tracks, the gun point, the skin's name.

#include <string>

#include "data/skin_scriptable.h"
#include "engine/assets/data_ref.h"
#include "engine/core/object.h"

namespace engine {
class Skeleton;
}

namespace nubo {

class SkinColor;

/// One operation for each animation of the hero's skin.
class SkinControl final : public engine::Component {
 public:
  static constexpr int ANIM_TRACK_NORMAL = 0;
  static constexpr int ANIM_TRACK_MEGA = 1;
  static constexpr int ANIM_TRACK_GUN = 2;

  void Describe(engine::Fields& f) override {
    f("skinData", skinData);
    f("gunPoint", gunPoint);
    f("animIdle", animIdle);
    f("animRun", animRun);
    f("animWalk", animWalk);
    f("animJump", animJump);
    f("animFalling", animFalling);
    f("animSwim", animSwim);
    f("animShoot", animShoot);
    f("animEatNubos", animEatNubos);
    f("animKiss", animKiss);
    f("animDie", animDie);
    f("animWin", animWin);
  }

  void SetAnim_Idle();
  void SetAnim_Run();
  void SetAnim_Walk();
  void SetAnim_Jump();
  void SetAnim_Falling();
  void SetAnim_Swim();
  void SetAnim_Die();
  void SetAnim_Win();
  /// Seconds the kiss lasts.
  float SetAnim_Kiss();
  void SetAnim_Mega(bool on);
  void SetAnim_Shoot();

  engine::Skeleton* SkeAnim() const;
  nubo::SkinColor* GetSkinColor() const;
  /// The catalogue entry's name, or empty without one.
  std::string SkinName() const;
  /// Where shots start: the gun bone's world position.
  engine::Vec2 GunPoint() const;

 private:
  void Body(const std::string& animation, bool loop);

  engine::DataRef<SkinScriptable> skinData;
  std::string gunPoint = "gun";  // the bone
  std::string animIdle = "idle", animRun = "run", animWalk = "walk", animJump = "jump", animFalling = "fall",
              animSwim = "swim", animShoot = "shoot", animEatNubos = "mega", animKiss = "kiss",
              animDie = "die", animWin = "win";
};

}  // namespace nubo
