#pragma once
/// The offer to play on from the checkpoint for an advert, during a short countdown.

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/hero/play_state.h"
#include "toolkit/ui/menu_control.h"
#include "ui/over/game_over_ui.h"

namespace nubo {

/// Counts `timeWait` seconds of game time down, standing still while an advert shows. An earned advert
/// rescues the hero; the time running out or a tap on close leads to the game-over screen.
class GameRescueUI final : public engine::Component {
 public:
  static constexpr const char* ADS_REWARD_WHERE = "GameRescueUI";
  /// Seconds before the countdown starts, and the wait before the game-over screen after it.
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kOverDelay = 0.3f;
  /// Seconds left from which the player may give up.
  static constexpr float kCloseFrom = 2;

  void Describe(engine::Fields& fields) override;

  void Show(GamePlayUI* gamePlayUI, OverState overState, bool isRescue);
  void Hide();

  void OnClick_Rescue();
  void OnClick_Close();
  void OnComplete_Rewarded(bool isSuccess);

 private:
  engine::Routine Countdown();
  void SetClock(int seconds);

  engine::Ref<GameOverUI> gameOverUI;
  engine::Ref<engine::UiText> txtClock;
  engine::Ref<engine::Object> btnRescue, btnClose;
  engine::AudioClip clipClock;
  int timeWait = 5;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<GamePlayUI> gamePlayUI;
  OverState overState = OverState::Die;
  bool isWaitting = false;
  bool isPause = false;
  bool isRescue = false;
  engine::RoutineId countdown = 0;
};

}  // namespace nubo
