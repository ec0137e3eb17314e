/*
 * Runs the reward roulette that comes before the victory screen. Show keeps the level's results
 * and starts Roulette, which steps a highlight through the items, points at the winner and then
 * offers the buttons. Either choice leads to Pay, which adds the coins and, after a pause, calls
 * Hide; Hide passes the kept results to the victory screen. indexSelect holds the winning item and
 * isActive says whether a choice is accepted.
 */
#include "ui/endlevel/game_reward_ui.h"

#include <algorithm>
#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "engine/core/engine.h"
#include "gameplay/game_play_ui.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/endlevel/game_victory_ui.h"
#include "ui/frame/localized_text.h"
#include "ui/frame/screen_menu.h"

namespace nubo {
namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GameRewardUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("gameVictoryUI", gameVictoryUI);
  fields("frameCoin", frameCoin);
  fields("frameButton", frameButton);
  fields("clipReward", clipReward);
  fields("items", items);
  fields("rectArrow", rectArrow);
  fields("btnBonus", btnBonus);
  fields("btnNo", btnNo);
  fields("txtYouGet", txtYouGet);
  fields("txtBonusValue", txtBonusValue);
  fields("txtBonusCoin", txtBonusCoin);
  fields("bonusValue", bonusValue);
  fields.Handler("OnClick_Bonus", [this] { OnClick_Bonus(); });
  fields.Handler("OnClick_No", [this] { OnClick_No(); });
}

void GameRewardUI::Show(GamePlayUI* playUI, int scoreValue, int highScoreValue, int starValue,
                        bool isEndGameValue, float delay) {
  gamePlayUI = playUI;
  score = scoreValue;
  highScore = highScoreValue;
  star = starValue;
  isEndGame = isEndGameValue;
  Run(Roulette(delay));
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(delay);
}

void GameRewardUI::SetButton(const engine::Ref<engine::Button>& button, bool on) {
  if (!button) return;
  button->GetObject().SetActive(on);
  button->SetInteractable(on);
}

int GameRewardUI::SelectedCoin() const {
  // An empty list, an index out of range or a missing item counts as no coins.
  if (indexSelect < 0 || indexSelect >= static_cast<int>(items.size()) || !items[indexSelect]) return 0;
  return items[indexSelect]->Coin();
}

engine::Routine GameRewardUI::Roulette(float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  // Clicks are refused while the highlight moves, since the winner is not settled yet.
  isActive = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipReward, 1);
  SetShown(frameCoin, true);
  SetShown(frameButton, false);
  for (const auto& item : items)
    if (item) item->Reload();
  SetButton(btnBonus, false);
  SetButton(btnNo, false);
  if (rectArrow) rectArrow->GetObject().SetActive(false);
  // The first item is highlighted directly because NextSelect moves on before it selects.
  indexSelect = 0;
  if (!items.empty() && items[0]) items[0]->SetSelect(true);

  int steps = GetEngine().GameRandom().Range(kMinSteps, kMaxSteps);
  float timer = 0;
  while (steps > 0) {
    co_await engine::EndOfFrame();
    // The timer starts at 0, so the first frame steps at once. After that there is at most one
    // step a frame, and the overshoot is dropped: if kStepTime were 0.1 and frames took 0.04
    // seconds, a step would come every third frame.
    timer -= GetEngine().GetTime().deltaTime;
    if (timer > 0) continue;
    NextSelect();
    timer = kStepTime;
    --steps;
  }
  // Each slow step also moves the highlight, so the winner depends on the random steps plus the
  // number of waits. With 5 items, 12 random steps and 3 slow ones would end on item 0 again.
  for (float wait : kSlowSteps) {
    co_await engine::Seconds(wait);
    NextSelect();
  }
  co_await engine::Seconds(kSettleTime);

  // With no items the index is still 0, so the size check must come before the list is read.
  if (rectArrow && indexSelect < static_cast<int>(items.size()) && items[indexSelect]) {
    if (auto* at = items[indexSelect]->GetObject().Find<engine::RectTransform>())
      rectArrow->SetAnchoredPosition({at->AnchoredPosition().x, rectArrow->AnchoredPosition().y});
    rectArrow->GetObject().SetActive(true);
  }
  co_await engine::Seconds(kPointerTime);

  SetShown(frameCoin, false);
  SetShown(frameButton, true);
  isActive = true;
  SetButton(btnBonus, true);
  const int coin = SelectedCoin();
  SetLocalizedText(txtYouGet.Get(), LanguageText::GetValue_Title(
                                        LocalizedManager::Format(FORMAT_YOU_GET, {std::to_string(coin)})));
  if (txtBonusValue)
    txtBonusValue->SetText(LocalizedManager::Format(FORMAT_BONUS_VALUE, {std::to_string(bonusValue)}));
  if (txtBonusCoin)
    txtBonusCoin->SetText(LocalizedManager::Format(FORMAT_BONUS_COIN, {std::to_string(coin * bonusValue)}));
  // The bonus can already be taken during this wait; the button that declines it comes later.
  co_await engine::Seconds(kNoDelay);
  SetButton(btnNo, true);
}

void GameRewardUI::OnClick_Bonus() {
  if (!ScreenClick(*this, menuAnim) || !isActive) return;
  // Cleared before the advert is requested, so a second click cannot start another advert or a
  // payout.
  isActive = false;
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect(),
                                     {*this, [this](bool isSuccess) { OnComplete_RewardAds(isSuccess); }});
}

void GameRewardUI::OnComplete_RewardAds(bool isSuccess) {
  // The bonus comes on top of the reward: 50 coins with a bonusValue of 2 show a bonus of 100 and
  // pay 150. A failed advert pays nothing and reopens the choice.
  if (isSuccess)
    Run(Pay(SelectedCoin() * (bonusValue + 1)));
  else
    isActive = true;
}

void GameRewardUI::OnClick_No() {
  if (!ScreenClick(*this, menuAnim) || !isActive) return;
  isActive = false;
  Run(Pay(SelectedCoin()));
}

engine::Routine GameRewardUI::Pay(int coins) {
  // The coins are added before the pause, so the payout does not depend on the wait or on the
  // screen closing.
  UserData::AddCoin(coins);
  if (messageUI) messageUI->Show_GetCoin(coins);
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, coins, LOG_WHERE, GameData::LevelSelect());
  co_await engine::Seconds(kPaidDelay);
  Hide();
}

void GameRewardUI::SetSelect(int index) {
  if (items.empty()) return;
  // An index past either end picks the nearest item: with 5 items, 7 becomes 4 and -1 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  if (index == indexSelect) return;
  if (indexSelect >= 0 && indexSelect < static_cast<int>(items.size()) && items[indexSelect])
    items[indexSelect]->SetSelect(false);
  indexSelect = index;
  if (items[indexSelect]) items[indexSelect]->SetSelect(true);
}

void GameRewardUI::NextSelect() {
  if (items.empty()) return;
  if (indexSelect >= 0 && indexSelect < static_cast<int>(items.size()) && items[indexSelect])
    items[indexSelect]->SetSelect(false);
  // Wraps from the last item to the first: with 5 items, 4 is followed by 0.
  indexSelect = (indexSelect + 1) % static_cast<int>(items.size());
  if (items[indexSelect]) items[indexSelect]->SetSelect(true);
}

void GameRewardUI::Hide() {
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  // A screen already hidden stops here, so the victory screen is not shown again for it.
  if (!menu || !menu->IsShow()) return;
  if (gameVictoryUI) gameVictoryUI->Show(gamePlayUI.Get(), score, highScore, star, isEndGame, kVictoryDelay);
  menu->Changing_Hide(0);
}

}  // namespace nubo
