/*
 * Keeps the stored settings, the switches on screen and the sound manager's mute flags in step.
 * Start hands the stored values to the sound manager and builds the language list, Show refreshes
 * the switches and the version line, and the sound and music clicks write a change through at
 * once. Without a sound manager the choice is still stored.
 */
#include "ui/home/setting_ui.h"

#include <vector>

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void SettingUI::Start() {
  // Done here and not in Show, so the stored mutes apply even if the player never opens the
  // dialog.
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicMute(!GameSetting::IsMusic());
    sound->SetSoundMute(!GameSetting::IsSound());
  }
  if (!dropdownLanguage) return;
  std::vector<engine::DropdownOption> options;
  const LocalizedData* current = LocalizedManager::Localized_GetCurrent();
  int selected = 0;
  for (int i = 0; i < LocalizedManager::Localized_Count(); ++i) {
    const LocalizedData* entry = LocalizedManager::Localized_Get(i);
    if (!entry) continue;
    // The size before the push below is the row this entry will take. With no match the first row
    // stays selected.
    if (current && entry->Language() == current->Language()) selected = static_cast<int>(options.size());
    engine::DropdownOption option;
    option.text = entry->Name();
    option.image = entry->Flag();
    options.push_back(std::move(option));
  }
  dropdownLanguage->ClearOptions();
  dropdownLanguage->AddOptions(options);
  // Set after the rows exist, and without notifying, so that filling the list does not count as a
  // language pick.
  dropdownLanguage->SetValueWithoutNotify(selected);
}

void SettingUI::Show(float delay) {
  if (btnSound) btnSound->SetSwitch(GameSetting::IsSound());
  if (btnMusic) btnMusic->SetSwitch(GameSetting::IsMusic());
  if (txtVersion) txtVersion->SetFont(LocalizedManager::Localized_GetFont(txtVersion->Font()));
  Update_TextVersion();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(delay);
}

void SettingUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool SettingUI::IsShow() { return ScreenShown(*this, menuAnim); }

void SettingUI::Update_TextVersion() {
  if (!txtVersion) return;
  // The number goes in first, so the whole sentence, such as "Version 1.2", is what gets
  // translated.
  txtVersion->SetText(LanguageText::GetValue_Sentence(
      LocalizedManager::Format(FORMAT_VERSION, {GetEngine().Device().Version()})));
}

void SettingUI::OnClick_Close() {
  if (!ScreenClick(*this, menuAnim)) return;
  Hide();
}

void SettingUI::OnClick_Rate() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (rateUI) rateUI->Show();
}

void SettingUI::OnClick_Sound() {
  if (!ScreenClick(*this, menuAnim) || !btnSound) return;
  // Switch returns the new state, which is stored as it is and passed on reversed: on means not
  // muted.
  const bool on = btnSound->Switch();
  GameSetting::SetIsSound(on);
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundMute(!on);
}

void SettingUI::OnClick_Music() {
  if (!ScreenClick(*this, menuAnim) || !btnMusic) return;
  const bool on = btnMusic->Switch();
  GameSetting::SetIsMusic(on);
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicMute(!on);
}

void SettingUI::OnClick_Language() {
  if (!ScreenClick(*this, menuAnim) || !dropdownLanguage) return;
  if (LocalizedManager* manager = LocalizedManager::Instance())
    manager->SetCurrentLanguage(LocalizedManager::Localized_Get(dropdownLanguage->Value()));
  // This follows the language change, so the font and the version sentence both come from the new
  // language.
  if (txtVersion) txtVersion->SetFont(LocalizedManager::Localized_GetFont(txtVersion->Font()));
  Update_TextVersion();
}

}  // namespace nubo
