#pragma once
/// The in-game log console: the engine's log lines in a window that scrolls.

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace nubo {

/// Keeps the newest `maxLines` lines of the engine's log, from before it was made too, and lists them
/// in its window, newest at the bottom. A small pop-up button opens and closes the window; while the
/// list is scrolled to its end it follows new lines, otherwise it stays where the finger left it.
class LogConsole final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("window", window);
    fields("popup", popup);
    fields("scrollRect", scrollRect);
    fields("content", content);
    fields("lineTemplate", lineTemplate);
    fields("maxLines", maxLines);
    fields("maxLineLength", maxLineLength);
    fields("colorInfo", colorInfo);
    fields("colorWarning", colorWarning);
    fields("colorError", colorError);
    fields.Handler("OnClick_Popup", [this] { OnClick_Popup(); });
  }
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// The pop-up button may be seen and pressed.
  void SetPopupEnabled(bool on);
  void ShowWindow();
  void HideWindow();
  bool WindowShown() const { return window && window->ActiveSelf(); }
  /// Opens the window when closed, closes it when open.
  void OnClick_Popup();

  /// The lines kept, oldest first, as the window shows them.
  const std::deque<engine::Log::Line>& Lines() const { return lines_; }
  /// The window's list now holds the lines kept (done each frame while it is open).
  void Refresh();

 private:
  /// A line as its row shows it.
  struct Row {
    std::string text;
    engine::Color color;
  };
  void Add(const engine::Log::Line& line);
  Row Shown(const engine::Log::Line& line) const;
  engine::Color ColorOf(engine::LogLevel level) const;
  /// The end of the list is in view (or the list is shorter than the view).
  bool AtEnd() const;
  void ScrollToEnd();

  engine::Ref<engine::Object> window;
  engine::Ref<engine::Object> popup;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::LayoutGroup> content;
  std::string lineTemplate = "prefabs/ui/hack/log_line";  // a prefab with a RectTransform and a UiText
  int maxLines = 150;
  int maxLineLength = 120;  // characters; a longer line is cut with an ellipsis
  engine::Color colorInfo{0.92f, 0.94f, 1, 1};
  engine::Color colorWarning{1, 0.76f, 0.15f, 1};
  engine::Color colorError{1, 0.36f, 0.42f, 1};

  std::deque<engine::Log::Line> lines_;
  int listener_ = 0;
  bool dirty_ = true;
};

}  // namespace nubo
