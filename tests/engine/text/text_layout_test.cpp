// Laying text out in boxes: wrapping, alignment, best fit, the order of outlines and fills, and the
// glyph atlas that every text shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/text.h"
#include "engine/render/text_atlas.h"
#include "support/test_engine.h"

using engine::Rect;
using engine::Text;
using engine::TextAlign;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

namespace {

/// The rectangle around every quad of a layout.
Rect Extent(const TextLayout& layout) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& q : layout.quads) {
    x0 = std::min(x0, q.rect.x);
    y0 = std::min(y0, q.rect.y);
    x1 = std::max(x1, q.rect.XMax());
    y1 = std::max(y1, q.rect.YMax());
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TextStyle Plain(float size) {
  TextStyle style = TextStyle::OnPaper(size);
  style.align = TextAlign::Left;
  style.verticalAlign = engine::TextVerticalAlign::Top;
  return style;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  Text& text = engine->Text();
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  TextStyle style = Plain(40);
  style.wrap = true;
  const float oneLine = text.Layout("Watch advert", style, {}).size.x;

  // A box a little wider than "Watch advert" holds it; a narrower one breaks it at the space.
  EXPECT_EQ(text.Layout("Watch advert", style, {oneLine + 1, 0}).lineCount, 1);
  const TextLayout two = text.Layout("Watch advert", style, {oneLine - 1, 0});
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_LE(two.size.x, oneLine - 1);
  EXPECT_LE(Extent(two).XMax(), oneLine);

  // A word longer than the box stays whole; a Japanese sentence breaks between its characters.
  EXPECT_EQ(text.Layout("Unbreakable", style, {80, 0}).lineCount, 1);
  style.font = engine::FontRef("NotoSansCJK-JP");
  const TextLayout japanese = text.Layout("広告を見てコインをもらう", style, {200, 0});
  EXPECT_EQ(japanese.lineCount, 3);
  EXPECT_LE(japanese.size.x, 200);

  // A forced break, and lines that grow the height by the line spacing.
  style.wrap = false;
  const float h1 = text.Layout("a", style, {}).size.y;
  const float h2 = text.Layout("a\nb", style, {}).size.y;
  style.lineSpacing = 2;
  const float h2Spaced = text.Layout("a\nb", style, {}).size.y;
  EXPECT_GT(h2, h1);
  EXPECT_NEAR(h2Spaced - h1, 2 * (h2 - h1), 0.01f);
  EXPECT_EQ(text.Layout("", style, {}).size, (Vec2{}));
}

TEST_F(TextLayoutTest, EveryFontKeepsTheHeightOfALatinLine) {
  // A button laid out for English must not shrink its Arabic or Japanese caption for height alone.
  TextStyle style = Plain(60);
  style.bestFit = true;
  const Vec2 button{600, 90};
  const float latin = text.Layout("Play", style, button).size.y;
  for (const char* language : {"ar", "ja", "ko"}) {
    style.font = engine::FontRef(Text::FontForLanguage(language));
    const TextLayout layout = text.Layout(language[0] == 'a' ? "العب" : "プレイ", style, button);
    EXPECT_EQ(layout.size.y, latin) << language;
    EXPECT_EQ(layout.fontSize, 60) << language;
  }
}

TEST_F(TextLayoutTest, AlignsLinesInTheirBox) {
  struct Case {
    TextAlign align;
    engine::TextVerticalAlign vertical;
    float left, top;  // where the measured block should start, as a fraction of the free space
  };
  const Vec2 box{600, 300};
  for (const Case& c : {Case{TextAlign::Left, engine::TextVerticalAlign::Top, 0, 0},
                        Case{TextAlign::Center, engine::TextVerticalAlign::Middle, 0.5f, 0.5f},
                        Case{TextAlign::Right, engine::TextVerticalAlign::Bottom, 1, 1}}) {
    TextStyle style = Plain(50);
    style.align = c.align;
    style.verticalAlign = c.vertical;
    const TextLayout layout = text.Layout("Score", style, box);
    const Rect ink = Extent(layout);
    const float expectedLeft = (box.x - layout.size.x) * c.left;
    EXPECT_NEAR(ink.x, expectedLeft, 6);  // the ink starts near the pen, within a side bearing
    EXPECT_NEAR(ink.XMax(), expectedLeft + layout.size.x, 6);
    const float blockTop = (box.y - layout.size.y) * c.top;
    EXPECT_GE(ink.y, blockTop);
    EXPECT_LE(ink.YMax(), blockTop + layout.size.y);
  }
  // A zero box is a point: centred text straddles it.
  TextStyle centred;
  centred.size = 100;
  const Rect around = Extent(text.Layout("120", centred, {}));
  EXPECT_NEAR(around.Center().x, 0, 3);
  EXPECT_NEAR(around.Center().y, 0, 8);
}

TEST_F(TextLayoutTest, BestFitShrinksToTheBoxButNotBelowTheMinimum) {
  TextStyle style = Plain(80);
  style.bestFit = true;
  style.minSize = 10;
  const std::string title = "We will add new levels every week";

  // On one line: the width decides.
  const TextLayout one = text.Layout(title, style, {400, 200});
  EXPECT_LT(one.fontSize, 80);
  EXPECT_LE(one.size.x, 400);
  EXPECT_GT(one.size.x, 400 * 0.97f);  // as large as fits, not merely smaller

  // Wrapping: several lines at a larger size than one line could have.
  style.wrap = true;
  const TextLayout wrapped = text.Layout(title, style, {400, 200});
  EXPECT_GT(wrapped.fontSize, one.fontSize);
  EXPECT_GT(wrapped.lineCount, 1);
  EXPECT_LE(wrapped.size.x, 400);
  EXPECT_LE(wrapped.size.y, 200);

  // A short text keeps its size, and a hopeless box stops at the minimum.
  EXPECT_EQ(text.Layout("Hi", style, {400, 200}).fontSize, 80);
  style.minSize = 30;
  EXPECT_EQ(text.Layout(title, style, {50, 20}).fontSize, 30);
}

TEST_F(TextLayoutTest, DrawsDropOutlinesThenOutlinesThenFills) {
  TextStyle style;  // white over ink, with the drop outline
  style.size = 60;
  style.color = engine::Color::White().WithAlpha(0.5f);
  const TextLayout layout = text.Layout("Go!", style, {});
  ASSERT_EQ(layout.quads.size(), 9u);  // three letters, three images each
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(layout.quads[i].color.r, engine::kTextInk.r);
    EXPECT_FLOAT_EQ(layout.quads[i].color.a, 0.5f);  // the outline fades with the fill
  }
  for (int i = 6; i < 9; ++i) EXPECT_EQ(layout.quads[i].color, style.color);
  // The drop is the outline moved 0.07 em lower; the outline is wider than its letter.
  EXPECT_NEAR(layout.quads[0].rect.y - layout.quads[3].rect.y, 0.07f * 60, 0.01f);
  EXPECT_EQ(layout.quads[0].rect.x, layout.quads[3].rect.x);
  EXPECT_GT(layout.quads[3].rect.w, layout.quads[6].rect.w + 0.2f * 60);

  // On paper there is no outline at all.
  EXPECT_EQ(text.Layout("Go!", TextStyle::OnPaper(60), {}).quads.size(), 3u);
}

TEST(TextAtlas, GlyphsAreRasterisedOnceAndShared) {
  engine::EngineConfig config = testing_support::LogicConfig();
  config.graphics = true;
  engine::Engine engine(config);
  Text& text = engine.Text();
  TextStyle style;
  style.size = 48;

  const TextLayout first = text.Layout("Nubo 120", style, {});
  const std::size_t glyphs = text.CachedGlyphCount();
  // Each glyph filled and stroked (the space's images are empty); with a number come all ten digits
  // and the signs, so that a score or a timer that counts on draws nothing new in play.
  EXPECT_EQ(glyphs, (5u + 12u) * 2);
  ASSERT_EQ(text.Atlas().PageCount(), 1);
  text.Layout("-98 +765 43", style, {});
  EXPECT_EQ(text.CachedGlyphCount(), glyphs);

  // Another colour, a nearby size and the same letters again add nothing.
  style.color = engine::kTextOnPaper;
  style.size = 46;
  text.Layout("120 Nubo", style, {});
  text.Layout("bob", style, {});
  EXPECT_EQ(text.CachedGlyphCount(), glyphs);
  // A size far away is rasterised anew.
  style.size = 100;
  text.Layout("N", style, {});
  EXPECT_EQ(text.CachedGlyphCount(), glyphs + 2);

  // Every quad samples its own image: solid ink inside its rectangle, nothing on its rim.
  constexpr int kPage = engine::TextAtlas::kPageSize;
  const auto& page = text.Atlas().PageAlpha(0);
  for (const auto& q : first.quads) {
    ASSERT_EQ(q.page, 0);
    const int x0 = static_cast<int>(std::lround(q.uv.x * kPage)),
              x1 = static_cast<int>(std::lround(q.uv.XMax() * kPage));
    const int y0 = static_cast<int>(std::lround(q.uv.y * kPage)),
              y1 = static_cast<int>(std::lround(q.uv.YMax() * kPage));
    int solid = 0, rim = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const bool edge = x == x0 || y == y0 || x == x1 - 1 || y == y1 - 1;
        (edge ? rim : solid) += page[y * kPage + x] > 200;
      }
    EXPECT_GT(solid, 20);
    EXPECT_EQ(rim, 0);
  }

  // Emitting draws one quad for each image, all from the page's texture in one batch.
  engine::DrawList list;
  text.Emit(list, first, {}, {1, 0}, {0, 1});
  text.Emit(list, first, {100, 0}, {1, 0}, {0, 1});
  EXPECT_EQ(list.Vertices().size(), first.quads.size() * 8);
  EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace
