#pragma once
/// The layout editor's copy of one HUD button: tap to select, drag to move; the slider sizes it.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "ui/gameplay/button_event.h"

namespace nubo {

class GameEditUI;

/// Stands over its HUD button with the same pictures. Its layout is stored as four floats under the
/// HUD button's object name; the defaults are the scene's layout scaled for the screen's aspect.
/// Without a target it does nothing and stays hidden.
class ButtonEdit final : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::DragHandler {
 public:
  /// The scene's layout is drawn for 16:9; narrower screens shrink it, but never below this share.
  static constexpr float kReferenceAspect = 16.f / 9.f;
  static constexpr float kMinFactor = 0.85f;

  void Describe(engine::Fields& fields) override;
  /// Every copy starts unselected.
  void OnCreate() override { SetSelectFrame(false); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  /// Works out the defaults and hands the stored layout to the HUD button.
  void Init();
  /// Takes the HUD button's pictures, place and size as the editor opens.
  void LoadData();
  void OnChange_Start();
  /// Moves the HUD button to the copy and stores the result.
  void OnChange_Apply();
  /// Back over the HUD button, storing nothing.
  void OnChange_Reset();
  /// Back to the scaled scene layout, stored.
  void OnChange_ToDefault();
  void Save(engine::Vec2 anchoredPosition, engine::Vec2 size);

  bool EditActive() const;
  /// The side of the square copy, in canvas pixels.
  float Size();
  void SetSize(float side);
  ButtonEvent* Target() const { return btnTaget.Get(); }

 private:
  engine::RectTransform* RectTF();
  void SetSelectFrame(bool on);
  float ScreenAspect() const;

  engine::Ref<GameEditUI> gameEditUI;
  engine::Ref<engine::Image> btnImage, btnIcon;
  engine::Ref<engine::Image> imgSelect;
  engine::Ref<ButtonEvent> btnTaget;
  engine::Ref<engine::RectTransform> rectTF;
  std::string keyAnchoredPositionX, keyAnchoredPositionY, keySizeX, keySizeY;
  engine::Vec2 defaultAnchoredPosition{}, defaultSize{};
};

}  // namespace nubo
