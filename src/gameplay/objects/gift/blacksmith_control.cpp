/*
 * Offers the loan of a gun in return for an advert. Init decides whether the offer stands at all
 * and prepares the bubble, Update shows it near the hero, and a tap asks for the advert. The
 * answer either reopens the offer or selects the gun and tells the game control and the hero.
 */
#include "gameplay/objects/gift/blacksmith_control.h"

#include "data/gun_scriptable.h"
#include "data/user_data.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {

void BlacksmithControl::Describe(engine::Fields& fields) {
  fields("canvas", canvas);
  fields("popupMessage", popupMessage);
  fields("txtMessage", txtMessage);
  fields("txtButton", txtButton);
  fields("spriteWeapon", spriteWeapon);
  fields("gunData", gunData);
  fields("isEnableGift", isEnableGift);
  fields.Handler("OnClick_Gift", [this] { OnClick_Gift(); });
}

void BlacksmithControl::Init(MapControl& room) {
  GiftControl::Init(room);
  BindCanvas(canvas.Get());
  GunScriptable* gun = gunData.Get();
  const int index = gun ? UserData::GetIndexOfGunData(gun) : -1;
  // The offer needs a gun that is neither owned nor selected now. Otherwise the blacksmith removes
  // himself below.
  if (gun && !gun->Own() && index != UserData::GunSelectIndex()) {
    gunIndex = index;
    SetIconSprite(spriteWeapon.Get(), gun->Icon());
    if (engine::UiText* text = txtMessage.Get()) {
      // Saved untranslated, since UpdateBubble translates and fills this pattern each time the
      // bubble appears and overwrites the text.
      defaultMessage = text->GetText();
      text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
    }
    if (engine::UiText* text = txtButton.Get()) {
      text->SetText(LocalizedManager::Language(text->GetText()));
      text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
    }
    return;
  }
  isEnableGift = false;
  GetObject().Destroy();
}

bool BlacksmithControl::IsPrompt() const { return popupMessage && popupMessage->GetObject().ActiveSelf(); }

void BlacksmithControl::Update() {
  if (!isEnableGift || !popupMessage) return;
  UpdateBubble(popupMessage->GetObject(), txtMessage.Get(), defaultMessage, DISTANCE_ACTIVE);
}

void BlacksmithControl::OnClick_Gift() {
  if (!isEnableGift || !IsPrompt()) return;
  // Cleared before asking, so further taps do nothing while the advert is pending. Update also
  // stops, leaving the bubble as it is.
  isEnableGift = false;
  AskAdvert(LOG_WHERE, [this](bool isSuccess) { OnComplete_Rewarded(isSuccess); });
}

// A failed advert sets isEnableGift again, so the player can retry. After a success it stays
// false, which allows one loan per blacksmith.
void BlacksmithControl::OnComplete_Rewarded(bool isSuccess) {
  if (!isSuccess) {
    isEnableGift = true;
    return;
  }
  // Update no longer touches the bubble once the flag is off, so it has to be hidden here.
  if (IsPrompt()) popupMessage->GetObject().SetActive(false);
  if (GunScriptable* gun = gunData.Get()) gun->SetNumberUsing(gun->NumberUsing() + 1);
  UserData::SetSelectGunData(gunIndex);
  const MapControl* room = Map();
  if (GameControl* control = room ? room->GameControl() : nullptr) {
    control->OnChange_Gun();
    const GameProperties* properties = control->GetGameProperties();
    if (NuboControl* nubo = properties ? properties->Nubo() : nullptr) nubo->OnItem_Gun_OneLevel();
  }
}

}  // namespace nubo
