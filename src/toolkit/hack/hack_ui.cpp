/*
 * Runs the tap sequence that unlocks the panel, and the panel's opening, closing and data reset.
 * Button A starts a timed window and counts the taps in it, Update runs the window down in
 * unscaled time, and button B checks both the count and the time left.
 */
#include "toolkit/hack/hack_ui.h"

#include "data/hack_settings.h"
#include "engine/platform/settings_store.h"

namespace nubo {

void HackUI::Update() {
  if (timeClick > 0) timeClick -= GetEngine().GetTime().unscaledDeltaTime;
}

void HackUI::Show() {
  for (const auto& page : hackControls)
    if (page) page->OnShow();
  if (menuControl) menuControl->Changing_Show(0);
}

void HackUI::Hide() {
  if (menuControl) menuControl->Changing_Hide(0);
}

void HackUI::OnClick_HackA() {
  if (HackSettings::Active()) {
    Show();
    return;
  }
  // A tap after the window has run out counts as the first of a new sequence.
  if (timeClick <= 0) {
    numberClick = 1;
    timeClick = clickTime;
  } else {
    ++numberClick;
  }
}

void HackUI::OnClick_HackB() {
  if (HackSettings::Active()) {
    Show();
    return;
  }
  // The count must match exactly: with 5 required, a sixth tap on A makes B fail and the sequence
  // starts over.
  if (numberClick == clickCount && timeClick > 0) {
    HackSettings::SetActive(true);
    Show();
    return;
  }
  numberClick = 0;
  timeClick = 0;
}

void HackUI::OnClick_Close() {
  if (!IsShow()) return;
  HackFunction::PlayClick();
  Hide();
}

void HackUI::OnClick_ClearData() {
  if (!IsShow()) return;
  HackFunction::PlayClick();
  engine::SettingsStore& store = GetEngine().Settings();
  store.DeleteAll();
  store.Flush();
  // Pages keep copies of their switches, so they reload after the delete; otherwise the next click
  // would flip an outdated value.
  for (const auto& page : hackControls)
    if (page) page->Init();
  Hide();
}

}  // namespace nubo
