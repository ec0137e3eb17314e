/*
 * Edits one line of text while the field is selected and mirrors it into a child text component.
 * Update takes the frame's typing and keys from Input, Filter decides which characters stay,
 * Changed tells the handlers and Refresh redraws. Every end of an edit that starts here goes
 * through the UI's Select(nullptr), and OnDeselect is where the end is reported. Handlers may
 * destroy or deselect the field, so state is settled before they run.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

/// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  // A stray continuation or invalid byte counts as one character, so loops that step by this
  // length always advance.
  return 1;
}

std::size_t CountCharacters(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

void EraseLastCharacter(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xc0) != 0x80) break;  // stop once the lead byte is gone
  }
}

}  // namespace

// Appends the accepted characters of `typed` to `before`, which is itself not checked again. For
// IntegerNumber, "-1.5" typed into an empty field gives "-15".
std::string InputField::Filter(const std::string& typed, const std::string& before) const {
  std::string out = before;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(typed[i]));
    const std::string ch = typed.substr(i, n);
    i += n;
    if (characterLimit > 0 && CountCharacters(out) >= static_cast<std::size_t>(characterLimit)) break;
    if (ch == "\n" || ch == "\r" || ch == "\t") continue;
    if (contentType != ContentType::Standard) {
      const char c = ch.size() == 1 ? ch[0] : '\0';
      const bool digit = c >= '0' && c <= '9';
      const bool minus = c == '-' && out.empty();
      const bool point =
          c == '.' && contentType == ContentType::DecimalNumber && out.find('.') == std::string::npos;
      if (!digit && !minus && !point) continue;
    }
    out += ch;
  }
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  text = Filter(value, "");
  Refresh();
}

void InputField::SetText(const std::string& value) {
  const std::string before = text;
  SetTextWithoutNotify(value);
  // Compared after filtering, so a value that filters down to the current text notifies nobody.
  if (text != before) Changed();
}

void InputField::Changed() {
  const Ref<Component> self(this);
  onValueChanged.Invoke();
  if (!self) return;
  // Iterates over a copy, because a listener may add another and reallocate the vector.
  const auto listeners = valueListeners_;
  for (const auto& l : listeners) l(text);
}

void InputField::OnSelect() {
  if (!interactable || !GroupsAllowInteraction(GetObject())) {
    // focused_ is still false here, so OnDeselect would return early and report no end of edit.
    GetEngine().Ui().Select(nullptr);
    return;
  }
  focused_ = true;
  original_ = text;
  blink_ = 0;
  Refresh();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the handlers run, so a nested OnDeselect does nothing.
  focused_ = false;
  Refresh();
  const Ref<Component> self(this);
  onEndEdit.Invoke();
  if (!self) return;
  const auto listeners = endEditListeners_;
  for (const auto& l : listeners) l(text);
}

void InputField::OnDisable() {
  if (GetEngine().Ui().Selected() == this) GetEngine().Ui().Select(nullptr);
}

void InputField::Update() {
  if (!focused_) return;
  const Input& input = GetEngine().Input();
  if (input.KeyDown("Escape")) {
    SetText(original_);
    GetEngine().Ui().Select(nullptr);
    return;
  }
  std::string edited = text;
  if (!input.TypedText().empty()) edited = Filter(input.TypedText(), edited);
  // Runs after typing: "ab" and Backspace in one frame leave "a".
  if (input.KeyDown("Backspace")) EraseLastCharacter(edited);
  if (edited != text) {
    text = edited;
    blink_ = 0;
    Changed();
    // A handler may have ended the edit.
    if (!focused_) return;
  }
  if (input.KeyDown("Return") || input.KeyDown("Keypad Enter")) {
    GetEngine().Ui().Select(nullptr);
    return;
  }
  blink_ += GetEngine().GetTime().unscaledDeltaTime;
  Refresh();
}

void InputField::Refresh() {
  if (Object* p = placeholder.Get()) p->SetActive(text.empty() && !focused_);
  UiText* t = textComponent.Get();
  if (!t) return;
  // Even half-second spans show the caret: 0.7 s gives 1, hidden; 1.2 s gives 2, shown. Resetting
  // blink_ to 0 makes it visible at once.
  const bool caret = focused_ && static_cast<int>(blink_ / kCaretBlink) % 2 == 0;
  std::string wanted = caret ? text + "|" : text;
  // Only a change reshapes the text.
  if (wanted != shown_ || t->GetText() != wanted) {
    shown_ = wanted;
    t->SetText(wanted);
  }
}

}  // namespace engine
