#pragma once
/// The controller of a level-play scene: start, rescue, gun change, home, and the end of a play.

#include <string>

#include "engine/core/object.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_callback.h"
#include "gameplay/hero/play_state.h"

namespace nubo {

class CheckPointManager;
class CoinManager;
class GameLoader;
class GamePlayUI;
class ItemManager;
class LevelControl;

/// One per scene (the first keeps the place). When it first runs it starts the selected level; the
/// hero's victory and over callbacks end up here and turn into stars, records and logging records.
class GameControl : public engine::Component {
 public:
  /// The `where` of every level record this control logs.
  static constexpr const char* GAME_MORE = "NormalMore";
  /// Seconds after a level start before the in-game screen shows.
  static constexpr float kShowDelay = 0.3f;
  /// Seconds of protection of a rescued hero.
  static constexpr float kRescueDefend = 2;
  /// The scene that going home, and a level that cannot be built, lead to.
  static constexpr const char* kHomeScene = "scenes/home";

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Start() override { Replay(); }

  static GameControl* Instance();

  /// Starts (or restarts) the level that GameData has selected.
  void Replay();
  /// As Replay, but a level placed under the loader in the scene is kept.
  void Startup();
  void OnComplete_LoadGame();
  virtual void OnNubo_Victory();
  /// Levels won under this control since its scene began.
  int Victories() const { return victories; }
  virtual void OnNubo_Over(OverState overState);
  /// Continues after a death, at the active checkpoint.
  void OnNubo_Rescue();
  /// Loads the gun now selected and fits it to the hero.
  void OnChange_Gun();
  void OnComplete_LoadGun();
  /// Tears the level down before the scene is left.
  void ToDefault();

  /// 3 when the score reaches the third fraction of the total, 2 for the second, else 1.
  static int StarsFor(int score, int totalScore, float scoreStar_2, float scoreStar_3);

  nubo::GameProperties* GetGameProperties() const { return gameProperties.Get(); }
  void SetGameProperties(nubo::GameProperties* properties) { gameProperties = properties; }
  nubo::GamePlayUI* GetGamePlayUI() const { return gamePlayUI.Get(); }
  nubo::GameLoader* GetGameLoader() const { return gameLoader.Get(); }
  NuboControl* Nubo() const;
  LevelControl* Level() const;

 protected:
  int victories = 0;
  engine::Ref<nubo::GameProperties> gameProperties;
  engine::Ref<nubo::GameLoader> gameLoader;
  engine::Ref<nubo::GamePlayUI> gamePlayUI;
  engine::Ref<CoinManager> coinManager;
  engine::Ref<ItemManager> itemManager;
  engine::Ref<CheckPointManager> checkPointManager;

 private:
  void ResetPools();
  /// A level that cannot start leaves the scene for home; the faults are logged already.
  void LeaveBroken(const char* what);
  NuboCallback<> VictoryCallback();
  NuboCallback<OverState> OverCallback();
};

}  // namespace nubo
