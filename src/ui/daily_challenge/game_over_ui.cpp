/*
 * Puts the daily replay behind a rewarded advert: the click only requests the advert, and Replay
 * runs from its callback when that reports success.
 */
#include "ui/daily_challenge/game_over_ui.h"

#include "data/game_data.h"
#include "services/quen_manager.h"

namespace nubo::DailyChallenge {

void GameOverUI::OnClick_Replay() {
  if (!Clicked()) return;
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect() + 1,
                                     {*this, [this](bool isSuccess) { OnComplete_ReplayAds(isSuccess); }});
}

void GameOverUI::OnComplete_ReplayAds(bool isSuccess) {
  if (isSuccess) Replay();
}

}  // namespace nubo::DailyChallenge
