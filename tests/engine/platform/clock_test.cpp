/*
 * Checks date and time values, duration text and the engine's local clock. The value tests parse
 * ISO text and compare weekdays, sums and differences without an engine. The clock tests build an
 * Engine from StartingAt and mostly step it with RunFrame, so the time that passes is counted in
 * frames rather than measured. One test compares with the system's clock and so needs a tolerance.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/log.h"

namespace engine {
namespace {

EngineConfig StartingAt(const std::string& now) {
  EngineConfig config;
  config.graphics = false;
  config.audio = false;
  config.now = now;
  return config;
}

// Uses EXPECT because gtest's ASSERT macros can't stand in a function that returns a value. After
// a refused text the failure is recorded and the test goes on with a default DateTime.
DateTime At(const char* text) {
  auto parsed = DateTime::Parse(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(DateTime());
}

TEST(DateTime, ParsesIsoLocalTimeAndRefusesTheRest) {
  struct Case {
    const char* text;
    const char* reads;  // null: refused
  };
  const Case cases[] = {
      {"2026-03-01T12:00:00", "2026-03-01T12:00:00"},
      {"2026-03-01", "2026-03-01T00:00:00"},
      {"2026-03-01T07:05", "2026-03-01T07:05:00"},
      {"2026-03-01 23:59:59", "2026-03-01T23:59:59"},
      {"2024-02-29T10:00:00.25", "2024-02-29T10:00:00"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2025-02-29T00:00:00", nullptr},  // not a leap year
      {"2026-13-01T00:00:00", nullptr},
      {"2026-03-01T24:00:00", nullptr},
      {"2026-03-01T12:60:00", nullptr},
      {"2026-03-01T12:00:00Z", nullptr},  // local time only
      {"2026-03-01T12:00:00+02:00", nullptr},
      {"2026-3-1", nullptr},
      {"2026-03-01T12:00:00.", nullptr},
      {"", nullptr},
      {"yesterday", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = DateTime::Parse(c.text);
    // Stops the test on a mismatch, so past this line a parsed value implies that reads is not
    // null and can be compared.
    ASSERT_EQ(parsed.has_value(), c.reads != nullptr);
    if (parsed) {
      EXPECT_EQ(parsed->ToString(), c.reads);
    }
  }
  // The table can't show this: ToString prints whole seconds, so a lost fraction would go
  // unnoticed there.
  EXPECT_EQ(At("2024-02-29T10:00:00.25").Millisecond(), 250);
  EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToString()), DateTime::MinValue());
}

TEST(DateTime, CalendarArithmetic) {
  // 1 March 2026 is a Sunday; weekdays count from Sunday 0.
  EXPECT_EQ(At("2026-03-01").DayOfWeek(), 0);
  EXPECT_EQ(At("2026-03-07T23:59:59").DayOfWeek(), 6);
  EXPECT_EQ(At("1969-12-31").DayOfWeek(), 3);  // before 1970 too
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);

  EXPECT_EQ(At("2024-12-31").DayOfYear(), 366);
  EXPECT_EQ(At("2025-12-31").DayOfYear(), 365);
  EXPECT_EQ(At("2026-03-01").DayOfYear(), 60);

  EXPECT_EQ(At("2024-02-28T18:00:00").AddDays(1).ToString(), "2024-02-29T18:00:00");
  EXPECT_EQ(At("2025-12-31T23:59:59").AddSeconds(1).ToString(), "2026-01-01T00:00:00");
  // 1 March is day 60, so 59 days back is 1 January and 60 is the last day of the old year, still
  // at noon.
  EXPECT_EQ(At("2026-03-01T12:00:00").AddDays(-60).ToString(), "2025-12-31T12:00:00");
  EXPECT_EQ(At("2026-03-01T06:00:00").AddDays(0.5).ToString(), "2026-03-01T18:00:00");
  EXPECT_EQ(At("2026-03-01T18:30:00").Date().ToString(), "2026-03-01T00:00:00");

  EXPECT_DOUBLE_EQ(At("2026-03-02T00:00:00").SecondsSince(At("2026-03-01T23:57:00")), 180);
  EXPECT_DOUBLE_EQ(At("2026-03-01").SecondsSince(At("2026-03-02")), -86400);
  EXPECT_LT(DateTime::MinValue(), At("1900-01-01"));
  // Milliseconds of the local reading since 1970, as log records carry them.
  EXPECT_EQ(At("1970-01-02T00:00:00.5").Milliseconds(), 86'400'500);
}

TEST(Duration, CustomPatterns) {
  struct Case {
    double seconds;
    const char* pattern;
    const char* text;
  };
  // In C++ text a doubled backslash is one, which makes the next character literal. 90061 seconds
  // are 86400 + 3600 + 60 + 1, so without a d in the pattern the day is dropped and 01:01 remains.
  const Case cases[] = {
      {99.5, "mm\\:ss", "01:39"},  // whole seconds, truncated
      {59.999, "mm\\:ss", "00:59"},
      {0, "mm\\:ss", "00:00"},
      {3725, "hh\\:mm\\:ss", "01:02:05"},
      {3725, "hh:mm:ss", "01:02:05"},
      {86399, "hh\\:mm\\:ss", "23:59:59"},
      {90061, "d\\.hh\\:mm\\:ss", "1.01:01:01"},  // hours are those of the day
      {90061, "hh\\:mm", "01:01"},
      {65, "m\\:ss", "1:05"},
      {7.25, "ss\\.ff", "07.25"},
      {7.25, "s's left'", "7s left"},
      {-65, "mm\\:ss", "01:05"},  // the sign is not shown
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDuration(c.seconds, c.pattern), c.text) << c.seconds;
  EXPECT_EQ(SplitDuration(3599.9).hours, 0);
  EXPECT_EQ(SplitDuration(3600).hours, 1);
}

TEST(Clock, FixedStartAdvancesWithTheFrames) {
  Engine engine(StartingAt("2026-03-01T23:59:58"));
  Clock& clock = engine.Clock();
  EXPECT_EQ(clock.Now().ToString(), "2026-03-01T23:59:58");
  EXPECT_DOUBLE_EQ(clock.SecondsToMidnight(), 2);
  // Also while game time is stopped: the local clock is the player's, not the game's.
  engine.SetTimeScale(0);
  // 120 frames of 1/60 second are the two seconds left, so the last one reaches midnight and the
  // date changes.
  for (int i = 0; i < 120; ++i) engine.RunFrame(false);
  EXPECT_EQ(clock.Now().ToString(), "2026-03-02T00:00:00");
  EXPECT_EQ(clock.Now().Millisecond(), 0);
  EXPECT_EQ(clock.Now().DayOfWeek(), 1);
  // A minute of frames is exactly a minute, with no drift from adding up 1/60.
  for (int i = 0; i < 3600; ++i) engine.RunFrame(false);
  EXPECT_EQ(clock.Now(), At("2026-03-02T00:01:00"));

  clock.SetNow(At("2026-12-31T12:00:00"));
  engine.RunFrame(false);
  // One frame after SetNow the clock has gone on from the new reading; 1/60 second has no exact
  // binary form, hence the tolerance.
  EXPECT_NEAR(clock.Now().SecondsSince(At("2026-12-31T12:00:00")), 1.0 / 60, 1e-6);
}

TEST(Clock, DeviceClockWhenNoStartIsGiven) {
  Engine engine(StartingAt(""));
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const DateTime expected = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                local.tm_hour, local.tm_min, local.tm_sec);
  // The two readings are taken one after the other and can fall in different seconds, and expected
  // carries no fraction.
  EXPECT_NEAR(engine.Clock().Now().SecondsSince(expected), 0, 2);
}

TEST(Clock, AnUnreadableStartIsAnError) {
  Engine engine(StartingAt("1 March 2026"));
  EXPECT_EQ(engine.Log().ErrorCount(), 1u);
  EXPECT_GT(engine.Clock().Now().Year(), 2000);
}

}  // namespace
}  // namespace engine
