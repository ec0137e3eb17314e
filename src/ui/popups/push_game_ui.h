#pragma once
/// The popup that offers another game, with coins for opening it.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"

namespace nubo {

/// Due by the same kind of play-count rule as the rating, while an offer is open and has its icon.
class PushGameUI final : public engine::Component {
 public:
  static constexpr const char* KEY_LAST_SHOW_PLAY_COUNT = "PushGameUI.LastShowPlayCount";
  static constexpr const char* FORMAT_TEXT_COIN = "+{0}";
  static constexpr const char* LOG_WHERE = "PushGameUI";
  /// Without remote values: first at play 4, then every 4 plays.
  static constexpr int kMinPlayCount = 4;
  static constexpr int kStepPlayCount = 4;

  void Describe(engine::Fields& fields) override;

  static int LastShowPlayCount();
  static void SetLastShowPlayCount(int count);
  static int MinPlayCount();
  static int StepPlayCount();

  bool CheckShow() const;
  /// `level` is the level number of the coin record.
  void Show(int level);
  void Hide();
  void OnClick_PushGame();
  void OnClick_No();

 private:
  engine::Ref<MessageUI> messageUI;
  engine::Ref<engine::Image> imgGameAvatar;
  engine::Ref<engine::UiText> txtGameName;
  engine::Ref<engine::UiText> txtCoin;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<MenuControl> menuAnim;
  int level = 0;
};

}  // namespace nubo
