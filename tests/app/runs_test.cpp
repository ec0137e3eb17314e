// Every level's winning run, replayed in the real game: keys and frames only, ending in a victory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/driver.h"

namespace {

TEST(Runs, EveryRunStillWinsItsLevel) {
  const std::filesystem::path dir = std::filesystem::path(NUBO_RUNS_DIR);
  int runs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".run") continue;
    SCOPED_TRACE(entry.path().filename().string());
    nubo::DriverOptions options;
    options.graphics = false;
    nubo::Driver driver(options);
    std::ifstream script(entry.path());
    std::ostringstream out, err;
    EXPECT_EQ(driver.RunScript(script, out, err), 0) << err.str();
    ++runs;
  }
  EXPECT_GT(runs, 0);
}

}  // namespace
