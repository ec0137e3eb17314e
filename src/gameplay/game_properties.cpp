/*
 * Books coins in the play and the wallet together, and reports score gains to a listener.
 */
#include "gameplay/game_properties.h"

#include "data/user_data.h"

namespace nubo {

int GameProperties::TotalCoin() const { return UserData::Coin(); }

void GameProperties::Add_Coin(int coin) {
  if (coin == 0) return;
  // The cast cuts toward zero: at scale 1.5, 3 coins give 4 and -3 give -4.
  const int n = static_cast<int>(scaleCoin * static_cast<float>(coin));
  currentCoin += n;
  UserData::AddCoin(n);
}

void GameProperties::Add_Score(int score) {
  if (score <= 0) return;
  currentScore += score;
  if (onChangeScore) onChangeScore(currentScore, score);
}

}  // namespace nubo
