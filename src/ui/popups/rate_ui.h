#pragma once
/// The popup that asks for a rating with five stars.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_animator.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Due at a set play count and then every so many plays, until the player has rated. The settings
/// and pause screens open it directly.
class RateUI final : public engine::Component {
 public:
  static constexpr const char* KEY_LAST_SHOW_PLAY_COUNT = "RateUI.LastShowPlayCount";
  static constexpr const char* KEY_ANIMATOR_RESET = "Reset";
  /// Without remote values: first at play 1, then every 2 plays.
  static constexpr int kMinPlayCount = 1;
  static constexpr int kStepPlayCount = 2;

  void Describe(engine::Fields& fields) override;

  static int LastShowPlayCount();
  static void SetLastShowPlayCount(int count);
  static int MinPlayCount();
  static int StepPlayCount();

  bool CheckShow() const;
  void Show();
  void Hide();
  void OnClick_Rate();
  void OnClick_Rate5();
  void OnClick_No();

 private:
  engine::Ref<engine::UiAnimator> starAnimator;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<MenuControl> menuAnim;
};

}  // namespace nubo
