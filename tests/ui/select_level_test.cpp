// The level select over a catalogue of three shown worlds (2, 3 and 1 levels) and a hidden fourth:
// what is open, how levels are numbered and starred, the strip's buttons and scroll, and the choice.
// Also the home background's fit to the view.

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "screens_fixture.h"
#include "ui/home/scale_background.h"
#include "ui/selectlevel/select_level_ui.h"

namespace nubo::testing {
namespace {

// Feeds the level select a small catalogue and checks what it displays and what it hands back. The
// text ends inside the SelectLevelUI entry, so whatever Open appends becomes an override of the
// screen. Open builds the scene, shows the screen with two counting callbacks and lets it settle;
// the helpers then read buttons, panels, numbers and stars from the object tree. Progress set
// through GameData outlives ClearScene, so some tests build the scene once to set progress and
// again to open the screen over it. The last test uses a scene of its own, for the background.
constexpr const char* kScene = R"(
children:
  Data:
    extends: prefabs/data/data_manager
    components:
      GameData:
        maps:
          - {folderName: 1_The_Forest, mapAvatar: "art/maps#map-1_The_Forest", levels: [{templateName: a}, {templateName: b}]}
          - {folderName: 2_The_Desert, mapAvatar: "art/maps#map-2_The_Desert", levels: [{templateName: a}, {templateName: b}, {templateName: c}]}
          - {folderName: 3_The_Snow, mapAvatar: "art/maps#map-3_The_Snow", levels: [{templateName: a}]}
          - {folderName: 4_The_Volcano, mapAvatar: "art/maps#map-4_The_Volcano", levels: [{templateName: a}]}
  Sound: {extends: prefabs/sound/sound_manager}
  Click: {extends: prefabs/sound/sound_ui}
  Localized: {extends: prefabs/localized/localized_manager}
  SelectLevelUI:
    extends: prefabs/ui/select_level_ui
)";

// `screen_` is null until Open and points into the scene it built, so the helpers need Open first,
// and again after ClearScene. The two counters are raised by the callbacks given to Show, which
// tells one call from two and a choice from a return home.
class SelectLevelTest : public ScreensTest {
 protected:
  /// The scene, with `extra` appended under the screen's own entry (overrides of the screen).
  SelectLevelUI& Open(const std::string& extra = "") {
    // `extra` has to be indented by four spaces, level with the `extends` line that ends kScene;
    // otherwise it would not belong to the screen.
    engine::Object& scene = Build(std::string(kScene) + extra);
    screen_ = scene.FindPath("SelectLevelUI");
    Frames(1);
    Screen().Show([this] { ++selected_; }, [this] { ++home_; });
    // Time for the screen to come up: Tap aims through CentreOf, which fails the test on an object
    // that cannot be touched yet.
    Frames(40);
    return Screen();
  }
  SelectLevelUI& Screen() { return *screen_->Find<SelectLevelUI>(); }
  // The world buttons in strip order. Buttons already marked for destruction are left out, so the
  // count is right even before the frame that removes them.
  std::vector<MapItem*> Maps() {
    std::vector<MapItem*> maps;
    for (const auto& child : screen_->FindPath("Panel/Strip/Maps")->Children())
      if (!child->Destroying())
        if (auto* map = child->Find<MapItem>()) maps.push_back(map);
    return maps;
  }
  // `n` is the place on the panel, counted from 1, not the number displayed: with the desert
  // chosen, Level(1) reads "3".
  engine::Object& Level(int n) { return *screen_->FindPath("Panel/Levels/Level" + std::to_string(n)); }
  // The sprite's name stands for the level's state: current, open or locked.
  std::string Panel(int n) { return Level(n).Find<engine::Image>()->GetSprite()->name; }
  // Returns "hidden" when the text object is switched off, which keeps that case apart from an
  // empty text.
  std::string Number(int n) {
    engine::Object& text = *Level(n).FindPath("Text");
    return text.ActiveSelf() ? text.Find<engine::UiText>()->GetText() : "hidden";
  }
  // One character a star: '-' switched off, '*' lit, 'o' any other sprite. A level with two stars
  // gives "**o".
  std::string Stars(int n) {
    std::string out;
    for (int k = 1; k <= 3; ++k) {
      engine::Object& star = *Level(n).FindPath("Stars/Star" + std::to_string(k));
      out += !star.ActiveSelf()                                                  ? '-'
             : star.Find<engine::Image>()->GetSprite()->name == "art/ui#star-on" ? '*'
                                                                                 : 'o';
    }
    return out;
  }
  // Press and release each run a frame, and the centre is worked out afresh for the release; two
  // more frames let the result show.
  void Tap(engine::Object& on) {
    Down(1, on);
    Up(1, on);
    Frames(2);
  }

  engine::Object* screen_ = nullptr;
  int selected_ = 0, home_ = 0;
};

TEST_F(SelectLevelTest, ANewInstallOpensOnlyTheFirstWorldAndItsFirstLevel) {
  Open();
  const std::vector<MapItem*> maps = Maps();
  ASSERT_EQ(maps.size(), 3u) << "one button a shown world, copies of the first";
  EXPECT_EQ(maps[0]->GetObject().Name(), "1_The_Forest");
  EXPECT_EQ(maps[2]->GetObject().Name(), "3_The_Snow");
  EXPECT_TRUE(maps[0]->IsSelect());
  EXPECT_FALSE(maps[0]->IsLock());
  EXPECT_TRUE(maps[1]->IsLock() && maps[2]->IsLock());
  EXPECT_NE(maps[0]->Find<engine::Image>()->GetColor(), maps[1]->Find<engine::Image>()->GetColor())
      << "locked worlds are tinted";
  // The plate matches the folder name 2_The_Desert without its number and with spaces for
  // underscores.
  EXPECT_EQ(maps[1]->GetObject().FindPath("Plate/Text")->Find<engine::UiText>()->GetText(), "The Desert");

  EXPECT_EQ(Panel(1), "art/home#level-current");
  EXPECT_EQ(Number(1), "1");
  // An open level without stars has three unlit ones, while a locked level switches them off
  // altogether.
  EXPECT_EQ(Stars(1), "ooo");
  EXPECT_EQ(Panel(2), "art/home#level-lock");
  EXPECT_EQ(Number(2), "hidden");
  EXPECT_EQ(Stars(2), "---");
  EXPECT_FALSE(Level(3).ActiveSelf()) << "the first world has two levels";

  // A locked world and a locked level do nothing.
  Tap(maps[1]->GetObject());
  EXPECT_EQ(Screen().SelectMap(), maps[0]);
  // Tap also checks that the object is touchable, so a locked level does receive the finger and
  // has to refuse it.
  Tap(Level(2));
  EXPECT_EQ(selected_, 0);
  EXPECT_TRUE(Screen().IsShow());
}

TEST_F(SelectLevelTest, LevelsAreNumberedAcrossTheCatalogueWithTheirStars) {
  // DataManager::Instance() and its maps are needed before stars can be set, hence a scene that is
  // thrown away again below.
  Build(std::string(kScene));     // the catalogue, to set progress on
  GameData::Set_CurrentLevel(3);  // the second level of the desert
  MapData* forest = DataManager::Instance()->GetGameData()->Item(0);
  forest->Item(0)->SetStar(2);
  forest->Item(1)->SetStar(3);
  // The first scene goes before Open builds the second, or two data managers would stand side by
  // side. The stars read below must therefore come from what was stored, not from the old objects.
  Engine().ClearScene();
  Open();
  EXPECT_EQ(Stars(1), "**o");
  EXPECT_EQ(Stars(2), "***");
  // Progress has moved on to the desert, so the forest's levels are open but no longer current.
  EXPECT_EQ(Panel(1), "art/home#level-open");

  const std::vector<MapItem*> maps = Maps();
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_FALSE(maps[1]->IsLock());
  Tap(maps[1]->GetObject());
  EXPECT_TRUE(maps[1]->IsSelect());
  EXPECT_FALSE(maps[0]->IsSelect()) << "one world is chosen at a time";
  EXPECT_EQ(Number(1), "3") << "the desert's first level follows the forest's two";
  EXPECT_EQ(Number(2), "4");
  EXPECT_EQ(Panel(2), "art/home#level-current");
  // Counted from zero the desert holds levels 2, 3 and 4. Progress stands at 3, so the third
  // panel, level 4, is still locked.
  EXPECT_EQ(Panel(3), "art/home#level-lock");
  EXPECT_TRUE(Level(3).ActiveSelf());

  // Choosing an open level stores it and hands back once.
  Tap(Level(2));
  // Both values count from zero: the forest's two levels plus index 1 in the desert make 3, and
  // the desert is map 1.
  EXPECT_EQ(GameData::LevelSelect(), 3);
  EXPECT_EQ(GameData::MapSelect(), 1);
  EXPECT_EQ(selected_, 1);
  EXPECT_FALSE(Screen().IsShow());

  // Shown again, it opens on the chosen world; Home hands back to home.
  Screen().Show([this] { ++selected_; }, [this] { ++home_; });
  Frames(40);
  EXPECT_EQ(Screen().SelectMap()->IndexMap(), 1);
  Tap(*screen_->FindPath("Home"));
  EXPECT_EQ(home_, 1);
  // Still the one choice from before: going home must not count as choosing a level.
  EXPECT_EQ(selected_, 1);
  EXPECT_FALSE(Screen().IsShow());
}

TEST_F(SelectLevelTest, SurplusWorldButtonsGo) {
  Open(R"(
    children:
      Panel:
        children:
          Strip:
            children:
              Maps:
                children:
                  Map2: {extends: prefabs/ui/map_item}
                  Map3: {extends: prefabs/ui/map_item}
                  Map4: {extends: prefabs/ui/map_item}
                  Map5: {extends: prefabs/ui/map_item}
)");
  EXPECT_EQ(Maps().size(), 3u);
  // Maps() already leaves out buttons marked for destruction; after one more frame the plain child
  // list has to agree, which shows that they are really gone.
  Frames(1);
  EXPECT_EQ(screen_->FindPath("Panel/Strip/Maps")->Children().size(), 3u);
}

// A strip narrower than its three buttons: the first world leaves it at its left end, the last at its
// right end, and the middle one sits in its middle.
TEST_F(SelectLevelTest, TheStripScrollsTheChosenWorldIntoViewWithinItsEnds) {
  Build(std::string(kScene));
  // Level 5, counted from zero, is the snow's only level (2 + 3 before it), so all three worlds
  // are open and can be chosen.
  GameData::Set_CurrentLevel(5);
  Engine().ClearScene();
  Open(R"(
    children:
      Panel:
        children:
          Strip:
            components:
              RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], sizeDelta: [500, 270]}
)");
  auto* viewport = screen_->FindPath("Panel/Strip")->Find<engine::RectTransform>();
  auto* content = screen_->FindPath("Panel/Strip/Maps")->Find<engine::RectTransform>();
  // How far the strip can slide. With a content of 800 in a viewport of 500, x would run from 0 at
  // the left end to -300 at the right. Were there no overflow, the three positions would be one
  // and the test would prove nothing.
  const float overflow = content->Size().x - viewport->Size().x;
  ASSERT_GT(overflow, 0);
  // Progress stands in the snow, yet the screen opens on the forest: it follows the selected
  // level, which has not been moved yet.
  EXPECT_EQ(content->AnchoredPosition().x, 0) << "the forest: the left end";

  struct Case {
    int level, map;
  };
  // Level 5 lies in map 2 and level 3 in map 1. Going to the right end first means the middle has
  // to be reached by scrolling back.
  for (const Case c : {Case{5, 2}, Case{3, 1}}) {
    SCOPED_TRACE(c.map);
    GameData::Level_SetSelect(c.level);
    // The strip is placed when the screen is shown, so a new selection needs a Hide, time to
    // leave, and another Show.
    Screen().Hide();
    Frames(30);
    Screen().Show({}, {});
    Frames(40);
    if (c.map == 2) {
      EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -overflow) << "the snow: the right end";
    } else {
      engine::Rect strip, button;
      ASSERT_TRUE(Engine().Ui().WindowRect(*screen_->FindPath("Panel/Strip"), strip));
      ASSERT_TRUE(Engine().Ui().WindowRect(Maps()[1]->GetObject(), button));
      // Compared in window coordinates, to within one point, so the check does not depend on how
      // the buttons are laid out inside the strip.
      EXPECT_NEAR(button.x + button.w / 2, strip.x + strip.w / 2, 1);
    }
  }
}

// The strip slides under a finger and the wheel, and stops at its ends.
TEST_F(SelectLevelTest, TheStripScrollsByDragAndByWheel) {
  Open(R"(
    children:
      Panel:
        children:
          Strip:
            components:
              RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], sizeDelta: [500, 270]}
)");
  auto* content = screen_->FindPath("Panel/Strip/Maps")->Find<engine::RectTransform>();
  const engine::Vec2 middle = CentreOf(*screen_->FindPath("Panel/Strip"));
  using Phase = engine::Input::Touch::Phase;
  Finger(1, Phase::Began, middle);
  // Ten steps of 10 points, each in a frame of its own, so the strip sees a drag and not one jump;
  // the release comes at the last point.
  for (int i = 1; i <= 10; ++i) Finger(1, Phase::Moved, middle - engine::Vec2{10.f * i, 0});
  Finger(1, Phase::Ended, middle - engine::Vec2{100, 0});
  // Two seconds' worth of frames at 60 a second, so that the position is read at rest.
  Frames(120);
  const float dragged = content->AnchoredPosition().x;
  EXPECT_LT(dragged, -40) << "dragged left, the strip shows more of its right";
  for (int i = 0; i < 40; ++i) {
    Engine().Input().WheelEvent(middle, -1);
    Frames(1);
  }
  Frames(120);
  const float wheeled = content->AnchoredPosition().x;
  EXPECT_LT(wheeled, dragged);
  // The lowest resting place is minus the overflow, content width less viewport width, with one
  // unit allowed for settling.
  EXPECT_GE(
      wheeled,
      -(content->Size().x - screen_->FindPath("Panel/Strip")->Find<engine::RectTransform>()->Size().x) - 1)
      << "it rests inside its right end";
}

// The meadow (wider than tall, though not as wide as a 16:9 view) is scaled by width and shows more
// of its top; the logo (far wider than the view) by height, centred.
TEST_F(SelectLevelTest, TheHomeBackgroundCoversTheView) {
  engine::Object& scene = Build(R"(
children:
  Camera:
    position: [1, 2]
    components:
      Camera: {orthographicSize: 5}
  Meadow:
    components:
      SpriteRenderer: {sprite: "art/home-bg#background"}
      ScaleBackground: {cam: ../Camera}
  Logo:
    components:
      SpriteRenderer: {sprite: "art/home#logo"}
      ScaleBackground: {cam: ../Camera}
)");
  Frames(1);
  const auto* camera = scene.FindPath("Camera")->Find<engine::Camera>();
  // The orthographic size is half the view's height, so 5 gives 10; at 16:9 the width is then
  // about 17.8.
  const float viewHeight = 10, viewWidth = viewHeight * camera->Aspect();
  for (const char* name : {"Meadow", "Logo"}) {
    SCOPED_TRACE(name);
    engine::Object& picture = *scene.FindPath(name);
    const engine::Vec2 size = picture.Find<engine::SpriteRenderer>()->GetSprite()->Size();
    const float scale = picture.LocalScale().x;
    EXPECT_EQ(picture.LocalScale().y, scale);
    EXPECT_GE(size.x * scale, viewWidth - 1e-3f);
    EXPECT_GE(size.y * scale, viewHeight - 1e-3f);
    // The camera stands at (1, 2), away from the origin, so a picture that ignored it would fail
    // here and in the height check.
    EXPECT_FLOAT_EQ(picture.Position().x, 1);
    // To cover the view the larger of the two ratios has to win. A picture 16 by 12 in a view 17.8
    // by 10 needs 1.11 for its width but only 0.83 for its height, so width decides.
    const bool byWidth = viewWidth / size.x > viewHeight / size.y;
    EXPECT_EQ(byWidth, std::string(name) == "Meadow");
    // A picture scaled by width is raised by a quarter of its surplus height: 14 units in a view
    // of 10 give 1, so y becomes 3.
    const float up = byWidth ? (size.y * scale - viewHeight) * 0.25f : 0;
    EXPECT_NEAR(picture.Position().y, 2 + up, 1e-4f);
    if (byWidth) {
      EXPECT_GT(up, 0);
    }
  }
}

}  // namespace
}  // namespace nubo::testing
