#pragma once
/// The offer after a won level: a skin joins the team for a rewarded advert.

#include <string>

#include "data/skin_scriptable.h"
#include "engine/anim/ui_skeleton.h"
#include "engine/assets/data_ref.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"

namespace nubo {

/// Offered at two fixed points of the game, each until its skin is owned. Shows nothing and passes
/// on at once when no offer is due.
class UnlockSkinUI final : public engine::Component {
 public:
  static constexpr const char* LOG_WHERE = "FlashSale";
  static constexpr const char* TEXT_UNLOCK = "Unlock";
  static constexpr const char* FORMAT_MESAGE = "{0} want to join your team.";
  /// Without remote values: after winning level 1, and after winning level 6.
  static constexpr int kLevelUnlockNubo = 1;
  static constexpr int kLevelUnlockMommy = 6;
  /// Seconds before the offer can be turned down: until then only the advert leads on.
  static constexpr float kCloseDelay = 2;

  void Describe(engine::Fields& fields) override;

  static int LevelUnlock_Nubo();
  static int LevelUnlock_Mommy();

  /// `onHide` runs once, when the offer is done or at once when none is due.
  void Show(engine::OwnedCallback<> onHide);
  /// Picks the offer for a selected level (the one after the level just won); false when none.
  bool CheckShow(int level);
  void Hide();
  void OnClick_Buy();
  void OnClick_Close();
  void OnComplete_Ads(bool isSuccess);

 private:
  engine::Routine Showing();

  engine::Ref<MessageUI> messageUI;
  engine::Ref<engine::UiSkeleton> ske_Nubo, ske_Mommy;
  engine::DataRef<SkinScriptable> skinData_Nubo, skinData_Mommy;
  engine::Ref<engine::UiText> txtMessage, txtUnlock;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<MenuControl> menuAnim;
  engine::OwnedCallback<> onHide;
  int skinIndex = -1;
  SkinScriptable* skinSelect = nullptr;
};

}  // namespace nubo
