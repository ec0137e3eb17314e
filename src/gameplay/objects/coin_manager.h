#pragma once
/// The coin pool.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "gameplay/objects/spare_pool.h"

namespace nubo {

class CoinAnimation;
class GameControl;

/// Hands out coin bodies while a level is in play and recycles them. A scene singleton: the first wins.
class CoinManager final : public engine::Component {
 public:
  static CoinManager* Instance();

  void Describe(engine::Fields& fields) override {
    fields("coinTemplate", coinTemplate);
    fields("maxPooling", maxPooling);
    fields("timePooling", timePooling);
  }
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  /// A coin body carrying `coin` and `score` at `position`; null without a pool in play.
  static CoinAnimation* OnCreate_Coin(int coin, int score, engine::Vec2 position);

  /// A level has loaded: coins may be made, and they pay through this game control.
  void Startup(GameControl& control);
  /// Out of play: every coin handed out comes back.
  void ToDefault();
  void Pooling_Destroy(CoinAnimation& coin);

  nubo::GameControl* GameControl() const { return gameControl.Get(); }
  bool IsGamePlaying() const { return isGamePlaying; }
  int ActiveCount() const { return static_cast<int>(activeCoins.size()); }
  int SpareCount() const { return trashCoins.Count(); }

 private:
  CoinAnimation* CreateCoin(int coin, int score, engine::Vec2 position);

  std::string coinTemplate = "prefabs/coin/coin_body";
  int maxPooling = 15;
  float timePooling = 30;  // seconds between two trims
  engine::Ref<nubo::GameControl> gameControl;
  std::vector<engine::Ref<CoinAnimation>> activeCoins;
  SparePool<CoinAnimation> trashCoins;
  bool isGamePlaying = false;
};

}  // namespace nubo
