#pragma once
/// The real game run by a script, for the screens over a level: pause, editor, rescue, game over.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "toolkit/ui/menu_control.h"

namespace nubo::testing {

class PlayScreensTest : public ::testing::Test {
 protected:
  static constexpr int kSceneSwitchFrames = 5 * 60;

  explicit PlayScreensTest(DriverOptions options = Options()) : driver_(std::make_unique<Driver>(options)) {}

  static DriverOptions Options() {
    DriverOptions options;
    options.graphics = false;
    return options;
  }
  /// Options with a save folder of this test's own, removed when the test ends.
  DriverOptions Saved() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = std::filesystem::temp_directory_path() /
               (std::string("nubo-") + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saveDir_);
    DriverOptions options = Options();
    options.saveDir = saveDir_.string();
    return options;
  }
  ~PlayScreensTest() override {
    driver_.reset();
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
  }
  /// A fresh launch on the same save, as after closing the game.
  void Relaunch(DriverOptions options) { driver_ = std::make_unique<Driver>(options); }

  /// Runs script lines; a failure is reported with the driver's reason.
  void Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(driver_->RunScript(in, out, err), 0) << err.str();
  }
  engine::Engine& Game() { return driver_->Game(); }
  engine::Object& Object(const std::string& path) {
    engine::Object* object = Game().FindPath("gameplay/" + path);
    EXPECT_TRUE(object) << path;
    return *object;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = Object(path).Find<T>();
    EXPECT_TRUE(component) << path;
    return *component;
  }
  bool Shown(const std::string& screen) { return Get<MenuControl>(screen).IsShow(); }
  engine::RectTransform& Rect(const std::string& path) { return Get<engine::RectTransform>(path); }
  /// The home scene comes up within a few seconds.
  bool ReachesHome() {
    for (int frame = 0; frame < kSceneSwitchFrames; ++frame) {
      if (Game().Assets().SceneName() == "scenes/home") return true;
      driver_->Frame();
    }
    return false;
  }
  /// Two quick taps on the same spot, however the first one changes the screen.
  void DoubleTap(const std::string& path) {
    engine::Rect r;
    ASSERT_TRUE(Game().Ui().WindowRect(Object(path), r)) << path;
    const std::string at = std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2);
    const std::string tap = "touch 1 down " + at + "\nframes 1\ntouch 1 up " + at + "\nframes 1\n";
    Run(tap + tap);
  }
  /// Logged lines since launch that hold every one of the words.
  int LoggedWith(std::initializer_list<const char*> words) {
    int count = 0;
    for (const engine::Log::Line& line : Game().Log().Lines()) {
      bool all = true;
      for (const char* word : words) all = all && line.text.find(word) != std::string::npos;
      count += all;
    }
    return count;
  }

  std::unique_ptr<Driver> driver_;
  std::filesystem::path saveDir_;
};

/// Key taps need a frame between down and up, as a finger would.
inline std::string Press(const std::string& key) {
  return "key " + key + " down\nframes 1\nkey " + key + " up\nframes 1\n";
}

}  // namespace nubo::testing
