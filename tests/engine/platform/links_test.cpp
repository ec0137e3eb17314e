/*
 * Checks which links the engine agrees to open and how it hands them to the opener program. The
 * first test compares the result of Open with the list of opened links. The second installs a
 * small shell script as the opener and reads back what it was given.
 */
#include "engine/platform/links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/temp_dir.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(Links, OnlyWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://store.example/details?id=com.example.nubo&hl=en", true},
      {"HTTP://EXAMPLE.COM/", true},
      {"", false},
      {"https://", false},
      {"market://details?id=com.example.nubo", false},
      {"fb://group/123", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
  };
  Engine engine(testing_support::LogicConfig());
  Links& links = engine.Links();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(links.Open(c.url), c.opens) << c.url;
    if (c.opens) expected.push_back(c.url);
  }
  // Accepted links are listed in order and as written, capitals included; refused ones leave no
  // entry.
  EXPECT_EQ(links.Opened(), expected);
}

// The opener gets the link as its one argument, untouched by any shell.
TEST(Links, OpenerIsStartedWithTheLinkAsItsArgument) {
  TempDir dir;
  const std::string opener = dir / "opener";
  const std::string out = dir / "out";
  // Writes the argument count and first argument to a temporary name, then renames it, so the
  // awaited file appears complete.
  WriteFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" +
                        out + "'\n");
  chmod(opener.c_str(), 0755);
  Engine engine(testing_support::LogicConfig());
  engine.Links().SetOpener(opener);
  // A shell would run the substitutions and create "pwned". ${IFS} stands in for a space, which
  // Open refuses.
  const std::string url = "https://example.com/?q=$(touch${IFS}" + dir.Path() + "/pwned);x=`id`&y='1'";
  ASSERT_TRUE(engine.Links().Open(url));
  // Open does not wait for the opener to finish, so the result is awaited for about two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadFile(out), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

}  // namespace
}  // namespace engine
