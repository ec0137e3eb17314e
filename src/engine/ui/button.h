#pragma once
/// Buttons and toggles: press looks, clicks by finger or key, and who hears of them.

#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// How a button shows that it is pressed or disabled.
enum class Transition { ColorTint, SpriteSwap, None };
inline std::span<const char* const> EnumNames(Transition) {
  static constexpr const char* kNames[] = {"ColorTint", "SpriteSwap", "None"};
  return kNames;
}

/// A pressable graphic. It looks pressed while a finger holds it and is over it, clicks when that
/// finger is lifted over it, and can also be clicked by keyboard keys (down presses, up clicks)
/// while a finger could reach it.
/// A disabled button, or one under a canvas group that is not interactable, ignores all input.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerClickHandler {
 public:
  void Describe(Fields& fields) override {
    fields("interactable", interactable);
    fields("transition", transition);
    fields("targetGraphic", targetGraphic);
    fields("normalColor", normalColor);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
    fields("pressedSprite", pressedSprite);
    fields("disabledSprite", disabledSprite);
    fields("key", key);
    fields("key2", key2);
    fields("onClick", onClick);
  }
  void OnEnable() override { ApplyLook(); }
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool on);
  /// Interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  /// Held by a finger that is over it, or by a bound key.
  bool IsPressed() const;

  /// SDL key names that click the button; empty for none.
  const std::string& Key() const { return key; }
  void SetKey(std::string name) { key = std::move(name); }
  const std::string& Key2() const { return key2; }
  void SetKey2(std::string name) { key2 = std::move(name); }

  /// The designer-bound handlers called on a click.
  Event& OnClick() { return onClick; }
  /// Code that hears of clicks until `owner` is gone.
  template <class Owner>
  void AddListener(const Owner& owner, std::function<void()> call) {
    listeners_.emplace_back(owner, std::move(call));
  }
  void RemoveAllListeners() { listeners_.clear(); }

  /// Clicks it from code, as a finger would (nothing when not interactable).
  void Click();

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }
  void SetColors(Color normal, Color pressed, Color disabled) {
    normalColor = normal;
    pressedColor = pressed;
    disabledColor = disabled;
  }
  void SetTransition(Transition t) { transition = t; }

 protected:
  /// What a click does: toggles override it and then call the base.
  virtual void Clicked();
  void ApplyLook();

 private:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  SpriteRef pressedSprite, disabledSprite;
  std::string key, key2;
  Event onClick;

  std::vector<OwnedCallback<>> listeners_;
  std::vector<int> holding_;  // fingers that went down on it
  std::vector<int> over_;     // fingers over it
  bool keyHeld_ = false;
  const Sprite* normalSprite_ = nullptr;
  bool swapped_ = false;
};

/// A button that is on or off, showing its check mark while on.
class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override {
    Button::Describe(fields);
    fields("isOn", isOn);
    fields("checkmark", checkmark);
    fields("onValueChanged", onValueChanged);
  }
  void OnCreate() override { ShowCheckmark(); }

  bool IsOn() const { return isOn; }
  /// Sets the state and tells the handlers when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetCheckmark(Object* mark) {
    checkmark = mark;
    ShowCheckmark();
  }
  Event& OnValueChanged() { return onValueChanged; }
  template <class Owner>
  void AddValueListener(const Owner& owner, std::function<void(bool)> call) {
    valueListeners_.emplace_back(owner, std::move(call));
  }

 protected:
  void Clicked() override;

 private:
  void ShowCheckmark();
  bool isOn = false;
  Ref<Object> checkmark;
  Event onValueChanged;
  std::vector<OwnedCallback<bool>> valueListeners_;
};

}  // namespace engine
