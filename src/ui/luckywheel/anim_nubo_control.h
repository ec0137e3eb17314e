#pragma once
/// The small hero beside the wheel: walks in and out with the screen and cheers at a win.

#include <string>

#include "engine/anim/ui_skeleton.h"
#include "engine/core/object.h"

namespace nubo {

class AnimNuboControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("animIdle", animIdle);
    fields("animMove", animMove);
    fields("animHappy", animHappy);
  }

  void SetDirect_Left();
  void SetDirect_Right();
  void SetAnim_Idle();
  void SetAnim_Move();
  /// Cheers twice, then idles.
  void SetAnim_Happy();

 private:
  engine::UiSkeleton* Skeleton();
  void Face(float sign);

  std::string animIdle = "idle";
  std::string animMove = "run";
  std::string animHappy = "win";
  engine::Ref<engine::UiSkeleton> skeAnim;
};

}  // namespace nubo
