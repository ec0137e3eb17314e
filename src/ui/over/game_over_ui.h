#pragma once
/// The game-over screen: what ended the play, bonus coins for an advert, replay and home.

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/hero/play_state.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"
#include "ui/popups/push_game_ui.h"

namespace nubo {

/// Home and replay wait until the sad tune has played; the bonus is paid at most once a showing.
/// The daily play's screen is this one with a replay that costs an advert and no promoted game.
class GameOverUI : public engine::Component {
 public:
  static constexpr const char* TITLE_DIE = "YOU DIE!";
  static constexpr const char* TITLE_TIME_OUT = "TIME OUT!";
  static constexpr const char* FORMAT_TEXT_BONUS = "+{0}";
  /// Advert placement and source of the coin record.
  static constexpr const char* LOG_WHERE = "GameOverUI";

  void Describe(engine::Fields& fields) override;
  void Start() override;

  /// Animates in after `delay` seconds.
  void Show(GamePlayUI* gamePlayUI, OverState overState, float delay);
  void Hide();

  virtual void OnClick_Replay();
  void OnClick_Home();
  void OnClick_BonusCoin();
  void OnComplete_RewardAds(bool isSuccess);

 protected:
  /// Once home and replay are offered: the promoted game, when one is due.
  virtual void OnOffered();
  /// Replays the level and goes.
  void Replay();
  /// A button's tap counts while the screen is shown; it plays the click.
  bool Clicked();

 private:
  engine::Routine Showing(float delay);
  static void SetShown(engine::Ref<engine::Object>& button, bool on);

  engine::Ref<MessageUI> messageUI;
  engine::Ref<PushGameUI> pushGameUI;
  engine::AudioClip clipOver;
  engine::Ref<engine::UiText> txtTitle;
  engine::Ref<engine::Object> btnHome, btnReplay, btnBonus;
  engine::Ref<engine::UiText> txtBonusCoun;
  int bonusCoin = 0;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<GamePlayUI> gamePlayUI;
  engine::RoutineId showing = 0;
};

}  // namespace nubo
