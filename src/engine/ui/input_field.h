#pragma once
/// A one-line text field: tap to type, Return or a tap elsewhere to finish.

#include <span>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_text.h"

namespace engine {

/// What a text field accepts.
enum class ContentType { Standard, IntegerNumber, DecimalNumber };
inline std::span<const char* const> EnumNames(ContentType) {
  static constexpr const char* kNames[] = {"Standard", "IntegerNumber", "DecimalNumber"};
  return kNames;
}

/// Built from a background graphic on its object, a text child that shows what is typed and a
/// placeholder child shown while it is empty. A press selects it; while selected it takes the
/// keyboard's typing, Backspace, Return (ends the edit) and Escape (restores the text it had).
class InputField final : public Component, public SelectHandler {
 public:
  void Describe(Fields& fields) override {
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
    fields("text", text);
    fields("characterLimit", characterLimit);
    fields("contentType", contentType);
    fields("interactable", interactable);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
  }
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void Update() override;
  void OnSelect() override;
  void OnDeselect() override;

  const std::string& GetText() const { return text; }
  /// Sets the text (cut to the limit and filtered by the content type) and tells the handlers.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool IsFocused() const { return focused_; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  void SetContentType(ContentType t) { contentType = t; }
  /// Characters (not bytes); 0 for no limit.
  void SetCharacterLimit(int limit) { characterLimit = limit; }
  void SetTextComponent(UiText* t) { textComponent = t; }
  void SetPlaceholder(Object* p) { placeholder = p; }

  Event& OnValueChanged() { return onValueChanged; }
  Event& OnEndEdit() { return onEndEdit; }
  template <class Owner>
  void AddValueListener(const Owner& owner, std::function<void(const std::string&)> call) {
    valueListeners_.emplace_back(owner, std::move(call));
  }
  template <class Owner>
  void AddEndEditListener(const Owner& owner, std::function<void(const std::string&)> call) {
    endEditListeners_.emplace_back(owner, std::move(call));
  }

  /// The caret's blink, on then off, in seconds of unscaled time.
  static constexpr float kCaretBlink = 0.5f;

 private:
  std::string Filter(const std::string& typed, const std::string& before) const;
  void Changed();
  void Refresh();

  Ref<UiText> textComponent;
  Ref<Object> placeholder;
  std::string text;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool interactable = true;
  Event onValueChanged, onEndEdit;

  std::vector<OwnedCallback<const std::string&>> valueListeners_, endEditListeners_;
  std::string original_;  // the text when the edit began, for Escape
  std::string shown_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace engine
