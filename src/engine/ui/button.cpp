#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
void Add(std::vector<int>& v, int x) {
  if (!Contains(v, x)) v.push_back(x);
}
}  // namespace

Graphic* Button::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return Find<Graphic>();
}

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(GetObject()); }

bool Button::IsPressed() const {
  if (!IsInteractable()) return false;
  if (keyHeld_) return true;
  return std::any_of(holding_.begin(), holding_.end(), [this](int f) { return Contains(over_, f); });
}

void Button::SetInteractable(bool on) {
  interactable = on;
  if (!on) keyHeld_ = false;
  ApplyLook();
}

void Button::OnDisable() {
  holding_.clear();
  over_.clear();
  keyHeld_ = false;
  ApplyLook();
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  Add(holding_, event.finger);
  Add(over_, event.finger);
  ApplyLook();
}

void Button::OnPointerUp(const PointerEvent& event) {
  std::erase(holding_, event.finger);
  ApplyLook();
}

void Button::OnPointerEnter(const PointerEvent& event) {
  Add(over_, event.finger);
  ApplyLook();
}

void Button::OnPointerExit(const PointerEvent& event) {
  std::erase(over_, event.finger);
  ApplyLook();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

void Button::Click() {
  if (!IsActive() || !IsInteractable()) return;
  Clicked();
}

void Button::Clicked() {
  const Ref<Component> self(this);
  onClick.Invoke();
  if (!self) return;
  const auto listeners = listeners_;  // a listener may add or remove listeners
  for (const auto& listener : listeners) listener();
}

void Button::Update() {
  const Input& input = GetEngine().Input();
  if (IsInteractable() && (!key.empty() || !key2.empty())) {
    auto down = [&](const std::string& k) { return !k.empty() && input.KeyDown(k); };
    auto up = [&](const std::string& k) { return !k.empty() && input.KeyUp(k); };
    auto held = [&](const std::string& k) { return !k.empty() && input.Key(k); };
    // A key stands for a finger on the button, so it reaches only what a finger could: nothing
    // shown over it (a pop-up, a dim) and on a canvas that is shown. Asked only when a key moves.
    const bool moved = down(key) || down(key2) || up(key) || up(key2);
    if (moved && !GetEngine().Ui().IsTouchable(GetObject())) {
      keyHeld_ = false;
      ApplyLook();
      return;
    }
    const bool pressed = down(key) || down(key2);
    // A quick tap (or a late frame) brings a key's press and release in the same frame: that is a
    // click too, and must not leave the button looking held.
    if ((keyHeld_ || pressed) && (up(key) || up(key2))) {
      keyHeld_ = held(key) || held(key2);
      ApplyLook();
      Click();
      return;
    }
    if (pressed) keyHeld_ = true;
  } else {
    keyHeld_ = false;
  }
  // Canvas groups above may have changed.
  ApplyLook();
}

void Button::ApplyLook() {
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  const bool enabled = IsInteractable();
  const bool pressed = enabled && IsPressed();
  switch (transition) {
    case Transition::ColorTint:
      graphic->SetTint(!enabled ? disabledColor : pressed ? pressedColor : normalColor);
      break;
    case Transition::SpriteSwap:
      if (auto* image = dynamic_cast<Image*>(graphic)) {
        const Sprite* wanted = !enabled && disabledSprite ? disabledSprite.Get()
                               : pressed && pressedSprite ? pressedSprite.Get()
                                                          : nullptr;
        if (wanted) {
          if (!swapped_) normalSprite_ = image->GetSprite();
          swapped_ = true;
          image->SetSprite(wanted);
        } else if (swapped_) {
          swapped_ = false;
          image->SetSprite(normalSprite_);
        }
      }
      break;
    case Transition::None:
      break;
  }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  const Ref<Component> self(this);
  onValueChanged.Invoke();
  if (!self) return;
  const auto listeners = valueListeners_;
  for (const auto& listener : listeners) listener(isOn);
}

void Toggle::Clicked() {
  const Ref<Component> self(this);
  SetIsOn(!isOn);
  if (self) Button::Clicked();
}

void Toggle::ShowCheckmark() {
  if (Object* mark = checkmark.Get()) mark->SetActive(isOn);
}

}  // namespace engine
