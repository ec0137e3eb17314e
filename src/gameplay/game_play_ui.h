#pragma once
/// The in-game screen as the game control, the bosses and the end-of-level screens see it.

#include "engine/core/object.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

class GameControl;
class GameProperties;
class IBossProccessUI;
class ILoadingUI;

/// The in-game screen. The game control shows it at every level start and hides it at every Replay;
/// the end-of-level screens call back through it.
class GamePlayUI : public engine::Component {
 public:
  /// The touch input acts only while this is true.
  virtual bool IsShow() const = 0;
  virtual IBossProccessUI* BossProccess() = 0;
  virtual ILoadingUI* LoadingUI() = 0;

  /// At the end of every level start; the screen binds itself to both and sets the score listener.
  virtual void Show(GameControl* gameControl, GameProperties* gameProperties, float delay) = 0;
  virtual void Hide() = 0;
  /// Once per won level, after the records are stored; the highs are the bests from before this play.
  virtual void OnGameState_Victory(int score, int highScore, int coin, int highCoin, int star,
                                   bool isEndGame) = 0;
  /// Once at time-out, for `timeShow` seconds.
  virtual void ShowPopup_GameTimeOut(float timeShow) = 0;
  /// Once per lost life; `ieRescue` says whether a continue may be offered.
  virtual void OnGameState_Over(OverState overState, bool ieRescue) = 0;
  /// After a new gun has been fitted to the hero.
  virtual void OnChange_Nubogun() = 0;

  /// Replay from the end screens: a small hero without free fire, then the level again.
  virtual void GameControl_Replay();
  /// The next level: the selection already points at it, and the hero keeps his size.
  virtual void GameControl_NextPlay();
  /// After the rescue advert was earned.
  virtual void GameControl_Rescue();
  /// Tears the level down, loads the home scene and hides the screen.
  virtual void GoTo_Home() = 0;

 protected:
  /// Show's binding; the callbacks above act on these.
  void Bind(GameControl* control, GameProperties* properties);
  GameControl* BoundControl() const { return gameControl.Get(); }
  GameProperties* BoundProperties() const { return gameProperties.Get(); }

 private:
  engine::Ref<GameControl> gameControl;
  engine::Ref<GameProperties> gameProperties;
};

}  // namespace nubo
