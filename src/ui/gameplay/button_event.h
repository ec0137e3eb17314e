#pragma once
/// The in-game press-and-hold button: pointer and key presses, repeats while held, three tints.

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/ui/item_move.h"

namespace nubo {

/// A touch control of the HUD. A press is ignored while the game's time is stopped; a release is
/// always heard. With `isDrag` a finger sliding on presses it and sliding off releases it.
class ButtonEvent final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override { Change_Color(); }
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  /// Losing focus lets the button go, as lifting the finger would.
  void OnApplicationFocus(bool focused);

  bool Interactable() const { return interactable; }
  /// Turning it off lets a held button go without its onUp.
  void SetInteractable(bool on);
  bool IsHover() const { return isHover; }
  engine::Image* BtnImage() const { return btnImage.Get(); }
  engine::Image* BtnIcon() const { return btnIcon.Get(); }
  engine::RectTransform* RectTF();
  ItemMove* GetItemMove();
  engine::Vec2 AnchoredPosition();
  engine::Vec2 Size();

  /// Tints every image of the button: disabled, held or normal; invisible with the tuning switch off.
  void Change_Color();
  /// Layout data from the stored layout: place and size, and the slide's shown position.
  void InitData(engine::Vec2 anchoredPosition, engine::Vec2 size);
  /// Layout data from the editor: `position` is a canvas point; returns the new anchored position.
  engine::Vec2 SetData(engine::Vec2 position, engine::Vec2 size);

 private:
  void Press();
  void Release();

  engine::Ref<engine::Image> btnImage;
  engine::Ref<engine::Image> btnIcon;
  bool interactable = true;
  std::string key, key2;  // SDL key names; empty for none
  bool isDrag = false;
  engine::Color colorNormal{1, 1, 1, 1};
  engine::Color colorPressed{0, 1, 1, 1};
  engine::Color colorDisabled{0.5f, 0.5f, 0.5f, 1};
  engine::Event onDown, onUp, onHover;
  engine::Ref<engine::RectTransform> rectTF;
  engine::Ref<ItemMove> itemMove;
  bool isHover = false;
  std::vector<engine::Ref<engine::Image>> tagetImages;
  bool gathered = false;
};

}  // namespace nubo
