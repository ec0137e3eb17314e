/*
 * Runs the pause screen over a stopped game: Show sets the time scale to 0 and pauses the
 * background music, and Hide undoes both. The click handlers first ask ScreenClick and do nothing
 * if it refuses. Music and sound switches go to GameSetting and SoundManager together, so the
 * stored and the audible state agree. The layout editor swaps places with this menu without
 * passing through Hide.
 */
#include "ui/pause/game_pause_ui.h"

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void GamePauseUI::Describe(engine::Fields& fields) {
  fields("gameEditUI", gameEditUI);
  fields("rateUI", rateUI);
  fields("clipPause", clipPause);
  fields("btnMusic", btnMusic);
  fields("btnSound", btnSound);
  fields.Handler("OnClick_Play", [this] { OnClick_Play(); });
  fields.Handler("OnClick_Replay", [this] { OnClick_Replay(); });
  fields.Handler("OnClick_Home", [this] { OnClick_Home(); });
  fields.Handler("OnClick_Music", [this] { OnClick_Music(); });
  fields.Handler("OnClick_Sound", [this] { OnClick_Sound(); });
  fields.Handler("OnClick_Rate", [this] { OnClick_Rate(); });
  fields.Handler("OnClick_Edit", [this] { OnClick_Edit(); });
}

void GamePauseUI::Start() {
  if (SoundManager* sound = SoundManager::Instance()) {
    // The settings say "on" while the manager takes "mute", hence the negation.
    sound->SetMusicMute(!GameSetting::IsMusic());
    sound->SetSoundMute(!GameSetting::IsSound());
  }
}

bool GamePauseUI::IsShow() { return ScreenShown(*this, menuAnim); }

void GamePauseUI::Show(GamePlayUI* playUI) {
  // Escape again while paused or in the editor finds the game stopped already: one pause, one sound.
  if (IsShow() || (gameEditUI && gameEditUI->IsShow())) return;
  gamePlayUI = playUI;
  GetEngine().SetTimeScale(0);
  // The switches are read again at each opening, so they show the stored settings.
  if (btnMusic) btnMusic->SetSwitch(GameSetting::IsMusic());
  if (btnSound) btnSound->SetSwitch(GameSetting::IsSound());
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Background_Pause();
    sound->PlaySound(clipPause, 1);
  }
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

// Time and music come back even when there is no menu to close.
void GamePauseUI::Hide() {
  GetEngine().SetTimeScale(1);
  if (SoundManager* sound = SoundManager::Instance()) sound->Background_Unpause();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void GamePauseUI::OnClick_Play() {
  if (ScreenClick(*this, menuAnim)) Hide();
}

void GamePauseUI::OnClick_Replay() {
  if (!ScreenClick(*this, menuAnim)) return;
  // Called while time is still stopped; Hide then sets the time scale back to 1 for the new run.
  if (gamePlayUI) gamePlayUI->GameControl_Replay();
  Hide();
}

void GamePauseUI::OnClick_Home() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (gamePlayUI) gamePlayUI->GoTo_Home();
  Hide();
}

void GamePauseUI::OnClick_Music() {
  if (!ScreenClick(*this, menuAnim) || !btnMusic) return;
  // Switch returns the state that is both stored and applied.
  const bool on = btnMusic->Switch();
  GameSetting::SetIsMusic(on);
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicMute(!on);
}

void GamePauseUI::OnClick_Sound() {
  if (!ScreenClick(*this, menuAnim) || !btnSound) return;
  const bool on = btnSound->Switch();
  GameSetting::SetIsSound(on);
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundMute(!on);
}

// The pause screen stays open beneath, and time stays stopped; the rating's "no" button still
// appears because its delay counts unscaled time.
void GamePauseUI::OnClick_Rate() {
  if (ScreenClick(*this, menuAnim) && rateUI) rateUI->Show();
}

void GamePauseUI::OnClick_Edit() {
  if (!ScreenClick(*this, menuAnim) || !gameEditUI) return;
  // Set_Hide touches only the menu, whereas Hide would restart the time and the music behind the
  // editor.
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Set_Hide();
  gameEditUI->Show({*this, [this] { OnComplete_EditButton(); }});
}

void GamePauseUI::OnComplete_EditButton() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Set_Show();
}

}  // namespace nubo
