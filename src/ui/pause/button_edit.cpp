/*
 * Lets the player move and resize a copy of a HUD button. Init must come first: it works out the
 * defaults and the storage keys and hands the stored layout to the HUD button. LoadData then makes
 * the copy look like that button. Changes stay on the copy until OnChange_Apply passes them on and
 * saves them, or OnChange_Reset takes them back. The selection frame doubles as the sign that the
 * copy is being edited.
 */
#include "ui/pause/button_edit.h"

#include <algorithm>

#include "data/store.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "toolkit/localized/text_pattern.h"
#include "ui/pause/game_edit_ui.h"

namespace nubo {
namespace {

/// A stored key is never translated: the layout must not move when the player changes language.
std::string Key(const char* format, const std::string& name) { return FormatPattern(format, {name}); }

/// One rectangle takes another's place and shape, within the same kind of parent.
void CopyRect(const engine::RectTransform& from, engine::RectTransform& to) {
  // Anchors and pivot come before the position, which is measured from them.
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
  to.GetObject().SetLocalRotation(from.GetObject().LocalRotation());
  to.GetObject().SetLocalScale(from.GetObject().LocalScale());
}

engine::RectTransform* RectOf(const engine::Image* image) {
  return image ? image->GetObject().Find<engine::RectTransform>() : nullptr;
}

}  // namespace

void ButtonEdit::Describe(engine::Fields& fields) {
  fields("gameEditUI", gameEditUI);
  fields("btnImage", btnImage);
  fields("btnIcon", btnIcon);
  fields("imgSelect", imgSelect);
  fields("btnTaget", btnTaget);
}

engine::RectTransform* ButtonEdit::RectTF() {
  // Looked up on first use and kept; a failed lookup is tried again at the next call.
  if (!rectTF) rectTF = Find<engine::RectTransform>();
  return rectTF.Get();
}

float ButtonEdit::ScreenAspect() const {
  // The camera's own pixels come first, then the window. If neither has a height, the reference
  // aspect is returned, which makes the ratio in Init exactly 1.
  if (const engine::Camera* main = GetEngine().Renderer().MainCamera())
    if (main->PixelHeight() > 0)
      return static_cast<float>(main->PixelWidth()) / static_cast<float>(main->PixelHeight());
  const engine::Window& window = GetEngine().Window();
  return window.Height() > 0 ? static_cast<float>(window.Width()) / static_cast<float>(window.Height())
                             : kReferenceAspect;
}

void ButtonEdit::Init() {
  ButtonEvent* target = btnTaget.Get();
  if (!target || !target->RectTF()) return;
  // Position and size grow alike with how much wider the screen's shape is than the reference: at
  // a ratio of 1.2, above the floor, a side of 100 becomes 120. kMinFactor is the floor on
  // narrower screens.
  const float factor = std::max(kMinFactor, ScreenAspect() / kReferenceAspect);
  // Taken before InitData hands the target its stored layout below.
  defaultAnchoredPosition = target->AnchoredPosition() * factor;
  defaultSize = target->Size() * factor;
  // The copy sits in the same corner as its HUD button, so that anchored positions mean the same.
  if (engine::RectTransform* own = RectTF()) {
    own->SetAnchors(target->RectTF()->AnchorMin(), target->RectTF()->AnchorMax());
    own->SetPivot(target->RectTF()->Pivot());
  }
  engine::RectTransform* targetIcon = RectOf(target->BtnIcon());
  engine::RectTransform* ownIcon = RectOf(btnIcon.Get());
  if (targetIcon && ownIcon) CopyRect(*targetIcon, *ownIcon);

  // The HUD object's name is part of the keys: renaming the object loses a saved layout, and two
  // buttons of the same name would share one.
  const std::string& name = target->GetObject().Name();
  keyAnchoredPositionX = Key(GameEditUI::FORMAT_KEY_ANCHORED_POSITION_X, name);
  keyAnchoredPositionY = Key(GameEditUI::FORMAT_KEY_ANCHORED_POSITION_Y, name);
  keySizeX = Key(GameEditUI::FORMAT_KEY_SIZE_X, name);
  keySizeY = Key(GameEditUI::FORMAT_KEY_SIZE_Y, name);
  // Each number falls back to its own default, so a button that was never edited gets the default
  // layout.
  const engine::Vec2 position{store::GetFloat(keyAnchoredPositionX, defaultAnchoredPosition.x),
                              store::GetFloat(keyAnchoredPositionY, defaultAnchoredPosition.y)};
  const engine::Vec2 size{store::GetFloat(keySizeX, defaultSize.x), store::GetFloat(keySizeY, defaultSize.y)};
  target->InitData(position, size);
}

void ButtonEdit::LoadData() {
  ButtonEvent* target = btnTaget.Get();
  engine::RectTransform* own = RectTF();
  if (!target || !target->RectTF() || !own) {
    // Without a HUD button there is nothing to edit, so the copy disappears.
    GetObject().SetActive(false);
    return;
  }
  if (btnImage && target->BtnImage()) btnImage->SetSprite(target->BtnImage()->GetSprite());
  if (btnIcon && target->BtnIcon()) btnIcon->SetSprite(target->BtnIcon()->GetSprite());
  own->SetSize(target->Size());
  own->SetPivotPosition(target->RectTF()->PivotPosition());
}

// Without a selection image this is never true, and the copy cannot be dragged.
bool ButtonEdit::EditActive() const { return imgSelect && imgSelect->Enabled(); }

void ButtonEdit::SetSelectFrame(bool on) {
  if (imgSelect) imgSelect->SetEnabled(on);
}

float ButtonEdit::Size() {
  engine::RectTransform* own = RectTF();
  // The width stands for both sides, as SetSize makes the button square.
  return own ? own->Size().x : 0;
}

void ButtonEdit::SetSize(float side) {
  if (!btnTaget) return;
  if (engine::RectTransform* own = RectTF()) own->SetSize({side, side});
}

void ButtonEdit::OnChange_Start() { SetSelectFrame(true); }

void ButtonEdit::OnChange_Apply() {
  SetSelectFrame(false);
  ButtonEvent* target = btnTaget.Get();
  engine::RectTransform* own = RectTF();
  if (!target || !own) return;
  const engine::Vec2 size = own->Size();
  // The copy's pivot position goes in, and what the target answers is stored as the anchored
  // position, the form that Init reads back.
  Save(target->SetData(own->PivotPosition(), size), size);
}

// Takes the copy back to the HUD button's present layout; neither the HUD button nor the store
// changes.
void ButtonEdit::OnChange_Reset() {
  SetSelectFrame(false);
  ButtonEvent* target = btnTaget.Get();
  engine::RectTransform* own = RectTF();
  if (!target || !target->RectTF() || !own) return;
  own->SetSize(target->Size());
  own->SetPivotPosition(target->RectTF()->PivotPosition());
}

void ButtonEdit::OnChange_ToDefault() {
  SetSelectFrame(false);
  ButtonEvent* target = btnTaget.Get();
  engine::RectTransform* own = RectTF();
  if (!target || !own) return;
  // An anchored position can be set directly because Init gave the copy the target's anchors and
  // pivot.
  own->SetAnchoredPosition(defaultAnchoredPosition);
  own->SetSize(defaultSize);
  target->InitData(defaultAnchoredPosition, defaultSize);
  // Stored at once, so the defaults hold without a call to OnChange_Apply.
  Save(defaultAnchoredPosition, defaultSize);
}

void ButtonEdit::Save(engine::Vec2 anchoredPosition, engine::Vec2 size) {
  engine::SettingsStore& settings = store::Settings();
  settings.SetFloat(keyAnchoredPositionX, anchoredPosition.x);
  settings.SetFloat(keyAnchoredPositionY, anchoredPosition.y);
  settings.SetFloat(keySizeX, size.x);
  settings.SetFloat(keySizeY, size.y);
  // One flush after all four numbers, so that they are written out together.
  store::Flush();
}

void ButtonEdit::OnPointerDown(const engine::PointerEvent&) {
  // A press on the copy already being edited does not select it again.
  if (!EditActive() && gameEditUI) gameEditUI->OnSelectEdit_Button(this);
}

void ButtonEdit::OnDrag(const engine::PointerEvent& event) {
  engine::RectTransform* own = RectTF();
  if (!EditActive() || !event.canvas || !own) return;
  const engine::Window& window = GetEngine().Window();
  // A finger that leaves the screen leaves the button at the edge.
  const engine::Vec2 screen{std::clamp(event.screenPosition.x, 0.f, static_cast<float>(window.Width())),
                            std::clamp(event.screenPosition.y, 0.f, static_cast<float>(window.Height()))};
  engine::Vec2 point;
  // A point that cannot be placed on the canvas leaves the button where it is.
  if (!event.canvas->ScreenToCanvas(screen, point)) return;
  // The pivot itself moves to the finger, without keeping the offset of the first touch.
  if (point != own->PivotPosition()) own->SetPivotPosition(point);
}

}  // namespace nubo
