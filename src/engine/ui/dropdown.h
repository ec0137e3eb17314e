#pragma once
/// A drop-down list: a caption that opens a list of options above everything else.

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_text.h"

namespace engine {

class Image;

/// One entry of a drop-down: a text and an optional picture (a flag).
struct DropdownOption {
  std::string text;
  SpriteRef image;
  void Describe(Fields& fields) {
    fields("text", text);
    fields("image", image);
  }
};

/// One row of a drop-down's list, authored in the list: what shows the option, and its check mark.
class DropdownItem final : public Component, public PointerClickHandler {
 public:
  void Describe(Fields& fields) override {
    fields("text", text);
    fields("image", image);
    fields("checkmark", checkmark);
  }
  void OnPointerClick(const PointerEvent& event) override;

  UiText* Label() const { return text.Get(); }
  Image* GetImage() const { return image.Get(); }
  Object* Checkmark() const { return checkmark.Get(); }
  void SetParts(UiText* t, Image* i, Object* mark) {
    text = t;
    image = i;
    checkmark = mark;
  }
  /// The option this row shows, set when the list opens.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  Ref<UiText> text;
  Ref<Image> image;
  Ref<Object> checkmark;
  int index_ = -1;
};

/// Shows the chosen option in its caption; a tap opens `list` (an inactive child) over everything
/// else of the canvas. The list's rows are the DropdownItems under it, one per option in order;
/// rows beyond the options are hidden, and missing ones are made from `rowPrefab` beside the first
/// row (or in the list). Choosing a row sets the value; a tap outside closes the list.
class Dropdown final : public Component, public PointerClickHandler {
 public:
  void Describe(Fields& fields) override {
    fields("options", options);
    fields("value", value);
    fields("captionText", captionText);
    fields("captionImage", captionImage);
    fields("list", list);
    fields("rowPrefab", rowPrefab);
    fields("interactable", interactable);
    fields("onValueChanged", onValueChanged);
  }
  void OnCreate() override;
  /// The list starts closed, however it was authored.
  void Start() override;
  void OnDisable() override { Hide(); }
  void OnPointerClick(const PointerEvent& event) override;

  const std::vector<DropdownOption>& Options() const { return options; }
  void ClearOptions();
  void AddOptions(const std::vector<DropdownOption>& more);
  int Value() const { return value; }
  /// Chooses an option (clamped to the list) and tells the handlers when it changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  /// Writes the chosen option into the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const;
  void SetRowPrefab(std::string path) { rowPrefab = std::move(path); }
  void SetParts(UiText* caption, Image* captionPicture, Object* listObject) {
    captionText = caption;
    captionImage = captionPicture;
    list = listObject;
  }
  Event& OnValueChanged() { return onValueChanged; }
  template <class Owner>
  void AddValueListener(const Owner& owner, std::function<void(int)> call) {
    valueListeners_.emplace_back(owner, std::move(call));
  }

  /// Called by a row of the list.
  void Choose(int index);

 private:
  std::vector<DropdownItem*> Rows() const;
  std::vector<DropdownOption> options;
  int value = 0;
  Ref<UiText> captionText;
  Ref<Image> captionImage;
  Ref<Object> list;
  std::string rowPrefab;  // a prefab path, e.g. "prefabs/ui/language_row"
  bool interactable = true;
  Event onValueChanged;
  std::vector<OwnedCallback<int>> valueListeners_;
};

}  // namespace engine
