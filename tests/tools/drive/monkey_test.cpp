// The driver's monkey: random play that a seed replays exactly, and a short slice of it over home,
// levels and a daily level, each ending with the way home tapped through the real hit test.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/driver.h"

namespace {

struct PlayResult {
  int code;
  std::string out, err;
};

PlayResult Play(std::uint64_t seed, const std::string& script) {
  nubo::DriverOptions options;
  options.graphics = false;
  options.seed = seed;
  nubo::Driver driver(options);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = driver.RunScript(in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Monkey, ASeedReplaysExactlyAndAnotherPlaysOtherwise) {
  const std::string script = "level 3\nmonkey 15\ndump\n";
  const PlayResult first = Play(7, script), again = Play(7, script), other = Play(8, script);
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, again.out) << "the same seed gave another game";
  EXPECT_NE(first.out, other.out) << "another seed gave the same game";
}

TEST(Monkey, ASliceOfPlayLogsNoErrorAndEndsWithTheWayHome) {
  struct Case {
    std::uint64_t seed;
    const char* start;
  };
  // Home (whence the monkey wanders through the screens), levels of two worlds and a daily level.
  const Case cases[] = {{11, "frames 1"}, {12, "level 2"}, {13, "level 19"}, {14, "daily 4"}};
  for (const Case& c : cases) {
    const PlayResult r = Play(c.seed, std::string(c.start) + "\nmonkey 25\nhome\nuntil HomeUI 0\n");
    EXPECT_EQ(r.code, 0) << "seed " << c.seed << " from '" << c.start << "': " << r.err;
  }
}

}  // namespace
