#include "gameplay/game_properties.h"

#include <cstdlib>

#include "data/game_data.h"
#include "data/user_data.h"
#include "gameplay/game_control.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/objects/text_manager.h"
#include "services/log_manager.h"

namespace nubo {

namespace {

int Scaled(float scale, int amount) { return static_cast<int>(scale * static_cast<float>(amount)); }

}  // namespace

void GameProperties::Game_Start(GameControl* control, NuboControl* hero, int time) {
  gameControl = control;
  nubo = hero;
  levelTime = time;
  playtime = 0;
  const int coinsOfLastPlay = currentCoin;
  currentScore = 0;
  currentCoin = 0;
  gameLevel = GameData::LevelSelect() + 1;
  state = GameState::Active;
  // The coins of a play are logged when the next one starts, under the new level's number.
  if (coinsOfLastPlay != 0)
    LogManager::LogResource(coinsOfLastPlay > 0 ? FlowType::source : FlowType::sink, CurrencyType::Coin,
                            std::abs(coinsOfLastPlay), LOG_WHERE, gameLevel);
  AutoUsingItem();
}

void GameProperties::Game_End() {
  state = GameState::Deactive;
  gunFreeFire_OneLevel = false;
}

void GameProperties::Game_Rescue(NuboControl* hero) {
  nubo = hero;
  state = GameState::Active;
  AutoUsingItem();
}

void GameProperties::AutoUsingItem() {
  NuboControl* hero = nubo.Get();
  if (!hero) return;
  if (UserData::ItemSuper() > 0 && nuboBodyState == BodyState::Mini) {
    UserData::AddItemSuper(-1);
    hero->OnItem_Super();
  }
  if (UserData::ItemGun() > 0 && !GunFreeFire()) {
    UserData::AddItemGun(-1);
    hero->OnItem_Gun();
  }
}

void GameProperties::ResetData() {
  nuboBodyState = BodyState::Mini;
  gunFreeFire = false;
  gunFreeFire_OneLevel = false;
}

void GameProperties::Update_GamePlay() {
  NuboControl* hero = nubo.Get();
  if (state == GameState::Deactive || !hero || !hero->IsPlaying() || hero->IsCutScenes()) return;
  playtime += GetEngine().GetTime().deltaTime;
  if (playtime < static_cast<float>(levelTime)) return;
  // The hero stops playing here, so this happens once.
  if (NuboPropeties* body = hero->GetNuboPropeties()) body->On_TimeOut();
  GameControl* control = gameControl.Get();
  if (GamePlayUI* ui = control ? control->GetGamePlayUI() : nullptr) ui->ShowPopup_GameTimeOut(kTimeOutPopup);
}

void GameProperties::SetNubo(NuboControl* hero) { nubo = hero; }

int GameProperties::TotalCoin() const { return UserData::Coin(); }

void GameProperties::Add_Coin(int coin) {
  if (coin == 0) return;
  const int n = Scaled(scaleCoin, coin);
  currentCoin += n;
  UserData::AddCoin(n);
}

void GameProperties::Add_Coin(engine::Vec2 position, int coin) {
  if (coin == 0) return;
  Add_Coin(coin);
  TextManager::OnCreate_TextCoin(position, coin);
}

void GameProperties::Add_Score(engine::Vec2 position, int score) {
  if (score <= 0) return;
  const int n = Scaled(scaleScore, score);
  currentScore += n;
  TextManager::OnCreate_TextScore(position, score);
  if (onChangeScore && !onChangeScoreOwner.expired()) onChangeScore(currentScore, n);
}

}  // namespace nubo
