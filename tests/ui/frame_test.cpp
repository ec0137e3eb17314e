// The intro into play or home, the scene switch behind the loading bar, and the toast.

#include <string>

#include "engine/platform/settings_store.h"
#include "screens_fixture.h"
#include "toolkit/sound/sound_item_pooling.h"
#include "ui/frame/intro_ui.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/loading_ui.h"
#include "ui/frame/message_ui.h"

namespace nubo::testing {
namespace {

// The shipped intro, switching to two small shipped prefabs in place of the real scenes, so that
// the test sees which one it opened.
constexpr const char* kIntro = R"(
extends: scenes/intro
children:
  Intro:
    components:
      LoadScene: {sceneGamePlay: prefabs/sound/sound_ui, sceneHome: prefabs/ui/message_ui}
)";

class FrameTest : public ScreensTest {
 protected:
  std::string LoadingText(engine::Object& scene) {
    return scene.FindPath("Loading/Bar/Text")->Find<engine::UiText>()->GetText();
  }
  /// Runs until the intro has switched scenes; returns the scene opened.
  std::string RunIntro() {
    // The switch is noticed by the change of scene name. If none comes within ten seconds the old
    // name is returned, and the caller's comparison fails where an open loop would hang.
    const std::string before = Engine().Assets().SceneName();
    Build(kIntro);
    for (int i = 0; i < 60 * 10 && Engine().Assets().SceneName() == before; ++i) Frames(1);
    return Engine().Assets().SceneName();
  }
};

TEST_F(FrameTest, TheFirstLaunchGoesIntoPlayAndClearsTheFlagLaterLaunchesGoHome) {
  EXPECT_TRUE(IntroUI::AutoPlay()) << "a new install has never played";
  EXPECT_EQ(RunIntro(), "prefabs/sound/sound_ui");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Engine().Settings().GetInt(IntroUI::KEY_AUTO_PLAY, -1), 0);

  // A later launch on the same save.
  Engine().ClearScene();
  EXPECT_EQ(RunIntro(), "prefabs/ui/message_ui");
  EXPECT_EQ(Engine().Log().ErrorCount(), 0u);
}

TEST_F(FrameTest, TheIntroBarEndsOnExactlyOneHundredAndTheSwitchStartsTheFrameAfter) {
  engine::Object& scene = Build(kIntro);
  auto* load = scene.FindPath("Intro")->Find<LoadScene>();
  auto* bar = scene.FindPath("Loading")->Find<LoadingUI>();
  int frames = 0;
  // Stops at 480 frames, 60 more than the bar should need, so a stuck bar fails the count below
  // and doesn't hang the test.
  while (bar->LoadProcess() < 1 && frames < 60 * 8) {
    EXPECT_FALSE(load->IsLoading());
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 7 * 60, 1) << "seven seconds of frames";
  EXPECT_EQ(LoadingText(scene), "LOADING 100%");
  EXPECT_FALSE(load->IsLoading()) << "the full bar is shown for one frame first";
  // This one frame separates the full bar from the switch; starting the switch in the same frame
  // would reset the text before "100%" was ever drawn.
  Frames(1);
  EXPECT_TRUE(load->IsLoading());
  EXPECT_EQ(LoadingText(scene), "LOADING 0%") << "the switch starts its own bar";
}

TEST_F(FrameTest, TheBarStaysInsideItsFrameAndNeverReadsOverOneHundred) {
  engine::Object& screen = Spawn("prefabs/ui/loading_ui");
  auto* bar = screen.Find<LoadingUI>();
  auto* frame = screen.FindPath("Bar")->Find<engine::RectTransform>();
  auto* fill = screen.FindPath("Bar/Fill")->Find<engine::RectTransform>();
  // The fill's distance from the left edge is also kept free on the right, so a full bar is the
  // frame's width less twice this margin.
  const float margin = fill->AnchoredPosition().x;
  struct Case {
    float value, fraction;
    const char* text;
  };
  // Values outside 0 to 1 are held to the ends: 0.95 / 0.9 is about 1.06 and reads 100%, and -2
  // reads 0%. The text shows whole percents, so 12.5 reads 12.
  for (const Case& c :
       {Case{0, 0, "LOADING 0%"}, Case{0.125f, 0.125f, "LOADING 12%"}, Case{0.5f, 0.5f, "LOADING 50%"},
        Case{0.95f / 0.9f, 1, "LOADING 100%"}, Case{-2, 0, "LOADING 0%"}}) {
    bar->SetLoadProcess(c.value);
    EXPECT_FLOAT_EQ(bar->LoadProcess(), c.fraction);
    EXPECT_FLOAT_EQ(fill->Size().x, c.fraction * (frame->Size().x - 2 * margin)) << c.value;
    EXPECT_EQ(screen.FindPath("Bar/Text")->Find<engine::UiText>()->GetText(), c.text);
  }
}

TEST_F(FrameTest, ASecondRequestDuringASwitchIsDroppedAndTheSwitchLetsTheSceneIn) {
  engine::Object& scene = Build(R"(
children:
  Loading: {extends: prefabs/ui/loading_ui}
  Switch:
    components:
      LoadScene: {loadingUI: ../Loading, sceneHome: prefabs/sound/sound_ui, sceneGamePlay: prefabs/ui/message_ui}
)");
  auto* load = scene.FindPath("Switch")->Find<LoadScene>();
  auto* bar = scene.FindPath("Loading")->Find<LoadingUI>();
  load->Load_Home();
  EXPECT_TRUE(load->IsLoading());
  EXPECT_TRUE(bar->IsShow());
  // These two requests come while the first is under way. Play and home open different prefabs, so
  // the scene name at the end tells which request was served.
  load->Load_Home();
  load->Load_GamePlay();
  float last = 0;
  // The scene built from text has no name, so a name appearing means that the switch is done. The
  // name is tested before each read of the bar, because the bar goes away with the old scene.
  for (int i = 0; i < 120 && Engine().Assets().SceneName().empty(); ++i) {
    EXPECT_GE(bar->LoadProcess(), last) << "the bar only fills";
    last = bar->LoadProcess();
    Frames(1);
  }
  EXPECT_EQ(Engine().Assets().SceneName(), "prefabs/sound/sound_ui") << "the first request wins";
  EXPECT_EQ(Engine().FindAll<LoadScene>(true).size(), 0u) << "the old scene went with its screen";
}

TEST_F(FrameTest, TheLastToastWinsUnrollsOverAPausedGameAndHidesItself) {
  Spawn("prefabs/sound/sound_manager");
  Spawn("prefabs/localized/localized_manager");
  engine::Object& screen = Spawn("prefabs/ui/message_ui");
  auto* toast = screen.Find<MessageUI>();
  auto* text = screen.FindPath("Banner/Mask/Row/Text")->Find<engine::UiText>();
  engine::Object* icon = screen.FindPath("Banner/Mask/Row/Icon");
  auto* banner = screen.FindPath("Banner")->Find<engine::RectTransform>();
  auto* pool = Engine().FindFirst<SoundItemPooling>();
  // With the time scale at 0 a toast driven by scaled time would neither unroll nor leave.
  Engine().SetTimeScale(0);  // the shop stops the game

  toast->Show_GetCoin(50);
  Frames(1);
  EXPECT_EQ(text->GetText(), "YOU GET 50");
  EXPECT_TRUE(icon->ActiveSelf());
  // Comes one frame after the first toast, so it has to replace the text and take away the coin
  // icon while the first is still unrolling.
  toast->Show_PurchaseSuccess();
  Frames(1);
  EXPECT_EQ(text->GetText(), "PURCHASE SUCCESSFUL");
  EXPECT_FALSE(icon->ActiveSelf()) << "a notice has no icon";
  EXPECT_EQ(pool->InUseCount(), 2) << "each toast plays its sound";
  EXPECT_TRUE(toast->IsShow());

  // Counted from the second toast: the banner is at full width after 31 frames, still there after
  // 91 and gone after 151, so it leaves between about 1.5 and 2.5 s.
  Frames(30);
  EXPECT_FLOAT_EQ(banner->Size().x, 900) << "unrolled in unscaled time";
  Frames(60);
  EXPECT_TRUE(toast->IsShow()) << "it stays for its delay";
  Frames(60);
  EXPECT_FALSE(toast->IsShow());

  toast->Show_UnlockSuccess();
  Frames(1);
  EXPECT_EQ(text->GetText(), "UNLOCK SUCCESSFUL");
  EXPECT_TRUE(toast->IsShow()) << "a hidden toast comes back";
}

}  // namespace
}  // namespace nubo::testing
