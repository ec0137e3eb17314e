// The tuning panel in the real game: unlocked by its gesture at home, opened by one tap in play, and a
// physics value typed there taken up by the hero in the next level he starts.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "data/hack_settings.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "gameplay/hero/nubo_move_walk.h"
#include "support/driven_game.h"
#include "toolkit/hack/hack_ui.h"

namespace nubo {
namespace {

class TuningScenesTest : public testing_support::DrivenGame {
 protected:
  static std::string Taps(const std::string& path, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "tap " + path + "\n";
    return lines;
  }
  engine::Engine& Game() { return driver_->Game(); }
  std::string Scene() { return Game().Assets().SceneName(); }
  bool PanelShown() {
    const HackUI* panel = Game().FindFirst<HackUI>();
    return panel && panel->IsShow();
  }
};

TEST_F(TuningScenesTest, TheGestureUnlocksThePanelAtHomeAndOneTapOpensItInPlay) {
  ASSERT_TRUE(Run("set HomeUI.AutoPlay 0\nuntil HomeUI 15\n")) << errors_;
  ASSERT_EQ(Scene(), "scenes/home");

  ASSERT_TRUE(Run(Taps("Hack/Corners/HackA", 4) + "tap Hack/Corners/HackB\n")) << errors_;
  EXPECT_FALSE(PanelShown()) << "four taps are one too few";
  ASSERT_TRUE(Run(Taps("Hack/Corners/HackA", 5) + "tap Hack/Corners/HackB\n")) << errors_;
  EXPECT_EQ(Scene(), "scenes/home");
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(HackSettings::Active());

  // Closed, home goes on into play, where a fresh panel opens at a single tap.
  ASSERT_TRUE(
      Run("tap Hack/Panel/Close\ntap DailyChallengeUI/Panel/Close\ntap HomeUI/Play\n"
          "tap SelectLevelUI/Panel/Levels/Level1\nuntil UI.GamePlayUI 30\nwait 1\n"))
      << errors_;
  ASSERT_EQ(Scene(), "scenes/gameplay");
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(Run("tap Hack/Corners/HackA\n")) << errors_;
  EXPECT_TRUE(PanelShown());
}

TEST_F(TuningScenesTest, AJumpForceTypedInPlayIsTheHerosInTheNextLevel) {
  ASSERT_TRUE(Run("set Tolvik.Hack.Active 1\nlevel 1\n")) << errors_;
  ASSERT_EQ(Game().FindFirst<NuboMoveWalk>()->JumpForce(), 900);

  ASSERT_TRUE(Run("tap Hack/Corners/HackA\ntap Hack/Panel/Hero/Walk/Jump/Field\n")) << errors_;
  const std::string backspace = "key Backspace down\nframes 1\nkey Backspace up\nframes 1\n";
  ASSERT_TRUE(Run(backspace + backspace + backspace)) << errors_;
  Game().Input().TextEvent("1250");
  ASSERT_TRUE(Run("frames 1\nkey Return down\nkey Return up\nframes 1\ntap Hack/Panel/Close\n")) << errors_;
  EXPECT_FLOAT_EQ(HackSettings::Get(HackSettings::NuboValue::MoveJumpForce), 1250);

  ASSERT_TRUE(Run("level 1\n")) << errors_;
  EXPECT_EQ(Game().FindFirst<NuboMoveWalk>()->JumpForce(), 1250);
}

}  // namespace
}  // namespace nubo
