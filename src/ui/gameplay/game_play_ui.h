#pragma once
/// The in-game screen of the main game: clock, score, coins, boss bar, touch panel and its buttons.

#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "toolkit/ui/menu_control.h"
#include "ui/endlevel/game_reward_ui.h"
#include "ui/endlevel/game_victory_ui.h"
#include "ui/endlevel/unlock_skin_ui.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/loading_ui.h"
#include "ui/gameplay/boss_proccess.h"
#include "ui/gameplay/change_value.h"
#include "ui/gameplay/input_ui.h"
#include "ui/over/game_rescue_ui.h"
#include "ui/over/game_time_out_ui.h"
#include "ui/pause/game_pause_ui.h"
#include "ui/shop/shop_ui.h"

namespace nubo::UI {

/// Shown by the game control once a level has loaded; follows the wallet and the clock while the
/// level runs.
class GamePlayUI final : public nubo::GamePlayUI {
 public:
  /// Minutes and seconds, or hours, minutes and seconds once the level allows an hour or more.
  static constexpr const char* FORMAT_GAME_TIME_MS = "mm\\:ss";
  static constexpr const char* FORMAT_GAME_TIME_HMS = "hh\\:mm\\:ss";
  /// Real seconds between a won level and the next play, while the scene has no end-of-level
  /// screens: long enough to see the fireworks.
  static constexpr float kEndPause = 3;
  /// Seconds between the unlock offer and the next screen of a won level.
  static constexpr float kChainDelay = 0.3f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { menuAnim = Find<MenuControl>(); }
  void Update() override;

  bool IsShow() const override { return menuAnim && menuAnim->IsShow(); }
  IBossProccessUI* BossProccess() override { return bossProccess.Get(); }
  nubo::ILoadingUI* LoadingUI() override { return loadingUI.Get(); }
  void Show(GameControl* control, GameProperties* properties, float delay) override;
  void Hide() override;
  void OnGameState_Victory(int score, int highScore, int coin, int highCoin, int star,
                           bool isEndGame) override;
  void ShowPopup_GameTimeOut(float timeShow) override;
  void OnGameState_Over(OverState overState, bool isRescue) override;
  void OnChange_Nubogun() override;
  void GameControl_Replay() override;
  void GameControl_NextPlay() override;
  void GameControl_Rescue() override;
  void GoTo_Home() override;

  void OnClick_Shop();
  void OnClick_Pause();

  /// The clock's text for this many seconds left: whole seconds, never below 00:00.
  static std::string TimeText(float remaining);

 private:
  /// Without end-of-level screens a won level goes on to the next one.
  engine::Routine GoOnAfterEnd();
  /// After the unlock offer: the roulette when the scene has one, else the victory screen.
  void ShowAfterUnlock(int score, int highScore, int star, bool isEndGame);
  void UpdateCoin();
  void UpdateTime();

  engine::Ref<InputUI> inputUI;
  engine::Ref<GamePauseUI> gamePauseUI;
  engine::Ref<GameRescueUI> gameRescueUI;
  engine::Ref<GameTimeOutUI> gameTimeOutUI;
  engine::Ref<ShopUI> shopUI;
  engine::Ref<nubo::LoadingUI> loadingUI;
  engine::Ref<LoadScene> loadScene;
  engine::Ref<engine::UiText> txtLevel;
  engine::Ref<engine::UiText> txtTime;
  engine::Ref<ChangeValue> changeScore;
  engine::Ref<ChangeValue> changeCoin;
  engine::Ref<nubo::BossProccess> bossProccess;
  engine::Ref<UnlockSkinUI> unlockSkinUI;
  engine::Ref<GameRewardUI> gameRewardUI;
  engine::Ref<GameVictoryUI> gameVictoryUI;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<GameControl> gameControl;
  engine::Ref<GameProperties> gameProperties;
  int currentCoin = 0;
};

}  // namespace nubo::UI
