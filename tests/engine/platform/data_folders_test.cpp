#include "engine/platform/data_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/temp_dir.h"

namespace engine {
namespace {

using testing::TempDir;

/// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An installed layout: <prefix>/bin beside <prefix>/share/nubo/{assets,baked}.
struct Install {
  TempDir prefix;
  std::string bin = prefix / "bin/";
  std::string assets = prefix / "share/nubo/assets";
  std::string baked = prefix / "share/nubo/baked";
  explicit Install(bool withBaked = true) {
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(assets);
    if (withBaked) std::filesystem::create_directories(baked);
  }
};

TEST(DataFolders, AnInstalledGameReadsItsOwnCopyFromAnywhere) {
  ScopedEnv noAssets("NUBO_ASSETS", nullptr);
  ScopedEnv noBaked("NUBO_BAKED", nullptr);
  Install install;
  const auto found = FindDataFolders({}, install.bin);
  EXPECT_EQ(found.assets, install.assets);
  EXPECT_EQ(found.baked, install.baked);

  // A binary in the build tree has no such copy and reads the folders it was built from; so does an
  // install that lacks half of its files, rather than mixing two copies.
  const auto built = FindDataFolders({}, TempDir().Path());
  EXPECT_EQ(built.assets, NUBO_DEFAULT_ASSETS);
  EXPECT_EQ(built.baked, NUBO_DEFAULT_BAKED);
  Install half(false);
  EXPECT_EQ(FindDataFolders({}, half.bin).assets, NUBO_DEFAULT_ASSETS);
  EXPECT_EQ(FindDataFolders({}, "").assets, NUBO_DEFAULT_ASSETS);
}

TEST(DataFolders, NamedFoldersComeBeforeTheEnvironmentAndTheEnvironmentBeforeAnInstall) {
  Install install;
  ScopedEnv assets("NUBO_ASSETS", "/from/env/assets");
  ScopedEnv baked("NUBO_BAKED", nullptr);
  const auto found = FindDataFolders({}, install.bin);
  EXPECT_EQ(found.assets, "/from/env/assets");
  EXPECT_EQ(found.baked, install.baked);
  const auto named = FindDataFolders({"/named/assets", "/named/baked"}, install.bin);
  EXPECT_EQ(named.assets, "/named/assets");
  EXPECT_EQ(named.baked, "/named/baked");
}

}  // namespace
}  // namespace engine
