#pragma once
/// The engine's log: info, warning and error lines, kept in memory and written to standard error.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  struct Line {
    LogLevel level;
    std::string text;
    std::uint64_t frame;
  };
  using Listener = std::function<void(const Line&)>;

  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  template <class... Args>
  void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Info(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Warningf(fmt::format_string<Args...> f, Args&&... args) {
    Warning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Error(fmt::format(f, std::forward<Args>(args)...));
  }

  /// The most recent lines (at most kKeep), oldest first.
  const std::vector<Line>& Lines() const { return lines_; }
  std::size_t ErrorCount() const { return errors_; }
  /// Only warnings and errors reach standard error unless verbose.
  void SetEcho(bool echo, bool verbose = false) {
    echo_ = echo;
    verbose_ = verbose;
  }
  void SetFrame(std::uint64_t frame) { frame_ = frame; }
  /// Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  static constexpr std::size_t kKeep = 2000;

 private:
  std::vector<Line> lines_;
  std::vector<std::pair<int, Listener>> listeners_;
  std::size_t errors_ = 0;
  std::uint64_t frame_ = 0;
  int nextListener_ = 1;
  bool echo_ = true;
  bool verbose_ = false;
};

}  // namespace engine
