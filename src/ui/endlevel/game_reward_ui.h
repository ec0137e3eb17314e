#pragma once
/// The reward roulette: a highlight runs over a row of coin amounts and stops on one, which the player
/// takes as it is or multiplied for a rewarded advert.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"
#include "ui/endlevel/reward_item.h"
#include "ui/frame/message_ui.h"

namespace nubo {

class GamePlayUI;
class GameVictoryUI;

/// Between the unlock offer and the victory screen. The choice is made once, unless an advert that
/// was not earned opens it again.
class GameRewardUI final : public engine::Component {
 public:
  static constexpr const char* FORMAT_BONUS_VALUE = "x{0}";
  static constexpr const char* FORMAT_BONUS_COIN = "+{0}";
  static constexpr const char* FORMAT_YOU_GET = "You Get: {0}";
  static constexpr const char* LOG_WHERE = "GameRewardUI";
  /// The highlight moves a random number of steps from this range (upper bound excluded), one every
  /// kStepTime seconds, then three slower steps.
  static constexpr int kMinSteps = 10;
  static constexpr int kMaxSteps = 20;
  static constexpr float kStepTime = 0.1f;
  static constexpr float kSlowSteps[] = {0.3f, 0.5f, 0.7f};
  static constexpr float kSettleTime = 0.3f;
  /// Seconds the pointer shows the amount before the choice; before "no" appears; before the victory
  /// screen follows a choice.
  static constexpr float kPointerTime = 1;
  static constexpr float kNoDelay = 2;
  static constexpr float kPaidDelay = 2;
  /// The victory screen follows a hidden roulette after this many seconds.
  static constexpr float kVictoryDelay = 0.3f;

  void Describe(engine::Fields& fields) override;

  void Show(GamePlayUI* gamePlayUI, int score, int highScore, int star, bool isEndGame, float delay);
  void Hide();
  void OnClick_Bonus();
  void OnClick_No();
  void OnComplete_RewardAds(bool isSuccess);
  void SetSelect(int index);
  void NextSelect();

  int IndexSelect() const { return indexSelect; }
  bool IsActive() const { return isActive; }

 private:
  engine::Routine Roulette(float delay);
  engine::Routine Pay(int coins);
  void SetButton(const engine::Ref<engine::Button>& button, bool on);
  int SelectedCoin() const;

  engine::Ref<MessageUI> messageUI;
  engine::Ref<GameVictoryUI> gameVictoryUI;
  engine::Ref<engine::Object> frameCoin, frameButton;
  engine::AudioClip clipReward;
  std::vector<engine::Ref<RewardItem>> items;
  engine::Ref<engine::RectTransform> rectArrow;
  engine::Ref<engine::Button> btnBonus, btnNo;
  engine::Ref<engine::UiText> txtYouGet, txtBonusValue, txtBonusCoin;
  int bonusValue = 3;
  engine::Ref<MenuControl> menuAnim;

  engine::Ref<GamePlayUI> gamePlayUI;
  bool isActive = false;
  int indexSelect = 0;
  int score = 0, highScore = 0, star = 0;
  bool isEndGame = false;
};

}  // namespace nubo
