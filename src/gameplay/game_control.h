#pragma once
/// Runs a play of a level.

#include "engine/core/object.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

/// Runs a play of a level: starts it with its hero and shows the in-game screen; rescues the hero,
/// and tears the level down.
class GameControl : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("gamePlayUI", gamePlayUI);
    fields("nubo", nubo);
    fields("levelTime", levelTime);
  }
  void Start() override { Replay(); }

  GameProperties* GetGameProperties() const;
  void SetGameProperties(GameProperties* properties) { gameProperties = properties; }
  virtual void Replay();
  void OnNubo_Rescue() { ++rescues; }
  void ToDefault() { ++teardowns; }
  int Replays() const { return replays; }

 private:
  /// The in-game screen comes in this long after a level starts.
  static constexpr float kDelayShowUI = 0.3f;

  engine::Ref<GameProperties> gameProperties;
  engine::Ref<GamePlayUI> gamePlayUI;
  engine::Ref<NuboControl> nubo;
  int levelTime = 240;  // seconds
  int replays = 0, rescues = 0, teardowns = 0;
};

}  // namespace nubo
