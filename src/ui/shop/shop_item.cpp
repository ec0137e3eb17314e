/*
 * Holds the helpers shared by the shop's offers: sprite lookup, text in the language's font,
 * activation and the click sound.
 */
#include "ui/shop/shop_item.h"

#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_ui.h"
#include "ui/frame/message_ui.h"
#include "ui/shop/frame_shop.h"

namespace nubo {

const engine::Sprite* ShopSprite(engine::Engine& engine, const std::string& name) {
  // An empty name also gives no sprite, without asking the renderer.
  if (name.empty() || !engine.Config().graphics) return nullptr;
  return engine.Renderer().GetSprite(name);
}

void ShowText(engine::UiText* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
}

namespace Shop {

void Item::SetActive(FrameShop* frame, MessageUI* message) {
  // Both are kept before OnActive(), so an offer can already use them there.
  frameShop = frame;
  messageUI = message;
  OnActive();
}

void Item::Click() {
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
}

}  // namespace Shop
}  // namespace nubo
