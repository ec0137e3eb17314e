// The driver runs scripts against the real game: answers on standard output, failures as "line N: why".
#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"

namespace {

struct Result {
  int code;
  std::string out, err;
};

Result RunScript(const std::string& script, nubo::DriverOptions options = {}) {
  options.graphics = false;
  nubo::Driver driver(options);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = driver.RunScript(in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Driver, SetBeforeLaunchPreparesTheSaveAndGetAnswersInJson) {
  const Result r = RunScript(
      "# prepare the save\n"
      "set UserData.Coin 250\n"
      "set Language.Current Tiếng Việt\n"
      "set Hack.Speed 1.5\n"
      "frames 3\n"
      "get UserData.Coin\n"
      "get Language.Current\n"
      "get Hack.Speed\n"
      "get Nothing.Here\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "250\n\"Tiếng Việt\"\n1.5\nnull\n");
}

TEST(Driver, FailuresNameTheirLine) {
  struct Case {
    const char* script;
    const char* err;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"frames many\n", "line 1: expected a number, not 'many'"},
      {"until NoSuchClass\n", "line 1: no component class named 'NoSuchClass'"},
      {"key Space sideways\n", "line 1: expected down or up, not 'sideways'"},
      {"touch 0 down 10\n", "line 1: usage: touch FINGER down|move|up X Y"},
  };
  for (const Case& c : cases) {
    const Result r = RunScript(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST(Driver, StatsCountFramesAndDumpListsObjects) {
  const Result r = RunScript("frames 10\nstats\ndump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"frames\":10"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"path\""), std::string::npos) << r.out;
}

}  // namespace
