#pragma once
/// The play's score, coins and hero.

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "gameplay/game_state.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

/// The play's hero, the hero's size and free fire kept between lives and levels, and the coins of
/// this play.
class GameProperties : public engine::Component {
 public:
  /// New total score, amount added; set by the in-game screen when it is shown.
  std::function<void(int, int)> onChangeScore;

  void Describe(engine::Fields& f) override { f("scaleCoin", scaleCoin); }
  /// The level's clock runs while the level is played.
  void Update() override {
    if (state == GameState::Active) playTime += GetEngine().GetTime().deltaTime;
  }

  GameState State() const { return state; }
  void SetState(GameState value) { state = value; }
  /// The global level index plus one, as screens show it.
  int GameLevel() const { return gameLevel; }
  int CurrentScore() const { return currentScore; }
  /// Whole seconds the level allows.
  int LevelTime() const { return levelTime; }
  void SetLevelTime(int seconds) { levelTime = seconds; }
  /// Seconds played so far.
  float PlayTime() const { return playTime; }
  void SetPlayTime(float seconds) { playTime = seconds; }
  /// Adds to the score and tells the in-game screen.
  void Add_Score(int score);
  /// A small hero without free fire.
  void ResetData() {
    nuboBodyState = BodyState::Mini;
    gunFreeFire = gunFreeFire_OneLevel = false;
  }

  NuboControl* Nubo() const { return nubo.Get(); }
  void SetNubo(NuboControl* hero) { nubo = hero; }

  BodyState NuboBodyState() const { return nuboBodyState; }
  void SetData_BodyState(BodyState state) { nuboBodyState = state; }
  /// Either free-fire flag.
  bool GunFreeFire() const { return gunFreeFire || gunFreeFire_OneLevel; }
  void SetData_GunFreeFire(bool on) { gunFreeFire = on; }
  void SetData_GunFreeFire_OneLevel(bool on) { gunFreeFire_OneLevel = on; }
  /// The wallet.
  int TotalCoin() const;
  int CurrentCoin() const { return currentCoin; }
  /// Adds to this play's coins and the wallet at once; shots add a negative amount.
  void Add_Coin(int coin);

 private:
  engine::Ref<NuboControl> nubo;
  float scaleCoin = 1;
  BodyState nuboBodyState = BodyState::Mini;
  bool gunFreeFire = false;
  bool gunFreeFire_OneLevel = false;
  int currentCoin = 0;
  GameState state = GameState::Deactive;
  int gameLevel = 1;
  int currentScore = 0;
  int levelTime = 0;
  float playTime = 0;
};

}  // namespace nubo
