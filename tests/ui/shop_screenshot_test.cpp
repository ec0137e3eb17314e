// The shop and the lucky wheel over the forest, drawn offscreen by the real renderer at 4:3, 16:9
// and 21:9, and in German, Arabic and Japanese: pictures to look at, and a check that every text
// fits its box once best fit has done its work.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game.h"
#include "data/user_data.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "toolkit/localized/language_control.h"
#include "ui/luckywheel/lucky_wheel_ui.h"
#include "ui/shop/shop_ui.h"

namespace nubo {
namespace {

// Draws the dialogs over a forest backdrop, once for each Look, and measures their texts. SetUp
// builds an engine of the wanted size, stores the language before the localized manager exists,
// then adds the backdrop, the data and a filled wallet. A test shows its dialog, lets frames run
// undrawn, takes a Shot and calls ExpectTextsFit. The pictures are only written, not compared with
// anything; what can fail is a text outside its box, a logged error or a step that does not
// succeed.
constexpr const char* kForest = R"(
children:
  Camera:
    components:
      Camera: {orthographicSize: 5, backgroundColor: "#45b0f5"}
  Sky: {scale: 3, components: {SpriteRenderer: {sprite: "art/forest#sky", sortingLayer: Background, sortingOrder: 0}}}
  Far: {position: [0, -0.4], scale: 3, components: {SpriteRenderer: {sprite: "art/forest#far", sortingLayer: Background, sortingOrder: 1}}}
  Mid: {position: [0, -0.9], scale: 3, components: {SpriteRenderer: {sprite: "art/forest#mid", sortingLayer: Background, sortingOrder: 2}}}
  Near: {position: [0, -1.3], scale: 3, components: {SpriteRenderer: {sprite: "art/forest#near", sortingLayer: Background, sortingOrder: 3}}}
)";

// One variant of the run. The height is fixed at 1080, so 1440, 1920 and 2520 give 4:3, 16:9 and
// 21:9. `name` ends up in both the test's name and the picture's file name, so it must be unique
// and hold only letters, digits or underscores.
struct Look {
  const char* name;
  int width;
  const char* language;  // empty: English
};

class DialogScreenshot : public ::testing::TestWithParam<Look> {
 protected:
  // The engine is built here and not in a constructor because the ASSERT macros return from the
  // function, which a constructor does not allow.
  void SetUp() override {
    // The last argument, 0, leaves a value that is already set in the environment alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::EngineConfig config;
    config.audio = false;
    config.width = GetParam().width;
    config.height = 1080;
    config.now = "2026-03-01T12:00:00";
    e_ = std::make_unique<engine::Engine>(config, RegisterAllComponents);
    ASSERT_TRUE(e_->Window().Ok()) << e_->Window().Error();
    PrepareEngine(*e_);
    // An empty string, tested by its first character, leaves the setting untouched. It has to be
    // written before the localized manager is instantiated below.
    if (*GetParam().language) e_->Settings().SetString("LocalizedManager.Language", GetParam().language);
    std::string error;
    auto forest = e_->Assets().Prefabs().Parse(kForest, "forest.yaml", error);
    ASSERT_TRUE(forest) << error;
    ASSERT_TRUE(e_->Assets().Prefabs().Instantiate(*forest, nullptr, error)) << error;
    for (const char* path : {"prefabs/data/data_manager", "prefabs/localized/localized_manager"})
      ASSERT_TRUE(e_->Assets().Prefabs().Instantiate(path)) << path;
    e_->CreateObject("Language").Add<LanguageControl>();
    UserData::AddCoin(1250);
    UserData::AddItemSuper(2);
  }
  /// Frames without drawing; the shot draws the last one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e_->RunFrame(false);
  }
  // Draws one frame and saves it, for instance as shop-Weapons-4x3.png in the test's temporary
  // directory. A failed save ends only this helper; the test goes on.
  void Shot(const std::string& what) {
    e_->RunFrame(true);
    const std::string file = ::testing::TempDir() + "/" + what + "-" + GetParam().name + ".png";
    ASSERT_TRUE(e_->Renderer().Screenshot(file)) << file;
  }
  /// Every text shown under `root` fits its box.
  void ExpectTextsFit(engine::Object& root) {
    // FindAll covers the whole engine, so each text climbs its parents until it meets `root` or
    // runs out; texts outside `root`, empty ones and inactive ones are skipped.
    for (engine::UiText* text : e_->FindAll<engine::UiText>()) {
      engine::Object* up = &text->GetObject();
      while (up && up != &root) up = up->Parent();
      if (!up || text->GetText().empty() || !text->GetObject().ActiveInHierarchy()) continue;
      const engine::Vec2 box = text->GetObject().Find<engine::RectTransform>()->Size();
      const engine::TextLayout& laid = text->LayoutIn(box);
      // One unit of slack takes up rounding in the layout.
      EXPECT_LE(laid.size.x, box.x + 1) << text->GetObject().Path() << ": " << text->GetText();
      EXPECT_LE(laid.size.y, box.y + 1) << text->GetObject().Path() << ": " << text->GetText();
    }
  }

  std::unique_ptr<engine::Engine> e_;
};

TEST_P(DialogScreenshot, TheShopsPages) {
  // As home has it: with the skins.
  std::string error;
  // The override gives the shop its home form, since inside a level the Skins tab is left out and
  // the loop below needs it.
  auto prefab = e_->Assets().Prefabs().Parse(
      "extends: prefabs/ui/shop_ui\ncomponents: {ShopUI: {isInGame: false}}\n", "home_shop.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* shop = e_->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  ASSERT_TRUE(shop) << error;
  shop->Find<ShopUI>()->Show(nullptr);
  Frames(60);
  for (const char* tab : {"Weapons", "Boosters", "Skins"}) {
    // Clicked directly, without a finger: the page is what matters here, not the hit test.
    shop->FindPath(std::string("Panel/Tabs/") + tab)->Find<engine::Button>()->Click();
    Frames(20);
    Shot(std::string("shop-") + tab);
    ExpectTextsFit(*shop);
  }
  EXPECT_EQ(e_->Log().ErrorCount(), 0u);
}

TEST_P(DialogScreenshot, TheLuckyWheel) {
  engine::Object* wheel = e_->Assets().Prefabs().Instantiate("prefabs/ui/lucky_wheel_ui");
  ASSERT_TRUE(wheel);
  // One minute before the engine's fixed clock of 12:00:00, and written before Show so that the
  // wheel opens with it.
  e_->Settings().SetString(LuckyWheelUI::KEY_ADS_DATE_TIME, "2026-03-01T11:59:00");
  wheel->Find<LuckyWheelUI>()->Show();
  Frames(90);
  Shot("wheel");
  ExpectTextsFit(*wheel);
  wheel->FindPath("Panel/Play")->Find<engine::Button>()->Click();
  // Few enough frames to catch the wheel while it turns; the texts were measured before the spin,
  // with the wheel at rest.
  Frames(150);
  Shot("wheel-spinning");
  EXPECT_EQ(e_->Log().ErrorCount(), 0u);
}

// Six looks for two tests make twelve runs. Japanese is drawn at the narrowest width, the other
// two languages at 16:9.
INSTANTIATE_TEST_SUITE_P(Looks, DialogScreenshot,
                         ::testing::Values(Look{"4x3", 1440, ""}, Look{"16x9", 1920, ""},
                                           Look{"21x9", 2520, ""}, Look{"German", 1920, "German"},
                                           Look{"Arabic", 1920, "Arabic"},
                                           Look{"Japanese", 1440, "Japanese"}),
                         [](const ::testing::TestParamInfo<Look>& look) {
                           // Replaces the running index in the test's name, so a failure reads as
                           // "German" or "4x3".
                           return std::string(look.param.name);
                         });

}  // namespace
}  // namespace nubo
