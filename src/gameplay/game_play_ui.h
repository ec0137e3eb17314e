#pragma once
/// The in-game screen as the game control, the bosses and the end-of-level screens see it.

#include "engine/core/object.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

class GameControl;
class GameProperties;
class IBossProccessUI;
class ILoadingUI;

/// The screen over a level: shown when a level has loaded, told of its victory and its end.
class GamePlayUI : public engine::Component {
 public:
  virtual bool IsShow() const = 0;
  virtual IBossProccessUI* BossProccess() = 0;
  virtual ILoadingUI* LoadingUI() = 0;
  void Start() override {}
  void Update() override {}
  virtual void Show(GameControl* gameControl, GameProperties* gameProperties, float delay) = 0;
  virtual void Hide() = 0;
  virtual void OnGameState_Victory(int score, int highScore, int coin, int highCoin, int star,
                                   bool isEndGame) = 0;
  virtual void ShowPopup_GameTimeOut(float timeShow) = 0;
  virtual void OnGameState_Over(OverState overState, bool ieRescue) = 0;
  virtual void OnChange_Nubogun() = 0;
  virtual void GameControl_Replay() = 0;
  virtual void GameControl_NextPlay() = 0;
  virtual void GameControl_Rescue() = 0;
  virtual void GoTo_Home() = 0;
};

}  // namespace nubo
