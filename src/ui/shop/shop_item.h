#pragma once
/// The common base of everything a shop page sells.

#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class FrameShop;
class MessageUI;

/// The sprite of that name, or none when nothing is drawn (a game without graphics).
const engine::Sprite* ShopSprite(engine::Engine& engine, const std::string& name);

/// Writes a text that is already translated, in the current language's font.
void ShowText(engine::UiText* text, const std::string& value);

namespace Shop {

/// One offer on a page. Its page hands it the page and the toast when it activates, and asks it to
/// rebuild its look each time, so that ownership, uses and advert counts are always read fresh.
class Item : public engine::Component {
 public:
  /// Keeps the page and the toast, then rebuilds.
  void SetActive(FrameShop* frame, MessageUI* message);
  void Reactive() { OnActive(); }
  void SetDeactive() { OnDeactive(); }

 protected:
  virtual void OnActive() = 0;
  virtual void OnDeactive() {}

  FrameShop* GetFrameShop() const { return frameShop.Get(); }
  MessageUI* GetMessageUI() const { return messageUI.Get(); }
  /// Plays the screens' click.
  static void Click();

 private:
  engine::Ref<FrameShop> frameShop;
  engine::Ref<MessageUI> messageUI;
};

}  // namespace Shop
}  // namespace nubo
