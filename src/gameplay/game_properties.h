#pragma once
/// The state of the level being played: score, coins, time, and what the hero keeps between levels.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "gameplay/game_state.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

class GameControl;
class NuboControl;

/// Every score and coin change of a level goes through Add_Score and Add_Coin. The hero's size and
/// lasting free fire survive from one level to the next; the screens' replay drops them.
class GameProperties : public engine::Component {
 public:
  /// The `where` of the coin-flow record of a finished play.
  static constexpr const char* LOG_WHERE = "InGame";
  /// Seconds the time-out popup is shown.
  static constexpr float kTimeOutPopup = 3;

  /// Told of every score added: the new total and the amount added.
  using ScoreListener = std::function<void(int total, int added)>;

  void Describe(engine::Fields& fields) override {
    fields("scaleCoin", scaleCoin);
    fields("scaleScore", scaleScore);
  }
  void Update() override { Update_GamePlay(); }

  /// A play starts: this play's score and coins from 0, and last play's coins logged as one flow.
  void Game_Start(GameControl* control, NuboControl* hero, int time);
  void Game_End();
  /// The play goes on with a rebuilt hero.
  void Game_Rescue(NuboControl* hero);
  /// The level timer; the play ends at time-out.
  virtual void Update_GamePlay();
  /// Spends one stored grow booster on a small hero and one gun booster when firing is not free.
  virtual void AutoUsingItem();
  /// Back to a small hero without free fire.
  void ResetData();

  /// Adds `coin` × scaleCoin (truncated) to this play and to the wallet; shots add a negative amount.
  void Add_Coin(int coin);
  /// The same, and a floating text of the unscaled amount.
  void Add_Coin(engine::Vec2 position, int coin);
  /// Adds a positive `score` × scaleScore (truncated), with a floating text of the unscaled amount.
  void Add_Score(engine::Vec2 position, int score);

  /// The listener is dropped once its owner is gone.
  template <class Owner>
  void SetOnChangeScore(const Owner& owner, ScoreListener listener) {
    onChangeScoreOwner = owner.Life();
    onChangeScore = std::move(listener);
  }

  GameState State() const { return state; }
  void SetState(GameState value) { state = value; }
  NuboControl* Nubo() const { return nubo.Get(); }
  void SetNubo(NuboControl* hero);
  BodyState NuboBodyState() const { return nuboBodyState; }
  /// Either free-fire flag.
  bool GunFreeFire() const { return gunFreeFire || gunFreeFire_OneLevel; }
  float ScaleCoin() const { return scaleCoin; }
  float ScaleScore() const { return scaleScore; }
  int GameLevel() const { return gameLevel; }
  /// The wallet.
  int TotalCoin() const;
  int CurrentScore() const { return currentScore; }
  int CurrentCoin() const { return currentCoin; }
  int LevelTime() const { return levelTime; }
  float PlayTime() const { return playtime; }

  void SetData_BodyState(BodyState value) { nuboBodyState = value; }
  void SetData_GunFreeFire(bool on) { gunFreeFire = on; }
  void SetData_GunFreeFire_OneLevel(bool on) { gunFreeFire_OneLevel = on; }
  void Set_ScaleScore(float scale) { scaleScore = scale; }
  void Set_ScaleCoin(float scale) { scaleCoin = scale; }

 protected:
  engine::Ref<GameControl> gameControl;
  engine::Ref<NuboControl> nubo;

 private:
  float scaleCoin = 1;
  float scaleScore = 1;
  GameState state = GameState::Deactive;
  BodyState nuboBodyState = BodyState::Mini;
  bool gunFreeFire = false;           // lasts across levels
  bool gunFreeFire_OneLevel = false;  // until this level ends
  int levelTime = 0;                  // whole seconds
  float playtime = 0;                 // seconds played in this level
  int gameLevel = 0;                  // from 1
  int currentScore = 0;
  int currentCoin = 0;
  ScoreListener onChangeScore;
  std::weak_ptr<const char> onChangeScoreOwner;
};

}  // namespace nubo
