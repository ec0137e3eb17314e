/*
 * Records log lines with the current frame number, echoes them to standard error and passes each
 * to the registered listeners.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) ++errors_;
  // Dropping a quarter at once spares an erase on every write: the write that finds 2000 lines
  // removes the oldest 500, then appends, leaving 1501.
  if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 4);
  lines_.push_back({level, std::string(text), frame_});
  if (echo_ && (verbose_ || level != LogLevel::Info)) {
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
  }
  // Copy: a listener may remove itself.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(lines_.back());
}

int Log::AddListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Log::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
