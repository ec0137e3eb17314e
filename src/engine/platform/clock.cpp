/*
 * Does local date arithmetic on a single signed 64-bit count of microseconds from 1970-01-01,
 * splits and formats durations, and supplies the current time. Calendar fields are not stored: the
 * getters floor the count to a day or a smaller unit, and year, month and day come from
 * CivilFromDays, the inverse of DaysFromCivil. Text enters through Parse, which checks the ranges
 * before FromParts does the sums. The clock reads the device until SetNow gives it a start, from
 * the constructor or a later caller; after that Now depends on that start and the engine's frame
 * counter alone.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// The units are 64-bit so that products with int parts are computed in 64 bits: a day is
// 86,400,000,000 microseconds, far beyond a 32-bit int.
constexpr std::int64_t kMicrosPerMilli = 1000;
constexpr std::int64_t kMicrosPerSecond = 1000 * kMicrosPerMilli;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;
constexpr std::int64_t kFramesPerSecond = 60;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int kDaysPerWeek = 7;
// 1970-01-01 was a Thursday.
constexpr int kEpochDayOfWeek = 4;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // is the last day of its year.
  y -= m <= 2;
  // Rounds down for negative years too: -1 becomes -400 / 400 = -1, which keeps yoe within 0 to
  // 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March. The fraction reproduces the uneven month lengths: April is month 1 of this
  // count, and (153 + 2) / 5 gives the 31 days of March.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years have 146097 days, and 719468 shifts day 0 from 0000-03-01 to 1970-01-01.
  // For 1970-01-01 itself era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day ending the fourth
  // year: (1460 - 1) / 365 gives 3, where a plain 1460 / 365 would already give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the following civil year, undoing the shift made in
  // DaysFromCivil.
  return {static_cast<int>(y + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Division that rounds down, where C++ rounds toward zero. One microsecond before 1970 is then in
// day -1, not day 0, so times before 1970 get the right date and a time of day that is not
// negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `digits` decimal digits.
bool ReadNumber(std::string_view& text, int digits, int& out) {
  // The text moves forward only on success, but out may hold a partial number after a failure.
  // Signs and spaces are refused, as only digits pass.
  if (text.size() < static_cast<std::size_t>(digits)) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  text.remove_prefix(digits);
  return true;
}

bool ReadChar(std::string_view& text, char c) {
  // A mismatch leaves the text as it was, so Parse can try another separator or treat a part as
  // optional.
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

// ---- DateTime

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
  // The time parts are simply added, so an excess carries over: hour 25 on 1 March gives 01:00 on
  // 2 March.
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return DateTime(days * kMicrosPerDay + hour * kMicrosPerHour + minute * kMicrosPerMinute +
                  second * kMicrosPerSecond + millisecond * kMicrosPerMilli);
}

DateTime DateTime::MinValue() { return FromParts(kMinYear, 1, 1); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year, month, day, hour = 0, minute = 0, second = 0, milli = 0;
  if (!ReadNumber(text, 4, year) || !ReadChar(text, '-') || !ReadNumber(text, 2, month) ||
      !ReadChar(text, '-') || !ReadNumber(text, 2, day))
    return std::nullopt;
  // A date alone means midnight, but once a separator follows, both hour and minute are required.
  if (!text.empty()) {
    if (!ReadChar(text, 'T') && !ReadChar(text, ' ')) return std::nullopt;
    if (!ReadNumber(text, 2, hour) || !ReadChar(text, ':') || !ReadNumber(text, 2, minute))
      return std::nullopt;
    if (ReadChar(text, ':')) {
      if (!ReadNumber(text, 2, second)) return std::nullopt;
      if (ReadChar(text, '.')) {
        // Any number of fraction digits; the first three are milliseconds.
        int digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
          if (digits < 3) milli = milli * 10 + (text.front() - '0');
          ++digits;
          text.remove_prefix(1);
        }
        if (digits == 0) return std::nullopt;
        // Pads short fractions to milliseconds: ".5" is read as 5 and becomes 500, while ".1239"
        // stays 123.
        for (; digits < 3; ++digits) milli *= 10;
      }
    }
  }
  if (!text.empty()) return std::nullopt;
  // The month is checked before DaysInMonth runs, because that function indexes its table with
  // month - 1.
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  return FromParts(year, month, day, hour, minute, second, milli);
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(micros_, kMicrosPerDay)).year; }
int DateTime::Month() const {
  return static_cast<int>(CivilFromDays(FloorDiv(micros_, kMicrosPerDay)).month);
}
int DateTime::Day() const { return static_cast<int>(CivilFromDays(FloorDiv(micros_, kMicrosPerDay)).day); }
int DateTime::Hour() const {
  // The time since this day's midnight, divided into hours. For -1 microsecond the day is -1, the
  // remainder is one day less a microsecond, and the hour is 23.
  return static_cast<int>((micros_ - FloorDiv(micros_, kMicrosPerDay) * kMicrosPerDay) / kMicrosPerHour);
}
int DateTime::Minute() const {
  return static_cast<int>((micros_ - FloorDiv(micros_, kMicrosPerHour) * kMicrosPerHour) / kMicrosPerMinute);
}
int DateTime::Second() const {
  return static_cast<int>((micros_ - FloorDiv(micros_, kMicrosPerMinute) * kMicrosPerMinute) /
                          kMicrosPerSecond);
}
int DateTime::Millisecond() const {
  return static_cast<int>((micros_ - FloorDiv(micros_, kMicrosPerSecond) * kMicrosPerSecond) /
                          kMicrosPerMilli);
}

int DateTime::DayOfWeek() const {
  const std::int64_t days = FloorDiv(micros_, kMicrosPerDay) + kEpochDayOfWeek;
  // A floored remainder stays within 0 to 6 before 1970 as well: 1969-12-27 is day -5, so days is
  // -1 and the result is 6, Saturday.
  return static_cast<int>(days - FloorDiv(days, kDaysPerWeek) * kDaysPerWeek);
}

int DateTime::DayOfYear() const {
  const std::int64_t days = FloorDiv(micros_, kMicrosPerDay);
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(micros_, kMicrosPerDay) * kMicrosPerDay); }

DateTime DateTime::AddDays(double days) const {
  // Rounds to the nearest microsecond; a fraction is part of a day (0.5 is 12 hours) and a
  // negative number goes back.
  return DateTime(micros_ +
                  static_cast<std::int64_t>(std::llround(days * static_cast<double>(kMicrosPerDay))));
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(micros_ +
                  static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kMicrosPerSecond))));
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracts as integers first, since turning each large count into a double beforehand could
  // lose microseconds.
  return static_cast<double>(micros_ - earlier.micros_) / static_cast<double>(kMicrosPerSecond);
}

std::string DateTime::ToString() const {
  // Stops at whole seconds, so reading this text back with Parse loses the fraction.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

std::int64_t DateTime::Milliseconds() const { return FloorDiv(micros_, kMicrosPerMilli); }

// ---- Durations

DurationParts SplitDuration(double seconds) {
  DurationParts parts;
  parts.negative = seconds < 0;
  // Whole milliseconds, truncated, so that 99.9999 s never rounds up to 100.
  auto millis = static_cast<std::int64_t>(std::fabs(seconds) * 1000.0);
  // The remainders peel off one unit at a time: 93784.5 s becomes 1 day, 2 hours, 3 minutes, 4
  // seconds and 500 milliseconds.
  parts.milliseconds = static_cast<int>(millis % 1000);
  std::int64_t whole = millis / 1000;
  parts.seconds = static_cast<int>(whole % 60);
  whole /= 60;
  parts.minutes = static_cast<int>(whole % 60);
  whole /= 60;
  parts.hours = static_cast<int>(whole % 24);
  parts.days = static_cast<int>(whole / 24);
  return parts;
}

std::string FormatDuration(double seconds, std::string_view pattern) {
  const DurationParts parts = SplitDuration(seconds);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // A run of one letter is one field and its length is the minimum width, so "hh" pads 2 to "02"
    // while 100 days under "d" still prints in full. Hours exclude whole days: 26 hours under
    // "hh:mm" reads "02:00".
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int width = static_cast<int>(run);
    switch (c) {
      case 'd':
        out += fmt::format("{:0{}}", parts.days, width);
        break;
      case 'h':
        out += fmt::format("{:0{}}", parts.hours, width);
        break;
      case 'm':
        out += fmt::format("{:0{}}", parts.minutes, width);
        break;
      case 's':
        out += fmt::format("{:0{}}", parts.seconds, width);
        break;
      case 'f': {
        // Fractions: the leading digits of the milliseconds.
        const std::string digits = fmt::format("{:03}", parts.milliseconds);
        // 45 ms is "045", so "ff" prints "04"; a run longer than three still prints three digits.
        out += digits.substr(0, std::min<std::size_t>(run, digits.size()));
        break;
      }
      case '\\':
        // Each backslash escapes the next character.
        run = 1;
        if (i + 1 < pattern.size()) {
          out += pattern[i + 1];
          run = 2;
        }
        break;
      case '\'':
      case '"': {
        const std::size_t end = pattern.find(c, i + 1);
        // A quote that is never closed takes the rest of the pattern. The step then passes the end
        // by one, which also ends the loop.
        const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
        out += pattern.substr(i + 1, stop - i - 1);
        run = stop + 1 - i;
        break;
      }
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

// ---- Clock

Clock::Clock(Engine& engine, const EngineConfig& config) : engine_(engine) {
  // With no start configured, fixed_ stays false and Now reads the device.
  if (config.now.empty()) return;
  if (auto start = DateTime::Parse(config.now)) {
    SetNow(*start);
  } else {
    engine_.Log().Errorf("the start time {} is not an ISO local date and time; the device clock is used",
                         config.now);
  }
}

Clock::~Clock() = default;

DateTime Clock::Now() const {
  if (fixed_) {
    // Multiplying before dividing keeps the steps from drifting: 3 frames give 50000 microseconds,
    // where three separate steps of 16666 would give 49998.
    const std::uint64_t frames = engine_.GetTime().frame - startFrame_;
    // Exact over long runs: one frame is 1/60 s, rounded once rather than added up.
    return DateTime::FromMicroseconds(start_.Microseconds() + static_cast<std::int64_t>(frames) *
                                                                  kMicrosPerSecond / kFramesPerSecond);
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The calendar conversion above has whole seconds only, so the part below a second is taken
  // separately and added at the end.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() %
                      kMicrosPerSecond;
  return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec)
      .AddSeconds(static_cast<double>(micros < 0 ? micros + kMicrosPerSecond : micros) /
                  static_cast<double>(kMicrosPerSecond));
}

void Clock::SetNow(DateTime now) {
  fixed_ = true;
  start_ = now;
  // Frames count from this call, so setting the clock again starts afresh instead of adding the
  // frames already run.
  startFrame_ = engine_.GetTime().frame;
}

double Clock::SecondsToMidnight() const {
  // One reading serves both ends, so the day cannot change between them. At exactly midnight the
  // result is a full 86400, not 0.
  const DateTime now = Now();
  return now.Date().AddDays(1).SecondsSince(now);
}

}  // namespace engine
