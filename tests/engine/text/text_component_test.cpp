// The two text components as prefabs write them, and as game code drives them: world texts follow
// their object, UI texts lay out again when their text, font or rectangle changes.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"

using engine::FontRef;
using engine::Object;
using engine::TextRenderer;
using engine::UiText;
using engine::Vec2;

namespace {

class TextComponentTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();

  Object* Build(const std::string& yaml, std::string& error) {
    auto& loader = engine->Assets().Prefabs();
    auto prefab = loader.Parse(yaml, "test.yaml", error);
    return prefab ? loader.Instantiate(*prefab, nullptr, error) : nullptr;
  }
};

TEST_F(TextComponentTest, PrefabsSetEveryStyleField) {
  std::string error;
  Object* root = Build(R"(
components:
  UiText: {text: "مرحبا 120", font: NotoSansArabic, size: 60, color: "#ffd04a", outlineWidth: 0,
           align: Right, verticalAlign: Top, wrap: false, bestFit: true, minSize: 20, lineSpacing: 1.2}
children:
  Score:
    components:
      TextRenderer: {text: "+200", size: 0.4, outlineColor: "#2a1c4d", outlineDrop: 0, box: [2, 0.5],
                     sortingLayer: Effects, sortingOrder: 7}
)",
                       error);
  ASSERT_NE(root, nullptr) << error;
  const auto* ui = root->Find<UiText>();
  const engine::TextStyle& s = ui->Style();
  EXPECT_EQ(ui->GetText(), "مرحبا 120");
  EXPECT_EQ(s.font.Path(), "NotoSansArabic");
  EXPECT_EQ(s.size, 60);
  EXPECT_NEAR(s.color.r, 1, 1e-6);
  EXPECT_NEAR(s.color.b, 0x4a / 255.f, 1e-6);
  EXPECT_EQ(s.outlineWidth, 0);
  EXPECT_EQ(s.align, engine::TextAlign::Right);
  EXPECT_EQ(s.verticalAlign, engine::TextVerticalAlign::Top);
  EXPECT_FALSE(s.wrap);
  EXPECT_TRUE(s.bestFit);
  EXPECT_EQ(s.minSize, 20);
  EXPECT_FLOAT_EQ(s.lineSpacing, 1.2f);

  const auto* world = root->FindPath("Score")->Find<TextRenderer>();
  EXPECT_EQ(world->DisplayedText(), "+200");
  EXPECT_EQ(world->Size(), 0.4f);
  EXPECT_NEAR(world->OutlineColor().r, 0x2a / 255.f, 1e-6);
  EXPECT_EQ(world->Style().outlineDrop, 0);
  EXPECT_EQ(world->BoxSize(), (Vec2{2, 0.5f}));
  EXPECT_EQ(world->SortingOrder(), 7);
  EXPECT_EQ(world->GetSortingLayer(), engine::SortingLayer::Effects);

  // An unknown font is a fault of the prefab, not a silent fallback.
  EXPECT_EQ(Build("components: {UiText: {font: Comic}}", error), nullptr);
  EXPECT_NE(error.find("no font named Comic"), std::string::npos) << error;
}

TEST_F(TextComponentTest, WorldTextIsCentredOnItsObjectAndFollowsIt) {
  Object& o = engine->CreateObject("Score");
  auto& text = o.Add<TextRenderer>();
  text.SetText("1000");
  o.SetPosition({5, 2});
  const engine::Rect at = text.Bounds();
  EXPECT_NEAR(at.Center().x, 5, 0.02f);
  EXPECT_NEAR(at.Center().y, 2, 0.06f);
  // Four digits of half a unit, outlined: about a unit and a half wide, under a unit high.
  EXPECT_GT(at.w, 1.1f);
  EXPECT_LT(at.w, 1.8f);
  EXPECT_LT(at.h, 0.8f);

  // Moving, growing and mirroring the object move the text; a new text measures anew.
  o.SetPosition({-3, 0});
  o.SetLocalScale({-2, 2});
  const engine::Rect moved = text.Bounds();
  EXPECT_NEAR(moved.Center().x, -3, 0.04f);
  EXPECT_NEAR(moved.w, 2 * at.w, 0.01f);
  text.SetText("10");
  EXPECT_LT(text.Bounds().w, moved.w * 0.6f);
  EXPECT_LT(text.MeasuredSize().x, text.Bounds().w);  // measured before scale and outline
}

TEST_F(TextComponentTest, UiTextLaysOutAgainWhenItsInputsChange) {
  Object& o = engine->CreateObject("Title");
  auto& ui = o.Add<UiText>();
  ui.SetText("Play");
  const float latin = ui.LayoutIn({800, 100}).size.x;
  EXPECT_GT(latin, 0);

  // Swapping the font for a language's font: the same word, drawn with the Japanese face's Latin.
  ui.SetFont(FontRef(engine::Text::FontForLanguage("ja")));
  const float japanese = ui.LayoutIn({800, 100}).size.x;
  EXPECT_NE(japanese, latin);

  // A new text, a narrower rectangle with best fit, and a colour each take effect on the next layout.
  ui.SetText("Xem quảng cáo để nhận xu");
  ui.SetBestFit(true);
  const engine::TextLayout& fitted = ui.LayoutIn({200, 60});
  EXPECT_LT(fitted.fontSize, engine::UiText::kDefaultSize);
  EXPECT_LE(fitted.size.y, 60);
  ui.SetColor(engine::kTextOnPaper);
  EXPECT_EQ(ui.LayoutIn({200, 60}).quads.back().color, engine::kTextOnPaper);

  // A fade keeps the glyphs where they were, each in the colour that laying out anew would give it.
  ui.SetOutlineColor(engine::Color::White());
  ui.SetColor(engine::kTextOnPaper.WithAlpha(0.3f));
  const engine::TextLayout& faded = ui.LayoutIn({200, 60});
  const engine::TextLayout fresh = engine->Text().Layout(ui.GetText(), ui.Style(), {200, 60});
  ASSERT_EQ(faded.quads.size(), fresh.quads.size());
  for (std::size_t i = 0; i < fresh.quads.size(); ++i) {
    EXPECT_EQ(faded.quads[i].rect, fresh.quads[i].rect) << i;
    EXPECT_EQ(faded.quads[i].color, fresh.quads[i].color) << i;
  }
  EXPECT_EQ(faded.quads.front().color, engine::Color::White().WithAlpha(0.3f)) << "the outline fades too";
}

// A text that is built hidden and filled in later (a badge's count, a score) has its glyphs from the start.
TEST_F(TextComponentTest, AHiddenTextMakesItsGlyphsWhenItIsBuilt) {
  std::string error;
  Object* root = Build(R"(
children:
  Badge:
    active: false
    components:
      UiText: {text: "", size: 32}
  Bonus:
    children:
      Score:
        active: false
        components:
          TextRenderer: {size: 0.42}
)",
                       error);
  ASSERT_NE(root, nullptr) << error;
  const std::size_t made = engine->Text().CachedGlyphCount();
  EXPECT_GT(made, 0u);
  Object* badge = root->FindPath("Badge");
  badge->SetActive(true);
  auto* count = badge->Find<UiText>();
  for (const char* shown : {"-1", "+25", "980"}) {
    count->SetText(shown);
    EXPECT_FALSE(count->LayoutIn({96, 46}).quads.empty());
  }
  Object* score = root->FindPath("Bonus/Score");
  score->SetActive(true);
  score->Find<TextRenderer>()->SetText("-170");
  EXPECT_GT(score->Find<TextRenderer>()->Bounds().w, 0);
  EXPECT_EQ(engine->Text().CachedGlyphCount(), made);
}

}  // namespace
