/*
 * Builds small screens from prefab text in an engine without drawing and steps it frame by frame
 * to check menus, their items, a two-picture button and the repeating UI animations. Each test
 * makes its own MenuScene, which parses and instantiates the text and can count frames until a
 * condition holds. Menu tests request a show or hide, run frames, then read callback counts,
 * active flags and positions; animation tests just run frames and sample the transform. Time is
 * measured in frames at 60 a second, so 0.5 s is expected as about 30 frames, with a small
 * tolerance for the frame in which a step lands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"
#include "toolkit/ui/button_switch.h"
#include "toolkit/ui/item_active.h"
#include "toolkit/ui/item_move.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {
namespace {

using testing_support::RunFrames;

/// A logic launch that builds screens from prefab text.
struct MenuScene {
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();

  // Returns a value, so it cannot use the ASSERT macros, which return nothing. A bad text is
  // recorded as a failure with the parser's message, and the result is null.
  engine::Object* Build(const std::string& yaml) {
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(yaml, "screen.yaml", error);
    EXPECT_NE(prefab, nullptr) << error;
    // The check keeps a failed parse from being dereferenced; the failure then shows up in both
    // expectations.
    engine::Object* root = prefab ? engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error) : nullptr;
    EXPECT_NE(root, nullptr) << error;
    return root;
  }
  /// Frames until `done` holds, at most `limit`; the count, or -1.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    // Runs a frame before asking, so the smallest result is 1 and a condition that already holds
    // still costs one frame. The default limit of 600 is ten seconds.
    for (int i = 1; i <= limit; ++i) {
      engine->RunFrame(false);
      if (done()) return i;
    }
    // Lies outside the ranges the callers expect, such as 30 give or take 2, so a timeout fails
    // their check.
    return -1;
  }
};

// The two items end at different times: Badge appears after 0.5 s, while Panel needs a full second
// for its 120 px. A show is therefore complete when Panel arrives, not when the last delay ends.
constexpr const char* kMenuScreen = R"(
components:
  RectTransform: {}
  MenuControl:
    isShow: false
    items:
      - {item: Panel, delayShow: 0, delayHide: 0}
      - {item: Badge, delayShow: 0.5, delayHide: 0}
children:
  Panel:
    components:
      RectTransform: {}
      ItemMove: {hidePos: [0, -120], showPos: [0, 0], showTime: 0, hideTime: 0.5}
  Badge:
    components:
      RectTransform: {}
      ItemActive: {}
)";

TEST(MenuControl, StartsInItsDesignerStateAndIgnoresRequestsForIt) {
  MenuScene s;
  auto* screen = s.Build(kMenuScreen);
  auto& menu = *screen->Find<MenuControl>();
  EXPECT_FALSE(menu.IsShow());
  EXPECT_FALSE(screen->FindPath("Panel")->ActiveSelf());
  int calls = 0;
  // The menu is already hidden, so this request is dropped together with its callback. The same
  // holds for the show request after Set_Show, which is why the count stays 0.
  menu.Changing_Hide(0, [&] { ++calls; });
  RunFrames(*s.engine, 5);
  // Switches at once: Badge is active with no frame run, in spite of its 0.5 s delay.
  menu.Set_Show();
  EXPECT_TRUE(screen->FindPath("Badge")->ActiveSelf());
  menu.Changing_Show(0, [&] { ++calls; });
  RunFrames(*s.engine, 5);
  EXPECT_EQ(calls, 0);
}

TEST(MenuControl, ShowsItsItemsAndCallsBackWhenAllHaveArrived) {
  MenuScene s;
  auto* screen = s.Build(kMenuScreen);
  auto& menu = *screen->Find<MenuControl>();
  auto* panel = screen->FindPath("Panel")->Find<engine::RectTransform>();
  auto* badge = screen->FindPath("Badge");
  int calls = 0;
  menu.Changing_Show(0, [&] { ++calls; });
  // With no delay the state flips inside the call, while the items are still on their way.
  EXPECT_TRUE(menu.IsShow());
  EXPECT_TRUE(panel->GetObject().ActiveSelf());  // a sliding item is active from the start
  RunFrames(*s.engine, 30);
  // No show time: 120 px take a second, so half a second in it is half-way.
  EXPECT_NEAR(panel->AnchoredPosition().y, -60, 2.5f);
  // Thirty frames are just 0.5 s, the length of Badge's delay; it may appear from the next frame
  // on, not yet in this one.
  EXPECT_FALSE(badge->ActiveSelf());
  const int more = s.FramesUntil([&] { return calls > 0; });
  EXPECT_NEAR(more, 30, 2);
  EXPECT_TRUE(badge->ActiveSelf());
  // Compared exactly: the move must end on showPos itself, not on the nearest step.
  EXPECT_EQ(panel->AnchoredPosition(), (engine::Vec2{0, 0}));
  // Extra frames in which a repeated callback would be counted.
  RunFrames(*s.engine, 10);
  EXPECT_EQ(calls, 1);

  menu.Changing_Hide(0, [&] { ++calls; });
  // ItemActive with a delayHide of 0 goes off inside the call, while Panel still slides for its
  // hideTime of 0.5 s, or 30 frames.
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_NEAR(s.FramesUntil([&] { return calls > 1; }), 30, 2);
  EXPECT_FALSE(panel->GetObject().ActiveSelf());
  EXPECT_EQ(panel->AnchoredPosition(), (engine::Vec2{0, -120}));
}

TEST(MenuControl, AHideDuringAShowsDelayCancelsTheShow) {
  MenuScene s;
  auto* screen = s.Build(kMenuScreen);
  auto& menu = *screen->Find<MenuControl>();
  int shown = 0, hidden = 0;
  menu.Changing_Show(0.5f, [&] { ++shown; });
  RunFrames(*s.engine, 10);
  // After 10 of the 30 delay frames the menu still counts as hidden. The hide that follows must
  // nevertheless be accepted, because a show is pending.
  EXPECT_FALSE(menu.IsShow());
  menu.Changing_Hide(0.2f, [&] { ++hidden; });
  // Two seconds: long enough for the cancelled show to have finished had it survived, so a count
  // of 0 is meaningful.
  RunFrames(*s.engine, 120);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(menu.IsShow());
  EXPECT_FALSE(screen->FindPath("Badge")->ActiveSelf());
  EXPECT_FALSE(screen->FindPath("Panel")->ActiveSelf());

  // The other way round: a show during a hide's delay keeps the screen up.
  menu.Set_Show();
  menu.Changing_Hide(0.5f, [&] { ++hidden; });
  RunFrames(*s.engine, 10);
  menu.Changing_Show(0, [&] { ++shown; });
  RunFrames(*s.engine, 120);
  // Still 1 from the first half: the cancelled hide never calls back, whereas the show does,
  // although the screen was up throughout.
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(menu.IsShow());
  EXPECT_TRUE(screen->FindPath("Panel")->ActiveSelf());
}

TEST(MenuControl, WithoutItemsCallsBackAtTheEndOfItsDelay) {
  MenuScene s;
  auto& menu = *s.Build("components:\n  MenuControl: {}\n")->Find<MenuControl>();
  int calls = 0;
  menu.Changing_Show(0.5f, [&] { ++calls; });
  EXPECT_NEAR(s.FramesUntil([&] { return calls > 0; }), 30, 1);
  EXPECT_TRUE(menu.IsShow());
}

TEST(MenuControl, UnscaledScreensRunWhileTheGameIsStopped) {
  MenuScene s;
  auto* paused = s.Build(std::string(kMenuScreen) + "");
  auto* game = s.Build(kMenuScreen);
  // Both screens share one engine and one time scale, so this switch is the one difference between
  // them.
  paused->Find<MenuControl>()->SetUnScaleTime(true);
  s.engine->SetTimeScale(0);
  int pausedDone = 0, gameDone = 0;
  paused->Find<MenuControl>()->Changing_Show(0.25f, [&] { ++pausedDone; });
  game->Find<MenuControl>()->Changing_Show(0.25f, [&] { ++gameDone; });
  // 150 frames are 2.5 s, twice the 1.25 s that the delay and Panel's slide need. The scaled
  // screen does not even get through its delay, so its state stays hidden.
  RunFrames(*s.engine, 150);
  EXPECT_EQ(pausedDone, 1);
  EXPECT_EQ(gameDone, 0);
  EXPECT_FALSE(game->Find<MenuControl>()->IsShow());
}

// The times cover the whole path including the overshoot: the show runs 100 to -20 to 0, 140 px in
// a second, and the hide 0 to 105 to 100, 110 px in a second.
constexpr const char* kPingPong = R"(
components:
  RectTransform: {}
  MenuControl:
    items: [{item: Card}]
children:
  Card:
    components:
      RectTransform: {}
      ItemMove:
        hidePos: [0, 100]
        showPos: [0, 0]
        showTime: 1
        showType: PingPong
        showForcePingPong: 20
        hideTime: 1
        hideType: PingPong
        hideForcePingPong: 5
)";

TEST(ItemMove, PingPongOvershootsByItsForceAndComesBack) {
  MenuScene s;
  auto* screen = s.Build(kPingPong);
  auto& menu = *screen->Find<MenuControl>();
  auto* card = screen->FindPath("Card")->Find<engine::RectTransform>();
  int calls = 0;
  menu.Changing_Show(0, [&] { ++calls; });
  float lowest = 100;
  // The condition also samples the position after each frame, since the turning point is passed on
  // the way and is gone by the time the callback comes.
  const int frames = s.FramesUntil([&] {
    lowest = std::min(lowest, card->AnchoredPosition().y);
    return calls > 0;
  });
  EXPECT_NEAR(lowest, -20, 140.f / 60);  // 20 past the target on the line from the start, within a frame
  EXPECT_NEAR(frames, 60, 2);            // 140 px at 140 px a second
  EXPECT_EQ(card->AnchoredPosition(), (engine::Vec2{0, 0}));

  menu.Changing_Hide(0, [&] { ++calls; });
  float highest = 0;
  const int back = s.FramesUntil([&] {
    highest = std::max(highest, card->AnchoredPosition().y);
    return calls > 1;
  });
  EXPECT_NEAR(highest, 105, 110.f / 60);  // the hide's own force
  EXPECT_NEAR(back, 60, 2);
  EXPECT_FALSE(card->GetObject().ActiveSelf());
}

TEST(ItemActive, ShowsAfterItsDelayUnlessHiddenMeanwhile) {
  MenuScene s;
  auto* root = s.Build("components:\n  RectTransform: {}\n  ItemActive: {}\n");
  auto* item = root->Find<ItemActive>();
  // Starts the item hidden so that its later activation can be observed.
  item->Set_Hide();
  auto* holder = s.Build("components:\n  MenuControl: {}\n");
  auto* host = holder->Find<MenuControl>();
  // The item's change is run by a menu on a separate object, which stays active while the item's
  // own object is switched off.
  host->Run(item->Changing_Show(0.5f, false));
  RunFrames(*s.engine, 20);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(item->IsChanging());
  host->Run(item->Changing_Hide(0, false));
  // 20 frames before and 40 now make one second, well past the 0.5 s at which the first show was
  // due.
  RunFrames(*s.engine, 40);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(item->IsChanging());

  // The same show left undisturbed arrives after its 30 frames, which proves that the hide was
  // what stopped the first one.
  host->Run(item->Changing_Show(0.5f, false));
  EXPECT_NEAR(s.FramesUntil([&] { return root->ActiveSelf(); }), 30, 1);
}

TEST(ButtonSwitch, ShowsOneOfItsTwoPicturesAndFlipsOnAClick) {
  MenuScene s;
  auto* root = s.Build(R"(
components:
  ButtonSwitch:
    imgOn: On
    imgOff: Off
children:
  On: {components: {RectTransform: {}, Image: {}}}
  Off: {components: {RectTransform: {}, Image: {}}}
)");
  auto* button = root->Find<ButtonSwitch>();
  button->SetSwitch(true);
  EXPECT_TRUE(button->Switch());
  EXPECT_FALSE(root->FindPath("Off")->ActiveSelf());
  // Calls the click handler directly, so no pointer input is involved.
  button->OnClick_Switch();
  EXPECT_FALSE(button->Switch());
  EXPECT_TRUE(root->FindPath("Off")->ActiveSelf());
  EXPECT_FALSE(root->FindPath("On")->ActiveSelf());
}

TEST(UiAnimations, RepeatWithoutLoopJumpsBackToItsStart) {
  MenuScene s;
  auto* root = s.Build(
      "components:\n  RectTransform: {}\n"
      "  AnimRepeat: {StartPoint: [0, 0], EndPoint: [60, 0], velocity: 120, isLoop: false}\n");
  auto* rect = root->Find<engine::RectTransform>();
  std::vector<float> xs;
  for (int i = 0; i < 70; ++i) {
    s.engine->RunFrame(false);
    xs.push_back(rect->AnchoredPosition().x);
  }
  // 2 px a frame: out in half a second, back to 0 at once, and out again.
  EXPECT_NEAR(xs[14], 30, 2.1f);
  // The first sample is skipped so that a start at 0 is not taken for the return. At 2 px a frame
  // the 60 px take 30 frames, which is index 29.
  const auto back = std::find(xs.begin() + 1, xs.end(), 0.f);
  ASSERT_NE(back, xs.end());
  EXPECT_NEAR(back - xs.begin(), 29, 1);
  EXPECT_GT(xs[45], 0);
  EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 60);
}

TEST(UiAnimations, RepeatWithLoopTurnsBack) {
  MenuScene s;
  auto* root = s.Build(
      "components:\n  RectTransform: {}\n"
      "  AnimRepeat: {StartPoint: [0, 0], EndPoint: [0, 30], velocity: 60}\n");
  auto* rect = root->Find<engine::RectTransform>();
  RunFrames(*s.engine, 45);  // 30 up in half a second, then 15 back down
  // The tolerance is about one frame of travel, 1 px at this velocity.
  EXPECT_NEAR(rect->AnchoredPosition().y, 15, 1.1f);
}

TEST(UiAnimations, HeartBeatRunsThroughItsScalesAndRestsBetweenBeats) {
  MenuScene s;
  auto* root = s.Build(
      "scale: [2, 2]\n"
      "components:\n  RectTransform: {}\n"
      "  AnimHeartBeat: {partScale: [2.5, 2.25], minVelocity: 3, isDelay: true, minDelay: 0.5}\n");
  float biggest = 0;
  int atRest = 0;
  for (int i = 0; i < 240; ++i) {
    s.engine->RunFrame(false);
    biggest = std::max(biggest, root->LocalScale().x);
    // Adds 1 for a frame at exactly the object's own scale, so each beat has to end on 2 itself
    // and not merely near it.
    atRest += root->LocalScale() == engine::Vec2{2, 2};
  }
  // The parts are absolute scales: multiplied by the object's own 2, the peak would be 5.
  EXPECT_FLOAT_EQ(biggest, 2.5f);
  // Out of 240 frames, more than 60 at rest show that the beat pauses, and fewer than 200 that it
  // keeps beating.
  EXPECT_GT(atRest, 60);  // the delays between beats, at the object's own scale
  EXPECT_LT(atRest, 200);
}

TEST(UiAnimations, RotationSpinsByItsVelocity) {
  MenuScene s;
  auto* root = s.Build("components:\n  AnimRotation: {velocity: -90}\n");
  RunFrames(*s.engine, 60);
  // The angle is in degrees and keeps its sign rather than wrapping to 270. One frame turns 1.5
  // degrees, just inside the tolerance.
  EXPECT_NEAR(root->LocalRotation(), -90, 1.6f);
}

}  // namespace
}  // namespace nubo
