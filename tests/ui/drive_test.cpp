// The real game driven as a player would: the first launch from the intro (with its tune) into play, two
// fingers on move and jump at once, keys on their buttons, and taps through the hit test.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/driver.h"
#include "engine/core/engine.h"
#include "support/driven_game.h"
#include "toolkit/sound/sound_manager.h"
#include "ui/frame/intro_ui.h"
#include "ui/gameplay/button_event.h"
#include "ui/gameplay/input_ui.h"

namespace nubo {
namespace {

class DriveTest : public testing_support::DrivenGame {
 protected:
  ButtonEvent& Pad(const char* name) {
    return *driver_->Game().FindPath(std::string("gameplay/GamePlayUI/Pads/") + name)->Find<ButtonEvent>();
  }
  InputUI& Input() { return *driver_->Game().FindFirst<InputUI>(); }
};

// Window pixels of a 1280 x 720 window: two thirds of the canvas's.
constexpr const char* kLeftPad = "90 651";
constexpr const char* kJumpPad = "1184 645";

TEST_F(DriveTest, TheFirstLaunchPlaysAtOnceAndTwoFingersMoveAndJumpTogether) {
  // The game's tune plays under the title while the bar fills, and the level's own follows it.
  ASSERT_TRUE(Run("frames 2\n")) << errors_;
  ASSERT_NE(SoundManager::Instance(), nullptr);
  EXPECT_TRUE(SoundManager::Instance()->IsMusicPlay());
  EXPECT_NE(SoundManager::Instance()->ClipMusic().File().find("home_theme"), std::string::npos);
  ASSERT_TRUE(Run("until UI.GamePlayUI 15\nwait 1\n")) << errors_;
  EXPECT_NE(SoundManager::Instance()->ClipMusic().File().find("forest_theme"), std::string::npos);
  EXPECT_FALSE(IntroUI::AutoPlay()) << "only the very first launch skips home";

  ASSERT_TRUE(Run(std::string("touch 1 down ") + kLeftPad + "\ntouch 2 down " + kJumpPad + "\nframes 5\n"))
      << errors_;
  EXPECT_TRUE(Pad("Left").IsHover());
  EXPECT_TRUE(Pad("Jump").IsHover());
  EXPECT_TRUE(Input().IsMoveLeft());

  ASSERT_TRUE(Run(std::string("touch 2 up ") + kJumpPad + "\nframes 1\n")) << errors_;
  EXPECT_TRUE(Input().IsMoveLeft()) << "lifting one finger leaves the other";
  EXPECT_FALSE(Pad("Jump").IsHover());
  ASSERT_TRUE(Run(std::string("touch 1 up ") + kLeftPad + "\nframes 1\n")) << errors_;
  EXPECT_FALSE(Input().IsMoveLeft());
}

TEST_F(DriveTest, KeysAndTapsPressTheHudsButtons) {
  ASSERT_TRUE(Run("until UI.GamePlayUI 15\nwait 1\nkey D down\nkey Space down\nframes 2\n")) << errors_;
  EXPECT_TRUE(Input().IsMoveRight());
  EXPECT_TRUE(Pad("Jump").IsHover());
  ASSERT_TRUE(Run("key D up\nkey Space up\nframes 1\n")) << errors_;
  EXPECT_FALSE(Input().IsMoveRight());
  EXPECT_FALSE(Pad("Jump").IsHover());
  EXPECT_TRUE(Run(
      "tap GamePlayUI/Pads/Left\ntap GamePlayUI/Pads/Fire\ntap GamePlayUI/Top/Shop\ntap ShopUI/Panel/Close\n"
      "tap GamePlayUI/Top/Pause\n"))
      << errors_;
}

// On a 2:1 screen the layout editor's close lies where the tuning panel's hidden second button
// is; the hidden buttons lie under dialogs, so the close takes the tap and the pause dialog is back.
TEST(DriveWide, TheEditorsCloseTakesItsTapOnAWideScreen) {
  DriverOptions options;
  options.graphics = false;
  options.width = 2160;
  options.height = 1080;
  Driver driver(options);
  std::istringstream in(
      "level 1\nkey Escape down\nframes 1\nkey Escape up\ntap GamePauseUI/Panel/Edit\ntap "
      "GameEditUI/Toolbar/Close\n"
      "until GamePauseUI 2\n");
  std::ostringstream out, err;
  EXPECT_EQ(driver.RunScript(in, out, err), 0) << err.str();
}

}  // namespace
}  // namespace nubo
