// Loads complete after a fixed number of frames; a scene switch keeps persistent objects only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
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

}  // namespace
