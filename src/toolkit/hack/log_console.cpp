/*
 * Keeps a bounded copy of the engine's log and shows it as a scrolling list of rows. OnCreate
 * copies the lines already logged and then listens for new ones; Add only stores a line and marks
 * the list dirty. LateUpdate rebuilds a dirty list while the window is shown, so many lines in one
 * frame cost it one rebuild. Refresh creates or reuses row objects, formats their lines through
 * Shown and keeps the view at the end if it was there before.
 */
#include "toolkit/hack/log_console.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace nubo {

namespace {
/// Canvas pixels within which the list counts as scrolled to its end.
constexpr float kEndSlack = 2;
}  // namespace

void LogConsole::OnCreate() {
  engine::Log& log = GetEngine().Log();
  for (const engine::Log::Line& line : log.Lines()) Add(line);
  // The log outlives the console: the callback names its owner and goes quiet once it is gone.
  const engine::Ref<LogConsole> self(this);
  listener_ = log.AddListener([self](const engine::Log::Line& line) {
    if (LogConsole* console = self.Get()) console->Add(line);
  });
}

void LogConsole::OnDestroy() {
  // Zero means no listener is registered, so a repeated call does nothing.
  if (listener_) GetEngine().Log().RemoveListener(listener_);
  listener_ = 0;
}

void LogConsole::Add(const engine::Log::Line& line) {
  // The oldest lines go first once there are more than maxLines; a limit of 0 or less keeps none.
  lines_.push_back(line);
  while (static_cast<int>(lines_.size()) > maxLines && !lines_.empty()) lines_.pop_front();
  dirty_ = true;
}

void LogConsole::LateUpdate() {
  if (dirty_ && WindowShown()) Refresh();
}

void LogConsole::SetPopupEnabled(bool on) {
  if (popup) popup->SetActive(on);
}

void LogConsole::ShowWindow() {
  if (!window) return;
  window->SetActive(true);
  // Lines that arrived while the window was hidden have no rows yet. The rebuild comes before the
  // scroll, which measures the height of the finished list.
  Refresh();
  ScrollToEnd();
}

void LogConsole::HideWindow() {
  if (window) window->SetActive(false);
}

void LogConsole::OnClick_Popup() {
  if (WindowShown())
    HideWindow();
  else
    ShowWindow();
}

LogConsole::Row LogConsole::Shown(const engine::Log::Line& line) const {
  Row row{{}, ColorOf(line.level)};
  std::string body = line.text;
  // The network client tints its lines as "<color=#rrggbb>...</color>": the tint becomes the row's.
  static constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  const std::size_t end = body.find('>');
  // The order matters: once the closing tag is known to be there, the subtraction cannot wrap. The
  // last test refuses text whose first '>' is the one in the closing tag, and text with none,
  // where find returns npos.
  if (body.starts_with(kOpen) && body.ends_with(kClose) && end < body.size() - kClose.size()) {
    engine::Color tint;
    // Warnings and errors keep the colours of their level.
    if (line.level == engine::LogLevel::Info &&
        engine::Color::Parse(body.substr(kOpen.size(), end - kOpen.size()).c_str(), tint))
      row.color = tint;
    body = body.substr(end + 1, body.size() - end - 1 - kClose.size());
  }
  // A row is one line: breaks and tabs become spaces.
  for (char& c : body)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  // The frame number is right-aligned to six places: frame 42 gives four spaces, "42", two spaces
  // and the body.
  std::string text = fmt::format("{:>6}  {}", line.frame, body);
  // The limit counts bytes, not characters, and includes the frame number; the ellipsis comes on
  // top of it.
  if (maxLineLength > 0 && static_cast<int>(text.size()) > maxLineLength) {
    // If the limit falls inside a UTF-8 character, the cut moves back to that character's first
    // byte: with a limit of 10 and a three-byte character starting at 9, the text is cut at 9.
    std::size_t cut = static_cast<std::size_t>(maxLineLength);
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    text = text.substr(0, cut) + "…";
  }
  row.text = std::move(text);
  return row;
}

engine::Color LogConsole::ColorOf(engine::LogLevel level) const {
  switch (level) {
    case engine::LogLevel::Warning:
      return colorWarning;
    case engine::LogLevel::Error:
      return colorError;
    case engine::LogLevel::Info:
      break;
  }
  return colorInfo;
}

void LogConsole::Refresh() {
  // Cleared before the work starts, so a line logged during the rebuild marks the list again
  // instead of being missed.
  dirty_ = false;
  engine::LayoutGroup* list = content.Get();
  if (!list) return;
  // Taken before the rows change: a longer list would no longer look scrolled to its end, and the
  // view would stop following.
  const bool follow = AtEnd();
  engine::Object& holder = list->GetObject();
  // Rows are added but not destroyed here. Lines and children are matched by index, so the holder
  // must contain nothing but rows.
  while (holder.Children().size() < lines_.size()) {
    if (!GetEngine().Assets().Prefabs().Instantiate(lineTemplate, &holder))
      return;  // the loader has logged why
  }
  const auto& rows = holder.Children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::Object& row = *rows[i];
    // Spare rows are hidden for later use: with 5 rows and 3 lines, the last two are switched off.
    row.SetActive(i < lines_.size());
    if (i >= lines_.size()) continue;
    if (engine::UiText* text = row.Find<engine::UiText>()) {
      const Row shown = Shown(lines_[i]);
      text->SetText(shown.text);
      text->SetColor(shown.color);
    }
  }
  // The layout must be up to date before ScrollToEnd measures it.
  list->ForceRefresh();
  if (follow) ScrollToEnd();
}

bool LogConsole::AtEnd() const {
  const engine::ScrollRect* scroll = scrollRect.Get();
  // Without the widgets to measure, the list counts as at its end; ScrollToEnd then returns
  // without doing anything.
  if (!scroll || !scroll->Content() || !scroll->Viewport()) return true;
  const engine::Rect view = scroll->Viewport()->GetRect();
  const engine::Rect rows = scroll->Content()->GetRect();
  // Compares the far edges: a view at 0 of height 100 and rows at -50 of height 150 both end at
  // 100, so the list is at its end.
  return rows.h <= view.h || std::fabs((rows.y + rows.h) - (view.y + view.h)) <= kEndSlack;
}

void LogConsole::ScrollToEnd() {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::RectTransform* rows = scroll ? scroll->Content() : nullptr;
  if (!rows || !scroll->Viewport()) return;
  const engine::Rect view = scroll->Viewport()->GetRect();
  const engine::Rect r = rows->GetRect();
  // Short lists rest at the top; long ones with their last line at the bottom.
  const float shift = r.h <= view.h ? view.y - r.y : (view.y + view.h) - (r.y + r.h);
  // Leftover scrolling motion could carry the list away from the position set next.
  scroll->StopMovement();
  // The shift is relative to the current position: for a view at 0 of height 100 and rows at 0 of
  // height 150 it is 100 - 150 = -50.
  rows->SetAnchoredPosition(rows->AnchoredPosition() + engine::Vec2{0, shift});
}

}  // namespace nubo
