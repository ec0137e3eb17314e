/*
 * Asks for a rating and passes the answer to Quen_Manager. CheckShow applies the play-count rule
 * until Quen_Manager reports a rating; Show does not check it, so other screens can open the popup
 * at will. Each showing restarts the count and the delay of the "no" button.
 */
#include "ui/popups/rate_ui.h"

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "ui/frame/screen_menu.h"
#include "ui/popups/no_thanks.h"
#include "ui/popups/play_count_rule.h"

namespace nubo {

void RateUI::Describe(engine::Fields& fields) {
  fields("starAnimator", starAnimator);
  fields("btnNo", btnNo);
  fields.Handler("OnClick_Rate", [this] { OnClick_Rate(); });
  fields.Handler("OnClick_Rate5", [this] { OnClick_Rate5(); });
  fields.Handler("OnClick_No", [this] { OnClick_No(); });
}

int RateUI::LastShowPlayCount() { return StoredPlayCount(KEY_LAST_SHOW_PLAY_COUNT); }

void RateUI::SetLastShowPlayCount(int count) { StorePlayCount(KEY_LAST_SHOW_PLAY_COUNT, count); }

int RateUI::MinPlayCount() {
  return RemoteConfigManager::Value(&DataRemote::Android_RateGame_Level, kMinPlayCount);
}

int RateUI::StepPlayCount() {
  return RemoteConfigManager::Value(&DataRemote::Android_RateGame_LevelStep, kStepPlayCount);
}

// With the built-in values, a showing at play 1 makes play 2 too early (2 - 1 = 1) and play 3 due.
bool RateUI::CheckShow() const {
  if (Tolvik::Quen_Manager::Rate()) return false;
  return PlayCountDue(GameData::TotalPlayCount(), MinPlayCount(), StepPlayCount(), LastShowPlayCount());
}

void RateUI::Show() {
  // A showing opened by hand counts too: one at play 6 puts the next automatic one at play 8.
  SetLastShowPlayCount(GameData::TotalPlayCount());
  // Sets the star animation back, as the same popup object is shown again and again.
  if (starAnimator) starAnimator->SetTrigger(KEY_ANIMATOR_RESET);
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  Run(ShowNoThanksLater(menu, btnNo ? &btnNo->GetObject() : nullptr));
  if (menu) menu->Changing_Show(0);
}

void RateUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void RateUI::OnClick_Rate() {
  if (!ScreenClick(*this, menuAnim)) return;
  Tolvik::Quen_Manager::RateGame();
  Hide();
}

// Differs from OnClick_Rate only in the call that reports the rating.
void RateUI::OnClick_Rate5() {
  if (!ScreenClick(*this, menuAnim)) return;
  Tolvik::Quen_Manager::RateGame5();
  Hide();
}

void RateUI::OnClick_No() {
  // Ignored until the delay has brought the button back.
  if (!btnNo || !btnNo->GetObject().ActiveSelf()) return;
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

}  // namespace nubo
