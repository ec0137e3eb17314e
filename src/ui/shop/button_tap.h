#pragma once
/// A tab of the shop's column: its look, and the page it opens.

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/ui_text.h"

namespace nubo {

class FrameShop;
class MessageUI;
class ShopUI;

class ButtonTap final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsActive() const { return isActive; }
  /// The active look, then its page opens with the toast handed on.
  void Set_Active(MessageUI* message);
  void Set_Deactive();
  /// A tap on a tab that is not open yet.
  void OnClick_Select();

 private:
  void SetLook(bool active);

  engine::Ref<ShopUI> shopUI;
  engine::Ref<FrameShop> frameShop;
  engine::Ref<engine::Image> imgBackground;
  engine::Ref<engine::Image> button;
  engine::Ref<engine::UiText> text;
  engine::Ref<engine::Outline> outline;
  engine::SpriteRef activeSprite, deactiveSprite;
  engine::Color activeText = engine::Color::White();
  engine::Color activeOutline{0.22f, 0.125f, 0.29f, 1};
  engine::Color deactiveText{0.49f, 0.27f, 0.19f, 1};
  engine::Color deactiveOutline{0.91f, 0.78f, 0.55f, 1};
  bool isActive = false;
};

}  // namespace nubo
