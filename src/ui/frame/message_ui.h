#pragma once
/// The toast: a banner that unrolls, shows a short text with an optional icon, waits and hides.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// One banner at a time: every message restarts it, so the last one wins. It runs in unscaled time,
/// over a paused game too. Widths are canvas pixels, speeds pixels per second, delays seconds.
class MessageUI final : public engine::Component {
 public:
  static constexpr const char* FORMAT_GET = "YOU GET {0}";
  static constexpr const char* TEXT_NOT_ENOUGH_COIN = "NOT ENOUGH COIN";
  static constexpr const char* TEXT_UNLOCK_SUCCESS = "Unlock successful";
  static constexpr const char* TEXT_PURCHASE_SUCCESS = "PURCHASE SUCCESSFUL";

  void Describe(engine::Fields& fields) override;

  void Show_GetCoin(int value);
  void Show_GetNubo(int value);
  void Show_GetWeapon(int value);
  void Show_NotEnoughCoin();
  void Show_UnlockSuccess();
  void Show_PurchaseSuccess();
  void Hide();
  bool IsShow();

 private:
  void Show(const std::string& text, const engine::Sprite* icon);
  engine::Routine Unroll(std::string text, const engine::Sprite* icon);

  engine::Ref<engine::RectTransform> rectMenu;
  engine::Ref<engine::RectTransform> rectMaskText;
  engine::Ref<engine::UiText> txtMessage;
  engine::Ref<engine::Image> imgIcon;
  engine::SpriteRef spriteCoin, spriteNubo, spriteWeapon;
  engine::AudioClip clipBonus;
  float menuStartWidth = 0, menuEndWidth = 0, menuVelocity = 0;
  float maskTextStartWidth = 0, maskTextEndWidth = 0, maskTextVelocity = 0, maskTextDelay = 0;
  float delayHide = 0;
  engine::Ref<MenuControl> menuAnim;
  engine::RoutineId banner = 0;
};

}  // namespace nubo
