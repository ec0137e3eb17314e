#pragma once
/// The in-game screen of the daily challenge: the day, the coins of this play, pause and the touch pads.

#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/loading_ui.h"
#include "ui/gameplay/change_value.h"
#include "ui/gameplay/input_ui.h"
#include "ui/pause/game_pause_ui.h"

namespace nubo::DailyChallenge {

class GameOverUI;
class GameVictoryUI;

/// No clock, no rescue, no boss bar and no next level: a daily play ends in its own game-over or
/// victory screen.
class GamePlayUI final : public nubo::GamePlayUI {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override { menuAnim = Find<MenuControl>(); }
  void Update() override;

  bool IsShow() const override { return menuAnim && menuAnim->IsShow(); }
  IBossProccessUI* BossProccess() override { return nullptr; }
  nubo::ILoadingUI* LoadingUI() override { return loadingUI.Get(); }
  void Show(nubo::GameControl* control, nubo::GameProperties* properties, float delay) override;
  void Hide() override;
  void OnGameState_Victory(int score, int highScore, int coin, int highCoin, int star,
                           bool isEndGame) override;
  void ShowPopup_GameTimeOut(float) override {}
  void OnGameState_Over(OverState overState, bool isRescue) override;
  void OnChange_Nubogun() override {}
  void GameControl_NextPlay() override {}
  void GameControl_Rescue() override {}
  void GoTo_Home() override;

  void OnClick_Pause();

 private:
  engine::Ref<InputUI> inputUI;
  engine::Ref<GameOverUI> gameOverUI;
  engine::Ref<GameVictoryUI> gameVictoryUI;
  engine::Ref<GamePauseUI> gamePauseUI;
  engine::Ref<nubo::LoadingUI> loadingUI;
  engine::Ref<LoadScene> loadScene;
  engine::Ref<engine::UiText> txtDay;
  engine::Ref<ChangeValue> changeCoin;
  engine::Ref<MenuControl> menuAnim;
  int currentCoin = 0;  // the play's coin count last passed to the counter
};

}  // namespace nubo::DailyChallenge
