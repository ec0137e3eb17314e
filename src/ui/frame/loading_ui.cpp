/*
 * Turns a load fraction into a bar width and a percentage, and shows or hides the screen through
 * its menu, setting the text's font before each showing.
 */
#include "ui/frame/loading_ui.h"

#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "ui/frame/percent_text.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void LoadingUI::SetLoadProcess(float value) {
  // Clamped first, so the bar cannot outgrow its frame and LoadProcess reports 0 to 1.
  loadProcess = engine::Clamp01(value);
  if (imgProcessBar && imgProcess) {
    const float margin = imgProcess->AnchoredPosition().x;
    // The margin is taken off both sides: a frame 400 wide with a margin of 10 gives 0.5 * 380 =
    // 190 at half way.
    const float width = loadProcess * (imgProcessBar->Size().x - 2 * margin);
    imgProcess->SetSize({width, imgProcess->Size().y});
  }
  if (txtProcess)
    txtProcess->SetText(LanguageText::GetValue_Upper(LocalizedManager::Format(
        LocalizedManager::Language(FORMAT_TEXT_PROCESS), {PercentText(loadProcess)})));
}

void LoadingUI::Set_Show() {
  SetFont();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Set_Show();
}

void LoadingUI::Show() {
  SetFont();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void LoadingUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool LoadingUI::IsShow() { return ScreenShown(*this, menuAnim); }

// The lookup starts from the font the text has now, so a repeated call works on the result of the
// one before.
void LoadingUI::SetFont() {
  if (txtProcess) txtProcess->SetFont(LocalizedManager::Localized_GetFont(txtProcess->Font()));
}

}  // namespace nubo
