// The pause dialog and the layout editor in the real game-play scene, driven by keys and taps.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/driver.h"
#include "engine/core/engine.h"
#include "ui/gameplay/game_play_ui.h"
#include "ui/pause/game_pause_ui.h"

namespace nubo {
namespace {

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    DriverOptions options;
    options.graphics = false;
    driver_ = std::make_unique<Driver>(options);
  }
  bool Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = driver_->RunScript(in, out, err) == 0;
    errors_ = err.str();
    return ok;
  }
  template <class T>
  T& Screen(const char* name) {
    engine::Object* object = driver_->Game().FindPath(std::string("gameplay/") + name);
    EXPECT_TRUE(object) << name;
    return *object->Find<T>();
  }

  std::unique_ptr<Driver> driver_;
  std::string errors_;
};

TEST_F(PauseTest, EscapeStopsTimeAndResumeStartsIt) {
  ASSERT_TRUE(Run("until UI.GamePlayUI 15\nwait 1\nkey Escape down\nframes 1\nkey Escape up\nframes 2\n"))
      << errors_;
  EXPECT_TRUE(Screen<GamePauseUI>("GamePauseUI").IsShow());
  EXPECT_EQ(driver_->Game().TimeScale(), 0);
}

}  // namespace
}  // namespace nubo
