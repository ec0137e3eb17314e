/*
 * Turns pointer, key and focus changes into two transitions, Press and Release, which set isHover,
 * repaint the button and raise onDown or onUp. While isHover stays set, LateUpdate raises onHover
 * every frame. The layout methods move and resize the button and keep the slide positions of its
 * ItemMove in step with the new place.
 */
#include "ui/gameplay/button_event.h"

#include "data/hack_settings.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace nubo {

void ButtonEvent::Describe(engine::Fields& fields) {
  fields("btnImage", btnImage);
  fields("btnIcon", btnIcon);
  fields("interactable", interactable);
  fields("key", key);
  fields("key2", key2);
  fields("isDrag", isDrag);
  fields("colorNormal", colorNormal);
  fields("colorPressed", colorPressed);
  fields("colorDisabled", colorDisabled);
  fields("onDown", onDown);
  fields("onUp", onUp);
  fields("onHover", onHover);
}

void ButtonEvent::Update() {
  const engine::Input& focus = GetEngine().Input();
  // Focus loss is polled here, ahead of the key checks, so a held button is let go even if it has
  // no keys or is disabled.
  if (!focus.Focused() && isHover) OnApplicationFocus(false);
  if (!interactable || (key.empty() && key2.empty())) return;
  const engine::Input& input = GetEngine().Input();
  const auto down = [&input](const std::string& name) { return !name.empty() && input.KeyDown(name); };
  const auto up = [&input](const std::string& name) { return !name.empty() && input.KeyUp(name); };
  // Either key presses and either releases: with both held, letting one go already ends the hold.
  if (down(key) || down(key2)) {
    Press();
  } else if (up(key) || up(key2)) {
    Release();
  }
}

void ButtonEvent::LateUpdate() {
  if (interactable && isHover) onHover.Invoke();
}

void ButtonEvent::OnDisable() {
  // A button switched off while held would otherwise keep isHover and go on repeating once it is
  // enabled again.
  if (isHover) Release();
}

void ButtonEvent::OnPointerDown(const engine::PointerEvent&) { Press(); }
void ButtonEvent::OnPointerUp(const engine::PointerEvent&) { Release(); }

void ButtonEvent::OnPointerEnter(const engine::PointerEvent&) {
  if (isDrag) Press();
}

void ButtonEvent::OnPointerExit(const engine::PointerEvent&) {
  if (isDrag && interactable) Release();
}

void ButtonEvent::OnApplicationFocus(bool focused) {
  if (!focused) Release();
}

void ButtonEvent::Press() {
  if (!interactable || GetEngine().TimeScale() == 0) return;
  // The state is set before the event, so an onDown handler that asks IsHover gets true.
  isHover = true;
  Change_Color();
  onDown.Invoke();
}

void ButtonEvent::Release() {
  isHover = false;
  Change_Color();
  // A disabled button still drops its hold and repaints, but raises no onUp.
  if (interactable) onUp.Invoke();
}

void ButtonEvent::SetInteractable(bool on) {
  interactable = on;
  if (!on) isHover = false;
  Change_Color();
}

engine::RectTransform* ButtonEvent::RectTF() {
  if (!rectTF) rectTF = Find<engine::RectTransform>();
  return rectTF.Get();
}

ItemMove* ButtonEvent::GetItemMove() {
  if (!itemMove) itemMove = Find<ItemMove>();
  return itemMove.Get();
}

// Gives the slide's shown position, not where the rectangle is at this moment, so it holds steady
// during a slide; zero without an ItemMove.
engine::Vec2 ButtonEvent::AnchoredPosition() {
  ItemMove* move = GetItemMove();
  return move ? move->ShowPos() : engine::Vec2{};
}

engine::Vec2 ButtonEvent::Size() {
  engine::RectTransform* rect = RectTF();
  return rect ? rect->Size() : engine::Vec2{};
}

void ButtonEvent::Change_Color() {
  // The images are collected once, on the first repaint; ones added to the button later are not
  // tinted.
  if (!gathered) {
    std::vector<engine::Image*> images;
    GetObject().FindAllInChildren(images, true);
    for (engine::Image* image : images) tagetImages.emplace_back(image);
    gathered = true;
  }
  engine::Color color = !interactable ? colorDisabled : isHover ? colorPressed : colorNormal;
  // Only the alpha is cleared, so presses work the same on an invisible button.
  if (!HackSettings::ShowButtonControl()) color.a = 0;
  for (const auto& image : tagetImages)
    if (image) image->SetTint(color);
}

void ButtonEvent::InitData(engine::Vec2 anchoredPosition, engine::Vec2 size) {
  engine::RectTransform* rect = RectTF();
  ItemMove* move = GetItemMove();
  if (!rect) return;
  // A button hidden or on its way keeps its place; it arrives at the new one when shown.
  if (!move || rect->AnchoredPosition() == move->ShowPos()) rect->SetAnchoredPosition(anchoredPosition);
  rect->SetSize(size);
  GetEngine().Ui().RefreshLayout();
  if (move) {
    move->SetShowPos(anchoredPosition);
    // The hidden position keeps its x and takes the new y, so the slide stays horizontal: hidden
    // at (-300, 40) and placed at (120, 80), it becomes (-300, 80).
    move->SetHidePos({move->HidePos().x, anchoredPosition.y});
  }
}

engine::Vec2 ButtonEvent::SetData(engine::Vec2 position, engine::Vec2 size) {
  engine::RectTransform* rect = RectTF();
  if (!rect) return {};
  rect->SetSize(size);
  rect->SetPivotPosition(position);
  // The layout is refreshed before the anchored position is read back, since that value is
  // returned and stored as the slide's shown position.
  GetEngine().Ui().RefreshLayout();
  const engine::Vec2 anchored = rect->AnchoredPosition();
  if (ItemMove* move = GetItemMove()) {
    move->SetShowPos(anchored);
    move->SetHidePos({move->HidePos().x, anchored.y});
  }
  return anchored;
}

}  // namespace nubo
