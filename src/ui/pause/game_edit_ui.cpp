/*
 * Joins the button copies, the size slider and the HUD layout through one shared selection,
 * selectButton. A tap stores the previous copy, selects the new one and opens the slider at its
 * size; slider changes then flow back through OnChange_Size. Each path that stores does so before
 * SetChange_End clears the selection.
 */
#include "ui/pause/game_edit_ui.h"

#include "toolkit/sound/sound_ui.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void GameEditUI::Describe(engine::Fields& fields) {
  fields("btnReset", btnReset);
  fields("btnSave", btnSave);
  fields("sizeEdit", sizeEdit);
  fields("buttons", buttons);
  fields.Handler("OnClick_Save", [this] { OnClick_Save(); });
  fields.Handler("OnClick_ToReset", [this] { OnClick_ToReset(); });
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
  fields.Handler("OnChange_Size", [this] { OnChange_Size(); });
}

void GameEditUI::OnCreate() {
  for (const engine::Ref<ButtonEdit>& button : buttons)
    if (button) button->Init();
}

bool GameEditUI::IsShow() { return ScreenShown(*this, menuAnim); }

void GameEditUI::Show(engine::OwnedCallback<> hideCallback) {
  onHide = std::move(hideCallback);
  // Drops a selection left from the last opening without storing it, before the copies reload from
  // the HUD.
  SetChange_End();
  for (const engine::Ref<ButtonEdit>& button : buttons)
    if (button) button->LoadData();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void GameEditUI::Hide() {
  MenuControl* menu = ScreenMenu(*this, menuAnim);
  if (!menu) return;
  // The closing callback holds its own copy, so a later change to onHide cannot reach it.
  engine::OwnedCallback<> call = onHide;
  menu->Changing_Hide(0, [call] { call(); });
}

void GameEditUI::SetEditButtons(bool on) {
  if (btnReset) btnReset->SetInteractable(on);
  if (btnSave) btnSave->SetInteractable(on);
}

void GameEditUI::SetChange_Start(ButtonEdit* btnEdit) {
  // Set before the slider opens, because OnChange_Begin may fire a size change at once and
  // OnChange_Size ignores it without a selection.
  selectButton = btnEdit;
  if (!btnEdit) return;
  btnEdit->OnChange_Start();
  SetEditButtons(true);
  if (sizeEdit) sizeEdit->OnChange_Begin(btnEdit->Size());
}

void GameEditUI::SetChange_End() {
  selectButton = nullptr;
  SetEditButtons(false);
  if (sizeEdit) sizeEdit->OnChange_End();
}

void GameEditUI::ApplySelected() {
  if (selectButton) selectButton->OnChange_Apply();
}

void GameEditUI::OnSelectEdit_Button(ButtonEdit* btnEdit) {
  if (!IsShow()) return;
  if (SoundUI* click = SoundUI::Instance()) click->PlaySound_ButtonClick();
  ApplySelected();
  SetChange_Start(btnEdit);
}

void GameEditUI::OnClick_Save() {
  if (!ScreenClick(*this, menuAnim)) return;
  ApplySelected();
  SetChange_End();
}

// Only the selected copy goes back to its default; the editor stays open with nothing selected.
void GameEditUI::OnClick_ToReset() {
  if (!ScreenClick(*this, menuAnim)) return;
  if (selectButton) selectButton->OnChange_ToDefault();
  SetChange_End();
}

void GameEditUI::OnClick_Close() {
  if (!ScreenClick(*this, menuAnim)) return;
  // ApplySelected needs the selection that SetChange_End clears.
  ApplySelected();
  SetChange_End();
  Hide();
}

void GameEditUI::OnChange_Size() {
  if (!IsShow() || !selectButton || !sizeEdit) return;
  selectButton->SetSize(sizeEdit->Size());
}

}  // namespace nubo
