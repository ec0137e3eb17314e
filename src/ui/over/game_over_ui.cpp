/*
 * Shows the end of a play in two stages: the bonus offer comes up with the tune, and home and
 * replay follow once the tune's length has passed. The Showing routine drives these stages, while
 * the taps lead back to the play screen or to an advert. An advert watched to success pays the
 * bonus and takes its button away.
 */
#include "ui/over/game_over_ui.h"

#include <string>

#include "data/game_data.h"
#include "data/user_data.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void GameOverUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("pushGameUI", pushGameUI);
  fields("clipOver", clipOver);
  fields("txtTitle", txtTitle);
  fields("btnHome", btnHome);
  fields("btnReplay", btnReplay);
  fields("btnBonus", btnBonus);
  fields("txtBonusCoun", txtBonusCoun);
  fields("bonusCoin", bonusCoin);
  fields.Handler("OnClick_Replay", [this] { OnClick_Replay(); });
  fields.Handler("OnClick_Home", [this] { OnClick_Home(); });
  fields.Handler("OnClick_BonusCoin", [this] { OnClick_BonusCoin(); });
}

void GameOverUI::Start() {
  // Written once at the start, from the described amount: a bonus of 50 reads "+50".
  if (txtBonusCoun)
    txtBonusCoun->SetText(LocalizedManager::Format(FORMAT_TEXT_BONUS, {std::to_string(bonusCoin)}));
}

void GameOverUI::Show(GamePlayUI* playUI, OverState overState, float delay) {
  gamePlayUI = playUI;
  if (txtTitle) {
    txtTitle->SetFont(LocalizedManager::Localized_GetFont(txtTitle->Font()));
    const char* title = overState == OverState::TimeOut ? TITLE_TIME_OUT : TITLE_DIE;
    txtTitle->SetText(LanguageText::GetValue_Upper(LocalizedManager::Language(title)));
  }
  // A nonzero id means that an earlier showing has not finished. Left running, it would switch the
  // same buttons in the middle of the new one.
  if (showing) Stop(showing);
  showing = Run(Showing(delay));
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(delay);
}

void GameOverUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

engine::Routine GameOverUI::Showing(float delay) {
  // The same delay goes to the menu in Show, so buttons and tune wait as long as the menu is told
  // to.
  if (delay > 0) co_await engine::Seconds(delay);
  SetShown(btnHome, false);
  SetShown(btnReplay, false);
  // Showing the bonus button again also makes the bonus payable again, because
  // OnComplete_RewardAds pays only while it is active.
  SetShown(btnBonus, true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipOver, 1);
  // The wait follows the clip's length even when there is no sound manager to play it.
  co_await engine::Seconds(clipOver.Length());
  SetShown(btnHome, true);
  SetShown(btnReplay, true);
  // Cleared before the hook runs, so a later Show does not try to stop a routine that has done its
  // work.
  showing = 0;
  OnOffered();
}

void GameOverUI::OnOffered() {
  // The selected level counts from 0 here: index 4 is passed on as level 5.
  if (pushGameUI && pushGameUI->CheckShow()) pushGameUI->Show(GameData::LevelSelect() + 1);
}

bool GameOverUI::Clicked() { return ScreenClick(*this, menuAnim); }

void GameOverUI::Replay() {
  if (gamePlayUI) gamePlayUI->GameControl_Replay();
  Hide();
}

void GameOverUI::SetShown(engine::Ref<engine::Object>& button, bool on) {
  if (button) button->SetActive(on);
}

void GameOverUI::OnClick_Replay() {
  if (Clicked()) Replay();
}

void GameOverUI::OnClick_Home() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (gamePlayUI) gamePlayUI->GoTo_Home();
  Hide();
}

void GameOverUI::OnClick_BonusCoin() {
  if (!ScreenClick(*this, menuAnim)) return;
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect() + 1,
                                     {*this, [this](bool isSuccess) { OnComplete_RewardAds(isSuccess); }});
}

// A failed advert changes nothing, so the button stays up for another try.
void GameOverUI::OnComplete_RewardAds(bool isSuccess) {
  // The bonus button hides once paid: an answer that comes after that pays nothing more.
  if (!isSuccess || !btnBonus || !btnBonus->ActiveSelf()) return;
  UserData::AddCoin(bonusCoin);
  btnBonus->SetActive(false);
  if (messageUI) messageUI->Show_GetCoin(bonusCoin);
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, bonusCoin, LOG_WHERE,
                          GameData::LevelSelect() + 1);
}

}  // namespace nubo
