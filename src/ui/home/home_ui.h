#pragma once
/// The home scene's main screen: play, shop, wheel, settings, the player group, other games and free
/// coins for an advert.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/message_ui.h"
#include "ui/home/daily_challenge_ui.h"
#include "ui/home/setting_ui.h"
#include "ui/luckywheel/lucky_wheel_ui.h"
#include "ui/popups/update_ui.h"
#include "ui/selectlevel/select_level_ui.h"
#include "ui/shop/shop_ui.h"

namespace nubo {

/// Starts the menu music and shows itself when the scene starts. The update notice and the daily
/// invitation come once a scene, after the first show.
class HomeUI final : public engine::Component {
 public:
  /// The advert placement and the source of the coins it pays.
  static constexpr const char* LOG_WHERE = "HomeUI";
  static constexpr const char* FORMAT_JOINGROUP = "+{0}";
  /// Seconds between a closed update notice, or a return from level select, and what comes next.
  static constexpr float kDelayAfter = 0.3f;

  void Describe(engine::Fields& fields) override;
  void Start() override;

  void Show(float delay);
  void Hide();
  bool IsShow();

  void OnComplete_Show();
  void OnClose_UpdateUI();
  void OnComplete_MoreGameLoadImage();
  void OnSelectLevel_Selected();
  void OnSelectLevel_Home();
  void OnAcceptDailyChallenge();
  void OnComplete_FreeCoin(bool isSuccess);
  void OnComplete_JoinGroup(bool isReward);

  void OnClick_Play();
  void OnClick_FreeCoin();
  void OnClick_JoinGroup();
  void OnClick_MoreGame();
  void OnClick_LuckyWhell();
  void OnClick_Setting();
  void OnClick_Shop();

  /// The remote values when a configuration with data is stored, else the designer's defaults. The
  /// free coins are drawn from the minimum up to, not including, the maximum.
  int FreeCoinRewardMin() const;
  int FreeCoinRewardMax() const;
  int JoinGroupReward() const;

 private:
  /// The toast, the wallet and the coin-flow record of a reward.
  void PayCoins(int coins);

  engine::Ref<ShopUI> shopUI;
  engine::Ref<SettingUI> settingUI;
  engine::Ref<SelectLevelUI> selectLevelUI;
  engine::Ref<UpdateUI> updateUI;
  engine::Ref<DailyChallengeUI> dailyChallengeUI;
  engine::Ref<LuckyWheelUI> luckyWheelUI;
  engine::Ref<MessageUI> messageUI;
  engine::Ref<LoadScene> loadScene;
  engine::AudioClip musicBackground;
  float musicVolume = 0.5f;
  engine::Ref<engine::Button> btnMoreGame;
  engine::Ref<engine::Image> imgMoreGame;
  engine::Ref<engine::UiText> txtJoinGroupCoin;
  int defaultFreeCoinRewardMin = 80;
  int defaultFreeCoinRewardMax = 120;
  int defaultJoinGroupReward = 200;
  engine::Ref<MenuControl> menuAnim;
  bool firstShow = false;
};

}  // namespace nubo
