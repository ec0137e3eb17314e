#pragma once
/// The game-over screen of a daily play: bonus coins or a replay for an advert, or home.

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/hero/play_state.h"
#include "toolkit/ui/menu_control.h"
#include "ui/frame/message_ui.h"

namespace nubo::DailyChallenge {

/// Home and replay wait until the sad tune has played; a lost daily play is replayed only for an
/// advert, and the bonus is paid at most once a showing.
class GameOverUI final : public engine::Component {
 public:
  static constexpr const char* TITLE_DIE = "YOU DIE!";
  static constexpr const char* TITLE_TIME_OUT = "TIME OUT!";
  static constexpr const char* FORMAT_TEXT_BONUS = "+{0}";
  /// Advert placement and source of the coin record.
  static constexpr const char* LOG_WHERE = "GameOverUI";

  void Describe(engine::Fields& fields) override;
  void Start() override;

  /// Animates in after `delay` seconds.
  void Show(nubo::GamePlayUI* gamePlayUI, OverState overState, float delay);
  void Hide();

  void OnClick_Replay();
  void OnClick_Home();
  void OnClick_BonusCoin();
  void OnComplete_ReplayAds(bool isSuccess);
  void OnComplete_RewardAds(bool isSuccess);

 private:
  engine::Routine Showing(float delay);

  engine::Ref<MessageUI> messageUI;
  engine::AudioClip clipOver;
  engine::Ref<engine::UiText> txtTitle;
  engine::Ref<engine::Object> btnHome, btnReplay, btnBonus;  // the replay may be absent
  engine::Ref<engine::UiText> txtBonusCoun;
  int bonusCoin = 0;
  engine::Ref<MenuControl> menuAnim;
  engine::Ref<nubo::GamePlayUI> gamePlayUI;
  engine::RoutineId showing = 0;
};

}  // namespace nubo::DailyChallenge
