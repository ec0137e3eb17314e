#pragma once
/// The victory screen of a daily play: the coins of the play counted up, the best result, and the
/// one extra play of the day for an advert.

#include <string>

#include "engine/anim/ui_skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_play_ui.h"
#include "toolkit/ui/menu_control.h"

namespace nubo::DailyChallenge {

/// The count runs for the length of the coin clip whatever the frame rate; close comes last.
class GameVictoryUI final : public engine::Component {
 public:
  /// Advert placement of the extra play.
  static constexpr const char* LOG_WHERE = "DailyChallenge.GameVictoryUI";
  /// Seconds before the count, after the best result, and before close.
  static constexpr float kCountDelay = 0.3f;
  static constexpr float kHighCoinPause = 0.5f;
  static constexpr float kClosePause = 2;

  void Describe(engine::Fields& fields) override;

  void Show(nubo::GamePlayUI* gamePlayUI, int coin, int highCoin);
  void Hide();

  void OnClick_Close();
  void OnClick_Replay();
  void OnComplete_RewardAds(bool isSuccess);

 private:
  engine::Routine Victory(int coin, int highCoin);
  engine::Routine CountCoin(int coin);
  void PlayHero(const std::string& animation);

  engine::Ref<engine::UiText> txtMessignCoin, txtCoin, txtMessageHighCoin, txtHighCoin;
  engine::Ref<engine::Object> btnClose, btnReplay;
  engine::AudioClip clipCoin, clipCoinEnd, clipHighCoin;
  engine::Ref<engine::UiSkeleton> skeNubo;
  std::string animIdle = "idle";
  std::string animWin = "win";
  engine::Ref<MenuControl> menuControl;
  engine::Ref<nubo::GamePlayUI> gamePlayUI;
  engine::RoutineId victory = 0;
};

}  // namespace nubo::DailyChallenge
