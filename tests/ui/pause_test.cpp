// The pause dialog and the layout editor in the real game-play scene, driven by keys, taps and
// drags: time and music stop and come back, the switches are stored, and a moved and resized pad
// is where the player left it after a relaunch.

#include <string>

#include "data/data_manager.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play_screens.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/ui/button_switch.h"
#include "ui/gameplay/button_event.h"
#include "ui/pause/game_edit_ui.h"

namespace nubo::testing {
namespace {

// The editor works on a copy of the pad: taps and drags go to the copy, and the pad in play takes
// over the result later. Tests check the two apart.
constexpr const char* kJumpPad = "GamePlayUI/Pads/Jump";
constexpr const char* kJumpCopy = "GameEditUI/Copies/Jump";
// The scene's place and size of the jump pad, drawn for 16:9.
constexpr engine::Vec2 kJumpPlace{-144, -112};
constexpr float kJumpSide = 188;

// The editor's setting names are patterns with a place for the pad's name; this fills in the jump
// pad's.
std::string Key(const char* format) { return LocalizedManager::Format(format, {"Jump"}); }

// Inherits the base constructors so that the fixtures further down can start the game with another
// window size.
class PauseTest : public PlayScreensTest {
 protected:
  using PlayScreensTest::PlayScreensTest;

  /// Window pixels of a point of a 1080-high canvas that matches the height.
  std::string At(float canvasX, float canvasY) {
    // With a window 720 high the scale is 720 / 1080, so the canvas point 960, 540 becomes the
    // pixel 640, 360.
    const float scale = static_cast<float>(Game().Window().Height()) / 1080;
    return std::to_string(canvasX * scale) + " " + std::to_string(canvasY * scale);
  }
  std::string CentreOf(const std::string& path) {
    engine::Rect r;
    EXPECT_TRUE(Game().Ui().WindowRect(Object(path), r)) << path;
    return std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2);
  }
  /// A finger down on an object, dragged in steps to a window point, and lifted.
  void Drag(const std::string& path, const std::string& to) {
    // The frames between the steps let the game see the press, the move and the lift one after the
    // other; with no frame between them there would be no drag to follow.
    Run("touch 1 down " + CentreOf(path) + "\nframes 2\ntouch 1 move " + to + "\nframes 2\ntouch 1 move " +
        to + "\nframes 1\ntouch 1 up " + to + "\nframes 1\n");
  }
  void OpenEditor() {
    // The editor is reached through the pause dialog, so time already stands still in it and
    // closing it leads back there.
    Run("level 1\n" + Press("Escape") + "wait 0.5\ntap GamePauseUI/Panel/Edit\nwait 0.5\n");
  }
  // A missing entry reads as -1, which is far from every value the tests expect, so a setting that
  // was never written fails the check.
  float Stored(const char* format) { return Game().Settings().GetFloat(Key(format), -1); }
  SoundManager& Sound() { return *Game().FindFirst<SoundManager>(); }
};

TEST_F(PauseTest, EscapeStopsTimeAndMusicAndResumeBringsThemBack) {
  Run("level 1\nwait 1\n");
  ASSERT_TRUE(Sound().IsMusicPlay());
  // The second Escape meets the open dialog and must neither close it nor start time again.
  Run(Press("Escape") + Press("Escape") + "wait 0.5\n");
  EXPECT_TRUE(Shown("GamePauseUI"));
  EXPECT_EQ(Game().TimeScale(), 0);
  EXPECT_FALSE(Sound().IsMusicPlay());
  Run(Press("Right") + "frames 2\n");
  EXPECT_FALSE(Get<ButtonEvent>("GamePlayUI/Pads/Right").IsHover()) << "the pads ignore presses meanwhile";

  DoubleTap("GamePauseUI/Panel/Play");
  EXPECT_FALSE(Shown("GamePauseUI"));
  EXPECT_EQ(Game().TimeScale(), 1);
  EXPECT_TRUE(Sound().IsMusicPlay());
}

TEST_F(PauseTest, ReplayAndHomeLeaveTheGameRunningEvenWhenTappedTwice) {
  Run("level 1\nwait 1\n" + Press("Escape") + "wait 0.5\n");
  DoubleTap("GamePauseUI/Panel/Replay");
  // Pausing set the time scale to 0. Leaving through Replay or Home has to set it back, or the
  // next scene would start frozen.
  EXPECT_EQ(Game().TimeScale(), 1);
  Run("until UI.GamePlayUI 10\n");
  EXPECT_FALSE(Shown("GamePauseUI"));

  Run(Press("Escape") + "wait 0.5\n");
  // Both points are taken while the dialog is up, because the first finger to lift may close it.
  // Two touch numbers keep the fingers apart, so both buttons are held down in the same frame.
  const std::string play = CentreOf("GamePauseUI/Panel/Play"), replay = CentreOf("GamePauseUI/Panel/Replay");
  Run("touch 1 down " + play + "\ntouch 2 down " + replay + "\nframes 1\ntouch 1 up " + play +
      "\ntouch 2 up " + replay + "\nframes 2\n");
  EXPECT_FALSE(Shown("GamePauseUI")) << "one finger wins, the other finds the dialog gone";
  EXPECT_EQ(Game().TimeScale(), 1);
  // Either finger may have won: Play resumes the level and Replay loads it again. Waiting for the
  // play screen suits both.
  Run("until UI.GamePlayUI 10\n" + Press("Escape") + "wait 0.5\n");
  DoubleTap("GamePauseUI/Panel/Home");
  EXPECT_TRUE(ReachesHome());
  EXPECT_EQ(Game().TimeScale(), 1);
}

TEST_F(PauseTest, TheSwitchesAreStoredAndReachTheSoundOnTheNextLaunch) {
  // Saved() empties its folder on each call, so it is called once and the same options serve both
  // launches. The first Relaunch is needed because the game started by the fixture does not use
  // this folder.
  const DriverOptions options = Saved();
  Relaunch(options);
  Run("level 1\n" + Press("Escape") +
      "wait 0.5\ntap GamePauseUI/Panel/Music\ntap GamePauseUI/Panel/Sound\nframes 1\n");
  EXPECT_FALSE(GameSetting::IsMusic());
  EXPECT_FALSE(GameSetting::IsSound());
  EXPECT_TRUE(Sound().MusicMute());
  EXPECT_TRUE(Sound().SoundMute());

  // The new game is built before the old one is destroyed, so the switches must be in the store by
  // now; writing them at shutdown would come too late. The mutes are checked before the pause
  // dialog opens, which shows that the launch itself applies them.
  Relaunch(options);
  Run("level 1\n");
  EXPECT_TRUE(Sound().MusicMute());
  EXPECT_TRUE(Sound().SoundMute());
  Run(Press("Escape") + "wait 0.5\n");
  EXPECT_FALSE(Get<ButtonSwitch>("GamePauseUI/Panel/Music").Switch()) << "the switch shows what is stored";
  Run("tap GamePauseUI/Panel/Music\nframes 1\n");
  EXPECT_TRUE(GameSetting::IsMusic());
  EXPECT_FALSE(Sound().MusicMute());
}

TEST_F(PauseTest, AMovedAndResizedPadIsStoredAndFoundThereAfterARelaunch) {
  const DriverOptions options = Saved();
  Relaunch(options);
  OpenEditor();
  ASSERT_TRUE(Shown("GameEditUI"));
  EXPECT_FALSE(Shown("GamePauseUI")) << "the editor takes the pause screen's place at once";
  EXPECT_FALSE(Get<engine::Button>("GameEditUI/Toolbar/Save").Interactable()) << "nothing picked yet";

  Run("tap " + std::string(kJumpCopy) + "\nframes 1\n");
  EXPECT_TRUE(Get<engine::Button>("GameEditUI/Toolbar/Save").Interactable());
  EXPECT_TRUE(Object("GameEditUI/Toolbar/Size").ActiveSelf()) << "the slider shows for the picked pad";
  // Half-way along the track is the middle of [110, 260].
  const engine::RectTransform& track = Rect("GameEditUI/Toolbar/Size/Track");
  engine::Rect bar;
  ASSERT_TRUE(Game().Ui().WindowRect(track.GetObject(), bar));
  // Half-way is 110 + (260 - 110) / 2 = 185, the size expected below; the tolerance of 2 allows
  // for the finger landing between pixels. A plain tap on the track is enough, with no drag of the
  // handle.
  const std::string middle = std::to_string(bar.x + bar.w / 2) + " " + std::to_string(bar.y + bar.h / 2);
  Run("touch 2 down " + middle + "\nframes 1\ntouch 2 up " + middle + "\nframes 1\n");
  EXPECT_NEAR(Rect(kJumpCopy).Size().x, 185, 2);
  EXPECT_NEAR(Rect(kJumpPad).Size().x, kJumpSide, 0.01f) << "the pad itself waits for the change to be kept";

  Drag(kJumpCopy, At(960, 540));
  // Save is not tapped here: closing the editor is what stores the change.
  Run("tap GameEditUI/Toolbar/Close\nwait 0.5\n");
  EXPECT_FALSE(Shown("GameEditUI"));
  EXPECT_TRUE(Shown("GamePauseUI")) << "closing the editor gives the pause screen back";
  EXPECT_EQ(Game().TimeScale(), 0);
  // The canvas is 1920 wide at 16:9, the pad anchored at its bottom right: the middle is (-960, -540).
  EXPECT_NEAR(Stored(GameEditUI::FORMAT_KEY_ANCHORED_POSITION_X), -960, 2);
  EXPECT_NEAR(Stored(GameEditUI::FORMAT_KEY_ANCHORED_POSITION_Y), -540, 2);
  EXPECT_NEAR(Stored(GameEditUI::FORMAT_KEY_SIZE_X), 185, 2);
  EXPECT_NEAR(Stored(GameEditUI::FORMAT_KEY_SIZE_Y), 185, 2);

  Relaunch(options);
  Run("level 1\nwait 0.5\n");
  EXPECT_NEAR(Rect(kJumpPad).AnchoredPosition().x, -960, 2);
  EXPECT_NEAR(Rect(kJumpPad).AnchoredPosition().y, -540, 2);
  EXPECT_NEAR(Rect(kJumpPad).Size().x, 185, 2);
  // The key is held during the check and lifted afterwards, since the pad counts as pressed just
  // while it is down.
  Run("key Space down\nframes 1\n");
  EXPECT_TRUE(Get<ButtonEvent>(kJumpPad).IsHover()) << "the moved pad still works";
  Run("key Space up\nframes 1\n");
}

TEST_F(PauseTest, ADragStopsAtTheScreenEdgeAndResetStoresTheSceneLayout) {
  OpenEditor();
  Run("tap " + std::string(kJumpCopy) + "\nframes 1\n");
  // The target lies far outside the window, to the right and above. The pad's pivot has to stop at
  // x 1920 and y 0 of the canvas.
  Drag(kJumpCopy, "5000 -300");
  EXPECT_NEAR(Rect(kJumpCopy).PivotPosition().x, 1920, 1) << "held at the right edge";
  EXPECT_NEAR(Rect(kJumpCopy).PivotPosition().y, 0, 1) << "and at the top";

  // Reset acts at once on the copy, the pad and the stored values, with no Save after it. It also
  // drops the picked pad, so its own button goes dead and the slider hides.
  Run("tap GameEditUI/Toolbar/Reset\nframes 1\n");
  EXPECT_EQ(Rect(kJumpCopy).AnchoredPosition(), kJumpPlace);
  EXPECT_EQ(Get<ButtonEvent>(kJumpPad).AnchoredPosition(), kJumpPlace);
  EXPECT_FLOAT_EQ(Stored(GameEditUI::FORMAT_KEY_ANCHORED_POSITION_X), kJumpPlace.x);
  EXPECT_FLOAT_EQ(Stored(GameEditUI::FORMAT_KEY_SIZE_X), kJumpSide);
  EXPECT_FALSE(Get<engine::Button>("GameEditUI/Toolbar/Reset").Interactable());
  EXPECT_FALSE(Object("GameEditUI/Toolbar/Size").ActiveSelf());
}

/// A fresh install scales the scene's layout for the screen: never below 0.85 of it.
class PauseAspectTest : public PauseTest, public ::testing::WithParamInterface<std::pair<int, float>> {
 protected:
  // Static because the constructor below calls it to make the argument for its base class, before
  // the fixture exists.
  static DriverOptions Sized(int width) {
    DriverOptions options = Options();
    options.width = width;
    options.height = 720;
    return options;
  }
  PauseAspectTest() : PauseTest(Sized(GetParam().first)) {}
};

TEST_P(PauseAspectTest, TheSceneLayoutIsScaledForTheScreen) {
  Run("level 1\nwait 0.5\n");
  const float factor = GetParam().second;
  EXPECT_NEAR(Rect(kJumpPad).AnchoredPosition().x, kJumpPlace.x * factor, 0.01f);
  EXPECT_NEAR(Rect(kJumpPad).AnchoredPosition().y, kJumpPlace.y * factor, 0.01f);
  EXPECT_NEAR(Rect(kJumpPad).Size().x, kJumpSide * factor, 0.01f);
}

// The factor is the screen's width to height ratio over 16:9. 1280 by 720 gives 1; 1440 by 720 is
// 2 / 1.778 = 1.125, a pad of 211.5; 960 by 720 would give 0.75 and is held at 0.85, a pad of
// 159.8.
INSTANTIATE_TEST_SUITE_P(Screens, PauseAspectTest,
                         ::testing::Values(std::pair{1280, 1.f}, std::pair{960, 0.85f},
                                           std::pair{1440, 1.125f}));

/// On a very wide screen the scaled jump pad is larger than the slider allows.
class WidePauseTest : public PauseTest {
 protected:
  static DriverOptions Wide() {
    DriverOptions options = Options();
    options.width = 2560;
    return options;
  }
  WidePauseTest() : PauseTest(Wide()) {}
};

TEST_F(WidePauseTest, ASizeBeyondTheSliderIsClampedAsSoonAsThePadIsPicked) {
  OpenEditor();
  // Makes sure the copy starts out beyond the slider's end of 260; otherwise the clamp checked
  // next would prove nothing.
  EXPECT_GT(Rect(kJumpCopy).Size().x, 300);
  Run("tap " + std::string(kJumpCopy) + "\nframes 1\n");
  EXPECT_FLOAT_EQ(Rect(kJumpCopy).Size().x, 260);
  // Picking clamps the copy; the pad and the stored size are checked after Save. The height is
  // read from the store, as the width was checked on the pad.
  Run("tap GameEditUI/Toolbar/Save\nframes 1\n");
  EXPECT_FLOAT_EQ(Rect(kJumpPad).Size().x, 260);
  EXPECT_FLOAT_EQ(Stored(GameEditUI::FORMAT_KEY_SIZE_Y), 260);
}

}  // namespace
}  // namespace nubo::testing
