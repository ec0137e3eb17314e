#include "gameplay/daily_challenge/game_control.h"

#include "data/daily_challenge_data.h"
#include "gameplay/game_play_ui.h"

namespace nubo::DailyChallenge {

void GameControl::OnNubo_Victory() {
  nubo::GameProperties* properties = gameProperties.Get();
  if (!properties) return;
  ++victories;
  properties->Game_End();
  const int score = properties->CurrentScore();
  const int coin = properties->CurrentCoin();
  // The best from before this play is what the victory screen compares with.
  const int highCoin = DailyChallengeData::GetHighCoin();
  DailyChallengeData::OnComplete_Challenge(coin);
  if (gamePlayUI) gamePlayUI->OnGameState_Victory(score, score, coin, highCoin, kStars, true);
}

}  // namespace nubo::DailyChallenge
