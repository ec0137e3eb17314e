#pragma once
/// The pause screen: resume, replay, home, the music and sound switches, rating and the layout editor.

#include "engine/audio/audio_clip.h"
#include "gameplay/game_play_ui.h"
#include "toolkit/ui/button_switch.h"
#include "toolkit/ui/menu_control.h"
#include "ui/pause/game_edit_ui.h"
#include "ui/popups/rate_ui.h"

namespace nubo {

/// Stops the game's time and its music while shown. The editor takes its place at once and gives it
/// back the same way, with time still stopped.
class GamePauseUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// The stored switches reach the sound manager as soon as the scene runs.
  void Start() override;

  void Show(GamePlayUI* gamePlayUI);
  void Hide();
  bool IsShow();

  void OnClick_Play();
  void OnClick_Replay();
  void OnClick_Home();
  void OnClick_Music();
  void OnClick_Sound();
  void OnClick_Rate();
  void OnClick_Edit();
  void OnComplete_EditButton();

 private:
  engine::Ref<GameEditUI> gameEditUI;
  engine::Ref<RateUI> rateUI;
  engine::AudioClip clipPause;
  engine::Ref<ButtonSwitch> btnMusic, btnSound;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<GamePlayUI> gamePlayUI;
};

}  // namespace nubo
