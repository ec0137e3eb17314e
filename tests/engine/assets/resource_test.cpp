// Loads complete after a fixed number of frames; a scene switch keeps persistent objects only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/components.h"
#include "engine/core/log.h"
#include "engine/render/render_fixture.h"
#include "support/test_engine.h"

namespace {

class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::TempFolder("resources");
    std::filesystem::create_directories(dir + "/scenes");
    std::ofstream(dir + "/scenes/a.yaml") << "children: {Hud: {}}\n";
    std::ofstream(dir + "/scenes/b.yaml") << "children: {Map: {}}\n";
    auto config = testing_support::LogicConfig();
    config.assetDir = dir;
    engine = std::make_unique<engine::Engine>(config);
  }
  std::string dir;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(ResourceTest, RequestsCompleteAfterFixedFramesWithProgress) {
  auto request = engine->Assets().LoadAsync("scenes/a");
  float last = request->Progress();
  int frames = 0;
  while (!request->IsDone()) {
    engine->RunFrame(false);
    EXPECT_GE(request->Progress(), last);
    last = request->Progress();
    ASSERT_LT(++frames, 100);
  }
  EXPECT_EQ(frames, engine::ResourceRequest::kFrames);
  ASSERT_NE(request->Get(), nullptr);

  auto missing = engine->Assets().LoadAsync("scenes/none");
  testing_support::RunFrames(*engine, engine::ResourceRequest::kFrames);
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->Get(), nullptr);
  EXPECT_NE(missing->Error().find("scenes/none"), std::string::npos);
}

// Play must not wait for files, so a file is opened once however often it is asked for, and the
// count shows it.
TEST_F(ResourceTest, AFileIsOpenedOnceHoweverOftenItIsRead) {
  engine::Assets& assets = engine->Assets();
  const auto before = assets.FileOpens();
  std::string error;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(assets.Load("scenes/a", error), nullptr) << error;
    EXPECT_TRUE(assets.ReadData("scenes/b.yaml", error)) << error;
  }
  EXPECT_EQ(assets.FileOpens(), before + 2);
  // A file that is not there is looked for each time: each try is a wait.
  EXPECT_FALSE(assets.ReadData("scenes/none.yaml", error));
  EXPECT_FALSE(assets.ReadData("scenes/none.yaml", error));
  EXPECT_EQ(assets.FileOpens(), before + 4);
}

TEST_F(ResourceTest, SceneSwitchWaitsForActivationAndKeepsPersistentObjects) {
  engine::Object* scene = engine->Assets().LoadScene("scenes/a");
  engine->CreateObject("DataManager").SetPersistent(true);
  engine::Object& inside = engine->CreateObject("Sound", scene->FindPath("Hud"));
  inside.SetLocalPosition({2, 3});
  inside.SetPersistent(true);
  auto request = engine->Assets().LoadSceneAsync("scenes/b");
  request->SetAllowActivation(false);
  testing_support::RunFrames(*engine, 20);
  EXPECT_FLOAT_EQ(request->Progress(), engine::ResourceRequest::kHeldProgress);
  EXPECT_NE(engine->FindPath("a"), nullptr);
  request->SetAllowActivation(true);
  engine->RunFrame(false);
  EXPECT_EQ(engine->FindPath("a"), nullptr);
  EXPECT_NE(engine->FindPath("b/Map"), nullptr);
  EXPECT_NE(engine->FindPath("DataManager"), nullptr);
  ASSERT_NE(engine->FindPath("Sound"), nullptr) << "a persistent object inside the old scene outlives it";
  EXPECT_EQ(engine->FindPath("Sound")->Position(), (engine::Vec2{2, 3}));
  EXPECT_EQ(engine->Assets().SceneName(), "scenes/b");
}

// Behind a title, a scene is made ready a piece a frame: each prefab it extends is read, with its
// art, in a frame of its own, then the scene's own file; building the scene then opens no file. A
// base that cannot be read is left to the scene's load to report.
TEST(WarmAhead, EachPieceOfASceneIsReadyInAFrameOfItsOwnAndItsBuildOpensNoFile) {
  const std::string dir = testing_support::TempFolder("warm");
  std::filesystem::create_directories(dir + "/scenes");
  std::filesystem::create_directories(dir + "/prefabs");
  std::ofstream(dir + "/scenes/play.yaml")
      << "children:\n"
         "  Hud: {extends: prefabs/hud}\n"
         "  World: {children: {Tile: {extends: prefabs/tile}}}\n"
         "  Own: {components: {SpriteRenderer: {sprite: 'art/test#green'}}}\n";
  std::ofstream(dir + "/scenes/broken.yaml") << "children: {Gone: {extends: prefabs/gone}}\n";
  std::ofstream(dir + "/prefabs/hud.yaml") << "components: {SpriteRenderer: {sprite: 'art/test#red'}}\n";
  std::ofstream(dir + "/prefabs/tile.yaml") << "components: {SpriteRenderer: {sprite: 'art/test#green'}}\n";
  auto config = testing_support::LogicConfig();
  config.assetDir = dir;
  config.bakedDir = engine::testing::RenderFixtures();
  engine::Engine e(config, engine::RegisterEngineComponents);
  engine::Assets& assets = e.Assets();

  assets.WarmAhead("scenes/play");
  std::vector<std::uint64_t> opened;
  for (int frame = 0; frame < 5; ++frame) {
    const auto before = assets.FileOpens();
    e.RunFrame(false);
    opened.push_back(assets.FileOpens() - before);
  }
  EXPECT_GT(opened[0], 1U) << "the hud, with its atlas";
  EXPECT_EQ(opened[1], 1U) << "the tile, whose atlas is read already";
  for (std::size_t i = 2; i < opened.size(); ++i) EXPECT_EQ(opened[i], 0U) << "frame " << i;
  const auto before = assets.FileOpens();
  ASSERT_NE(assets.LoadScene("scenes/play"), nullptr);
  EXPECT_EQ(assets.FileOpens(), before);
  for (const char* path : {"play/Hud", "play/World/Tile", "play/Own"})
    EXPECT_NE(e.FindPath(path), nullptr) << path;

  assets.WarmAhead("scenes/broken");
  testing_support::RunFrames(e, 3);
  EXPECT_EQ(e.Log().ErrorCount(), 0U) << "warming reports nothing";
  EXPECT_EQ(assets.LoadScene("scenes/broken"), nullptr);
  ASSERT_FALSE(e.Log().Lines().empty());
  EXPECT_NE(e.Log().Lines().back().text.find("prefabs/gone"), std::string::npos)
      << e.Log().Lines().back().text;
}

}  // namespace
