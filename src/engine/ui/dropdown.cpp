/*
 * Keeps a chosen option in step with a caption, and opens a list of rows as a popup to pick
 * another. Show fills the rows from the options and hands the list to the UI system; a clicked row
 * finds its dropdown among its parents and calls Choose, which closes the list and sets the value.
 * Listeners hear of it when the value really changes.
 */
#include "engine/ui/dropdown.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace engine {

void DropdownItem::OnPointerClick(const PointerEvent& /*event*/) {
  if (auto* dropdown = GetObject().FindInParents<Dropdown>()) dropdown->Choose(index_);
}

void Dropdown::OnCreate() {
  if (Object* l = list.Get()) l->SetActive(false);
  RefreshShownValue();
}

void Dropdown::Start() {
  // A list that is already the open popup was shown before Start ran, so it stays open.
  if (Object* l = list.Get(); l && GetEngine().Ui().Popup() != l) l->SetActive(false);
}

void Dropdown::ClearOptions() {
  options.clear();
  value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The empty case comes first because std::clamp needs a low bound no greater than the high one.
  // With three options, 7 becomes 2 and -1 becomes 0.
  value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value == before) return;
  // A handler may destroy this dropdown; the reference tells, before any member is touched again.
  const Ref<Component> self(this);
  onValueChanged.Invoke();
  if (!self) return;
  // Iterates over a copy, since a listener that adds another could reallocate the vector.
  const auto listeners = valueListeners_;
  for (const auto& l : listeners) l(value);
}

void Dropdown::RefreshShownValue() {
  const DropdownOption* option = value >= 0 && value < static_cast<int>(options.size())
                                     ? &options[static_cast<std::size_t>(value)]
                                     : nullptr;
  if (UiText* t = captionText.Get()) t->SetText(option ? option->text : std::string());
  if (Image* i = captionImage.Get()) {
    i->SetSprite(option ? option->image.Get() : nullptr);
    // An Image without a sprite still draws a plain quad, so it is switched off when the option
    // has no picture.
    i->SetEnabled(option && option->image.Get());
  }
}

bool Dropdown::IsExpanded() const {
  const Object* l = list.Get();
  return l && l->ActiveSelf();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (!interactable || !GroupsAllowInteraction(GetObject())) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

std::vector<DropdownItem*> Dropdown::Rows() const {
  std::vector<DropdownItem*> rows;
  // Inactive rows must be found too: Show calls this while the list is still closed, and an
  // earlier opening may have hidden some rows.
  if (Object* l = list.Get()) l->FindAllInChildren(rows, true);
  return rows;
}

void Dropdown::Show() {
  Object* l = list.Get();
  if (!l || IsExpanded()) return;
  std::vector<DropdownItem*> rows = Rows();
  if (rows.size() < options.size() && !rowPrefab.empty()) {
    Object* parent = rows.empty() ? l : rows.front()->GetObject().Parent();
    while (rows.size() < options.size()) {
      Object* made = GetEngine().Assets().Prefabs().Instantiate(rowPrefab, parent);
      // Stops when the prefab brings no row, as the count would never grow and the loop would not
      // end.
      if (!made || !made->FindInChildren<DropdownItem>(true)) break;  // the loader has logged why
      // Collects the rows afresh, since one prefab may hold several.
      rows = Rows();
    }
  }
  if (rows.size() < options.size())
    GetEngine().Log().Warningf("{}: {} options but only {} rows in the list", GetObject().Path(),
                               options.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    DropdownItem& row = *rows[i];
    const bool used = i < options.size();
    // Rows are reused between openings: with five rows and three options, the last two are hidden,
    // and come back once there are options for them.
    row.GetObject().SetActive(used);
    if (!used) continue;
    row.SetIndex(static_cast<int>(i));
    if (UiText* t = row.Label()) t->SetText(options[i].text);
    if (Image* image = row.GetImage()) {
      image->SetSprite(options[i].image.Get());
      image->SetEnabled(options[i].image.Get() != nullptr);
    }
    if (Object* mark = row.Checkmark()) mark->SetActive(static_cast<int>(i) == value);
  }
  l->SetActive(true);
  GetEngine().Ui().OpenPopup(*l, OwnedCallback<>(*this, [this] { Hide(); }));
}

void Dropdown::Hide() {
  Object* l = list.Get();
  if (!l) return;
  GetEngine().Ui().ClosePopup(*l);
  if (l->ActiveSelf()) l->SetActive(false);
}

void Dropdown::Choose(int index) {
  // Closes before the value is set, because the handlers SetValue calls may destroy this dropdown.
  // Picking the current option again just closes the list.
  Hide();
  SetValue(index);
}

}  // namespace engine
