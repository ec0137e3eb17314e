/*
 * Shows the time-out popup and runs a timer that hides it again.
 */
#include "ui/over/game_time_out_ui.h"

#include "ui/frame/screen_menu.h"

namespace nubo {

void GameTimeOutUI::Show(float timeShow) {
  // A new showing gets its full time; the old timer would hide it early.
  if (timer) Stop(timer);
  timer = Run(HideAfter(timeShow));
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void GameTimeOutUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

engine::Routine GameTimeOutUI::HideAfter(float timeShow) {
  co_await engine::Seconds(timeShow);
  timer = 0;
  Hide();
}

}  // namespace nubo
