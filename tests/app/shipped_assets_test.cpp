// Every shipped asset loads: prefabs and scenes build, rigs and atlases read, every sound is baked.
// A file of a kind this test does not know fails it, so that a new kind of asset gets its check.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/rig.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "support/test_engine.h"
#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/localized/language_data_row.h"

namespace fs = std::filesystem;

namespace {

std::string Relative(const fs::path& file, const fs::path& root) {
  return fs::relative(file, root).replace_extension().generic_string();
}

TEST(ShippedAssets, EveryAssetLoads) {
  auto game = testing_support::MakeLogicEngine();
  engine::Engine& e = *game;
  const fs::path root = e.Config().assetDir;
  ASSERT_TRUE(fs::is_directory(root)) << root;
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    const std::string top = fs::relative(file, root).begin()->string();
    const std::string ext = file.extension().string();
    const std::string name = Relative(file, root);
    std::string error;
    SCOPED_TRACE(name + ext);
    if (file.filename() == "CMakeLists.txt" || ext == ".md" || name == "settings" || name == "physics") {
      continue;  // build rules, notes, and the settings and physics layers that every launch reads
    } else if (top == "desktop") {
      continue;  // the icon and the menu entry are the desktop's, checked where they are installed
    } else if (top == "art" && ext == ".svg") {
      EXPECT_FALSE(e.Renderer().AtlasSprites(name).empty()) << "no baked atlas for " << name;
    } else if (top == "audio" && (ext == ".abc" || ext == ".sox")) {
      engine::AudioClip clip;
      EXPECT_TRUE(clip.Resolve(e.Assets(), name, error)) << error;
      EXPECT_GT(clip.Length(), 0.f);
    } else if (top == "rigs" && ext == ".yaml") {
      EXPECT_NE(engine::LoadRig(e.Assets(), name, error), nullptr) << error;
    } else if (name == "Level/legend") {
      continue;  // the marks that every level reads, and so checks, with its own
    } else if (top == "data" && ext == ".yaml") {
      continue;  // records are typed: each is read, and checked, by the prefabs that name it
    } else if (name == "languages" && ext == ".csv") {
      auto text = e.Assets().ReadData("languages.csv", error);
      ASSERT_TRUE(text) << error;
      nubo::CsvParser parser(*text, ',', '"');
      EXPECT_NO_THROW({
        nubo::CsvDeserializer<nubo::LanguageDataRow> rows(parser, true, true);
        while (rows.Produce()) {
        }
      });
    } else if (ext == ".yaml" &&
               (top == "prefabs" || top == "scenes" || top == "Zandrel" || top == "Level")) {
      auto resource = e.Assets().Load(name, error);
      ASSERT_NE(resource, nullptr) << error;
      engine::Object* built = resource->Instantiate(nullptr, error);
      ASSERT_NE(built, nullptr) << error;
      built->DestroyImmediate();
    } else {
      ADD_FAILURE() << "no check for this kind of asset";
      continue;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(e.Log().ErrorCount(), 0u);
}

}  // namespace
