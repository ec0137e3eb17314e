#pragma once
/// The injected clock: local date and time, advancing with the frames.
///
/// Day-based features (the daily challenge, the lucky wheel) and log records read the local date and
/// time from here, never from the device directly, so a launch with a fixed start is repeatable.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

/// A local date and time (no time zone), to the microsecond, from year 1 to 9999.
class DateTime {
 public:
  DateTime() = default;
  /// Out-of-range parts are not checked here; Parse checks text.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  /// ISO 8601 local time: "2026-03-01", "2026-03-01T12:00", "2026-03-01T12:00:00" or with ".fff";
  /// a space may stand for the 'T'. Nullopt for anything else, also for a time-zone suffix.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The earliest date: 0001-01-01T00:00:00. What a missing or unreadable stored date counts as.
  static DateTime MinValue();
  /// Microseconds since 1970-01-01T00:00:00 of the same local reading.
  static DateTime FromMicroseconds(std::int64_t micros) { return DateTime(micros); }

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  /// 1 to 366.
  int DayOfYear() const;
  /// Midnight at the start of this day.
  DateTime Date() const;

  DateTime AddDays(double days) const;
  DateTime AddSeconds(double seconds) const;
  /// This minus `earlier`, in seconds.
  double SecondsSince(DateTime earlier) const;

  /// "2026-03-01T12:00:00": the date-time text that the game stores and Parse reads back.
  std::string ToString() const;
  std::int64_t Microseconds() const { return micros_; }
  /// Milliseconds since 1970-01-01T00:00 of this local reading (not UTC).
  std::int64_t Milliseconds() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t micros) : micros_(micros) {}
  std::int64_t micros_ = 0;
};

/// Whole parts of a duration, as a countdown shows them.
struct DurationParts {
  int days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  bool negative = false;
};
/// Splits a number of seconds; the parts are truncated toward zero (99.5 s is 1 minute 39 seconds).
DurationParts SplitDuration(double seconds);
/// Formats a duration with a custom pattern: "d" days, "hh"/"h" hours of the day, "mm"/"m" minutes,
/// "ss"/"s" seconds, "f" to "fff" fractions; "\x" and 'text' are literal, as is any other character.
/// "mm\:ss" and "hh:mm:ss" both work. The sign is not shown.
std::string FormatDuration(double seconds, std::string_view pattern);

class Clock : public System {
 public:
  Clock(Engine& engine, const EngineConfig& config);
  ~Clock() override;

  /// The local date and time now. A fixed start advances by exactly one frame time per frame.
  DateTime Now() const;
  /// From now on the clock reads `now` and advances with the frames.
  void SetNow(DateTime now);
  /// Seconds from now to the next local midnight.
  double SecondsToMidnight() const;

 private:
  Engine& engine_;
  bool fixed_ = false;
  DateTime start_;
  std::uint64_t startFrame_ = 0;
};

}  // namespace engine
