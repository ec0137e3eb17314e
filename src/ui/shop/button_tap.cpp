/*
 * Keeps a shop tab's look and its page in step. Set_Active and Set_Deactive each change the look
 * first and then open or close the page. A tap does not switch the tab by itself: it is passed to
 * the shop screen through OnClick_Tap.
 */
#include "ui/shop/button_tap.h"

#include "toolkit/sound/sound_ui.h"
#include "ui/shop/frame_shop.h"
#include "ui/shop/shop_ui.h"

namespace nubo {

void ButtonTap::Describe(engine::Fields& fields) {
  fields("shopUI", shopUI);
  fields("frameShop", frameShop);
  fields("imgBackground", imgBackground);
  fields("button", button);
  fields("text", text);
  fields("outline", outline);
  fields("activeSprite", activeSprite);
  fields("deactiveSprite", deactiveSprite);
  fields("activeText", activeText);
  fields("activeOutline", activeOutline);
  fields("deactiveText", deactiveText);
  fields("deactiveOutline", deactiveOutline);
  fields.Handler("OnClick_Select", [this] { OnClick_Select(); });
}

void ButtonTap::SetLook(bool active) {
  // OnClick_Select reads this flag, so it changes together with the look.
  isActive = active;
  // The background is drawn only on the active tab, while the button image stays and swaps its
  // sprite.
  if (imgBackground) imgBackground->SetEnabled(active);
  if (button) button->SetSprite(active ? activeSprite.Get() : deactiveSprite.Get());
  if (text) {
    text->SetColor(active ? activeText : deactiveText);
    text->SetOutlineColor(active ? activeOutline : deactiveOutline);
  }
  // The outline component is separate from the text's own outline and takes the same colour.
  if (outline) outline->SetEffectColor(active ? activeOutline : deactiveOutline);
}

void ButtonTap::Set_Active(MessageUI* message) {
  SetLook(true);
  if (frameShop) frameShop->Set_Active(message);
}

void ButtonTap::Set_Deactive() {
  SetLook(false);
  if (frameShop) frameShop->Set_Deactive();
}

void ButtonTap::OnClick_Select() {
  // An open tab, or a shop that is not showing, ignores the tap before any sound is played.
  if (isActive || !shopUI || !shopUI->IsShow()) return;
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
  if (shopUI) shopUI->OnClick_Tap(this);
}

}  // namespace nubo
