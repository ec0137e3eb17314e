/*
 * Shows and hides the invitation through the menu that ScreenMenu finds, doing nothing without
 * one. A click counts only if ScreenClick accepts it, and both answers end by hiding the dialog.
 */
#include "ui/home/daily_challenge_ui.h"

#include "data/daily_challenge_data.h"
#include "ui/frame/screen_menu.h"
#include "ui/home/home_ui.h"

namespace nubo {

bool DailyChallengeUI::CheckShow() { return DailyChallengeData::CheckDailyChallenge(); }

void DailyChallengeUI::Show(float delay) {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(delay);
}

void DailyChallengeUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool DailyChallengeUI::IsShow() { return ScreenShown(*this, menuAnim); }

void DailyChallengeUI::OnClick_Close() {
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

void DailyChallengeUI::OnClick_AcceptChallenge() {
  if (!ScreenClick(*this, menuAnim)) return;
  // Home loads the daily scene and hides itself in this call, so both screens close.
  if (homeUI) homeUI->OnAcceptDailyChallenge();
  Hide();
}

}  // namespace nubo
