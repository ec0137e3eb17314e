/*
 * Opens and closes the shop, switches its tabs and passes what was bought to a running level.
 * Show() gathers the tabs, opens the first, notes the selected gun and stops game time; Hide()
 * starts time again, closes the tabs and lets OnDeactive() compare against that note. The taps
 * list is rebuilt at each opening and shared by the tab methods.
 */
#include "ui/shop/shop_ui.h"

#include <algorithm>

#include "data/user_data.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "toolkit/sound/sound_ui.h"
#include "ui/frame/screen_menu.h"

namespace nubo {

void ShopUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("frameStore", frameStore);
  fields("groupTap", groupTap);
  fields("btnTapSkin", btnTapSkin);
  fields("isInGame", isInGame);
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
}

bool ShopUI::IsShow() { return ScreenShown(*this, menuAnim); }

void ShopUI::Show(GameControl* control) {
  // A second press of the shop key while it is open would forget the gun it opened with.
  if (IsShow()) return;
  gameControl = control;
  if (frameStore) frameStore->OnShow();
  taps.clear();
  if (groupTap) {
    for (const auto& child : groupTap->Children()) {
      // Tabs switched off in the scene are left out, so they can be neither opened first nor
      // picked by Update_Taps().
      if (!child->ActiveSelf()) continue;
      if (ButtonTap* tap = child->Find<ButtonTap>()) taps.emplace_back(tap);
    }
  }
  if (!taps.empty()) OnClick_Tap(taps.front().Get());
  Update_Taps();
  currentGunSelectIndex = UserData::GunSelectIndex();
  if (isInGame) GetEngine().SetTimeScale(0);
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Show(0);
}

void ShopUI::Update_Taps() {
  if (!isInGame || !btnTapSkin) return;
  if (btnTapSkin->IsActive()) {
    for (const auto& tap : taps) {
      if (tap && tap != btnTapSkin) {
        OnClick_Tap(tap.Get());
        break;
      }
    }
  }
  // Removed only after the switch above, because OnClick_Tap() closes just the tabs still in this
  // list.
  std::erase(taps, btnTapSkin);
  btnTapSkin->GetObject().SetActive(false);
}

void ShopUI::OnClick_Tap(ButtonTap* tap) {
  for (const auto& each : taps) {
    if (!each) continue;
    if (each == tap) {
      each->Set_Active(messageUI.Get());
    } else {
      each->Set_Deactive();
    }
  }
}

void ShopUI::OnClick_Close() {
  // A press on a closed shop is dropped, so Hide() does not spend boosters again.
  if (!IsShow()) return;
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
  Hide();
}

void ShopUI::Hide() {
  if (isInGame) GetEngine().SetTimeScale(1);
  for (const auto& tap : taps) {
    if (tap) tap->Set_Deactive();
  }
  OnDeactive();
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void ShopUI::OnDeactive() {
  if (!isInGame || !gameControl) return;
  GameProperties* properties = gameControl->GetGameProperties();
  NuboControl* nubo = gameControl->Nubo();
  if (!properties || !nubo) return;
  // At most one of each booster is spent per closing, and only where it helps: with 3 stored and a
  // Mini hero, 2 remain; in any other body state all 3 stay.
  if (UserData::ItemSuper() > 0 && nubo->GetNuboPropeties() &&
      nubo->GetNuboPropeties()->GetBodyState() == BodyState::Mini) {
    UserData::AddItemSuper(-1);
    nubo->OnItem_Super();
  }
  if (UserData::ItemGun() > 0 && !properties->GunFreeFire()) {
    UserData::AddItemGun(-1);
    nubo->OnItem_Gun();
  }
  const int gun = UserData::GunSelectIndex();
  // Compares only the ends: opening with gun 2, trying 4 and going back to 2 changes nothing in
  // the level.
  if (gun >= 0 && gun != currentGunSelectIndex) gameControl->OnChange_Gun();
}

}  // namespace nubo
