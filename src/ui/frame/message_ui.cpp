/*
 * Shows short banners one at a time. The public Show_ methods pick a translated text and an icon,
 * or null for none, and hand both to Show, which replaces the running Unroll routine, plays the
 * bonus sound and opens the menu. Unroll fills in the banner, resets both widths, widens them
 * frame by frame, waits and calls Hide. The routine id in banner keeps two unrolls from driving
 * the same rectangles.
 */
#include "ui/frame/message_ui.h"

#include <string>

#include "engine/core/math.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/screen_menu.h"

namespace nubo {
namespace {

// The pattern is translated before the number goes in, so a translation must keep its {0}:
// untranslated, 25 gives "YOU GET 25".
std::string Gain(int value) {
  return LocalizedManager::Format(LocalizedManager::Language(MessageUI::FORMAT_GET), {std::to_string(value)});
}

/// Widens a rectangle towards `target` by `step` pixels, never past it; true once it is there.
bool WidenTowards(engine::RectTransform* rect, float target, float step) {
  if (!rect) return true;
  const engine::Vec2 size = rect->Size();
  rect->SetSize({engine::MoveTowards(size.x, target, step), size.y});
  // Exact comparison works because the last step lands on the target: from 90 towards 100 by 15
  // gives 100, not 105.
  return rect->Size().x == target;
}

void SetWidth(engine::RectTransform* rect, float width) {
  if (rect) rect->SetSize({width, rect->Size().y});
}

}  // namespace

void MessageUI::Describe(engine::Fields& fields) {
  fields("rectMenu", rectMenu);
  fields("rectMaskText", rectMaskText);
  fields("txtMessage", txtMessage);
  fields("imgIcon", imgIcon);
  fields("spriteCoin", spriteCoin);
  fields("spriteNubo", spriteNubo);
  fields("spriteWeapon", spriteWeapon);
  fields("clipBonus", clipBonus);
  fields("menuStartWidth", menuStartWidth);
  fields("menuEndWidth", menuEndWidth);
  fields("menuVelocity", menuVelocity);
  fields("maskTextStartWidth", maskTextStartWidth);
  fields("maskTextEndWidth", maskTextEndWidth);
  fields("maskTextVelocity", maskTextVelocity);
  fields("maskTextDelay", maskTextDelay);
  fields("delayHide", delayHide);
}

void MessageUI::Show_GetCoin(int value) { Show(Gain(value), spriteCoin.Get()); }
void MessageUI::Show_GetNubo(int value) { Show(Gain(value), spriteNubo.Get()); }
void MessageUI::Show_GetWeapon(int value) { Show(Gain(value), spriteWeapon.Get()); }
void MessageUI::Show_NotEnoughCoin() { Show(LocalizedManager::Language(TEXT_NOT_ENOUGH_COIN), nullptr); }

void MessageUI::Show_UnlockSuccess() {
  Show(LanguageText::GetValue_Upper(LocalizedManager::Language(TEXT_UNLOCK_SUCCESS)), nullptr);
}

void MessageUI::Show_PurchaseSuccess() {
  Show(LanguageText::GetValue_Upper(LocalizedManager::Language(TEXT_PURCHASE_SUCCESS)), nullptr);
}

void MessageUI::Hide() {
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

bool MessageUI::IsShow() { return ScreenShown(*this, menuAnim); }

void MessageUI::Show(const std::string& text, const engine::Sprite* icon) {
  // The old routine must stop first, or its pending Hide would close the new banner early.
  if (banner) Stop(banner);
  banner = Run(Unroll(text, icon));
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipBonus, 1);
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) {
    // A banner on its way out comes back; one already shown stays and unrolls afresh.
    menu->Changing_Show(0);
  }
}

// Takes the text by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
engine::Routine MessageUI::Unroll(std::string text, const engine::Sprite* icon) {
  if (txtMessage) {
    txtMessage->SetText(text);
    txtMessage->SetFont(LocalizedManager::Localized_GetFont(txtMessage->Font()));
  }
  if (imgIcon) {
    imgIcon->GetObject().SetActive(icon != nullptr);
    if (icon) imgIcon->SetSprite(icon);
  }
  SetWidth(rectMenu.Get(), menuStartWidth);
  SetWidth(rectMaskText.Get(), maskTextStartWidth);
  float maskDelay = maskTextDelay;
  while (true) {
    co_await engine::EndOfFrame();
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    const bool menuThere = WidenTowards(rectMenu.Get(), menuEndWidth, menuVelocity * dt);
    // During the delay the mask is only measured, so one that starts at its end width doesn't hold
    // the banner up.
    bool maskThere = rectMaskText ? rectMaskText->Size().x == maskTextEndWidth : true;
    if (maskDelay > 0) {
      maskDelay -= dt;
    } else {
      maskThere = WidenTowards(rectMaskText.Get(), maskTextEndWidth, maskTextVelocity * dt);
    }
    // The hide delay counts from when both parts are done. A part with different start and end
    // widths needs a positive velocity, or this loop never ends.
    if (menuThere && maskThere) break;
  }
  co_await engine::RealSeconds(delayHide);
  Hide();
}

}  // namespace nubo
