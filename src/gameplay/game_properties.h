#pragma once
/// The play's score, coins and hero.

#include "engine/core/object.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

/// The play's hero, the hero's size and free fire kept between lives and levels, and the coins of
/// this play.
class GameProperties : public engine::Component {
 public:
  void Describe(engine::Fields& f) override { f("scaleCoin", scaleCoin); }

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
  int CurrentScore() const { return currentScore; }
  /// Nothing unless `score` is above 0.
  void Add_Score(engine::Vec2 /*position*/, int score) {
    if (score > 0) currentScore += score;
  }

 private:
  engine::Ref<NuboControl> nubo;
  float scaleCoin = 1;
  BodyState nuboBodyState = BodyState::Mini;
  bool gunFreeFire = false;
  bool gunFreeFire_OneLevel = false;
  int currentCoin = 0;
  int currentScore = 0;
};

}  // namespace nubo
