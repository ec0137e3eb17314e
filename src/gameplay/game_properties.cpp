#include "gameplay/game_properties.h"

#include "data/user_data.h"
#include "gameplay/objects/text_manager.h"

namespace nubo {

int GameProperties::TotalCoin() const { return UserData::Coin(); }

void GameProperties::Add_Coin(int coin) {
  if (coin == 0) return;
  const int n = static_cast<int>(scaleCoin * static_cast<float>(coin));
  currentCoin += n;
  UserData::AddCoin(n);
}

void GameProperties::Add_Coin(engine::Vec2 position, int coin) {
  Add_Coin(coin);
  TextManager::OnCreate_TextCoin(position, coin);
}

void GameProperties::Add_Score(engine::Vec2 position, int score) {
  currentScore += score;
  TextManager::OnCreate_TextScore(position, score);
}

}  // namespace nubo
