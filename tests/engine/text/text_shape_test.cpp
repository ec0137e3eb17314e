// Shaping through the real fonts: bidi order of digits in Arabic, fallback between faces, the CJK
// faces of each language, and casing of non-ASCII letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/render/text_case.h"
#include "support/test_engine.h"

using engine::ShapedGlyph;
using engine::Text;

namespace {

class TextShapeTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  Text& text = engine->Text();

  static std::vector<const ShapedGlyph*> InBytes(const std::vector<ShapedGlyph>& glyphs, std::size_t from,
                                                 std::size_t to) {
    std::vector<const ShapedGlyph*> out;
    for (const auto& g : glyphs)
      if (g.cluster >= from && g.cluster < to) out.push_back(&g);
    return out;
  }
};

TEST_F(TextShapeTest, DigitsInArabicKeepTheirOrderBetweenTheWords) {
  // "The price 120 coins": logically word, number, word; shown right to left with 120 read left to right.
  const std::string first = "السعر", second = "قطعة";
  const std::string line = first + " 120 " + second;
  const auto glyphs = text.Shape(line, "NotoSansArabic");
  ASSERT_FALSE(glyphs.empty());
  for (const auto& g : glyphs) EXPECT_NE(g.glyph, 0u) << "a missing glyph at byte " << g.cluster;

  const std::size_t digitsAt = first.size() + 1;
  const auto digits = InBytes(glyphs, digitsAt, digitsAt + 3);
  ASSERT_EQ(digits.size(), 3u);
  // In visual order (left to right) the digits come 1, 2, 0: the clusters rise.
  EXPECT_LT(digits[0]->cluster, digits[1]->cluster);
  EXPECT_LT(digits[1]->cluster, digits[2]->cluster);
  EXPECT_LT(digits[0]->x, digits[2]->x);

  // The paragraph is right to left: the second word sits left of the number, the first right of it.
  for (const auto* g : InBytes(glyphs, 0, first.size())) EXPECT_GT(g->x, digits[2]->x);
  for (const auto* g : InBytes(glyphs, digitsAt + 4, line.size())) EXPECT_LT(g->x, digits[0]->x);
  // Arabic letters run right to left, so their clusters fall along the line.
  const auto word = InBytes(glyphs, 0, first.size());
  EXPECT_GT(word.front()->cluster, word.back()->cluster);
}

TEST_F(TextShapeTest, FontsFallBackPerCharacter) {
  struct Case {
    const char* font;
    std::string text;
    std::vector<const char*> faces;  // per character of `text`, in logical order
  };
  const std::vector<Case> cases = {
      // The Arabic face has no Latin letters: the word Nubo comes from Noto Sans.
      {"NotoSansArabic",
       "مر Nubo",
       {"NotoSansArabic", "NotoSansArabic", "NotoSansArabic", "NotoSans", "NotoSans", "NotoSans",
        "NotoSans"}},
      // Japanese and Arabic inside a Latin text find their faces.
      {"NotoSans", "a日b", {"NotoSans", "NotoSansCJK-JP", "NotoSans"}},
      {"NotoSansCJK-KR", "한م", {"NotoSansCJK-KR", "NotoSansArabic"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto glyphs = text.Shape(c.text, c.font);
    // Map each glyph back to the character of its cluster.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < c.text.size(); ++i)
      if ((static_cast<unsigned char>(c.text[i]) & 0xC0) != 0x80) starts.push_back(i);
    ASSERT_EQ(starts.size(), c.faces.size());
    for (const auto& g : glyphs) {
      EXPECT_NE(g.glyph, 0u);
      const auto ch = std::upper_bound(starts.begin(), starts.end(), g.cluster) - starts.begin() - 1;
      EXPECT_STREQ(Text::FaceName(g.face), c.faces[static_cast<std::size_t>(ch)]) << "at byte " << g.cluster;
    }
  }
  EXPECT_TRUE(text.Shape("x", "NoSuchFont").empty());
}

TEST_F(TextShapeTest, EachLanguageGetsItsFaceAndCjkFacesDrawHanTheirOwnWay) {
  struct Case {
    const char* language;
    const char* font;
  };
  for (const Case& c :
       {Case{"en", "NotoSans"}, Case{"Vietnamese", "NotoSans"}, Case{"ru", "NotoSans"},
        Case{"ar", "NotoSansArabic"}, Case{"ko", "NotoSansCJK-KR"}, Case{"ja", "NotoSansCJK-JP"},
        Case{"zh-Hant", "NotoSansCJK-TC"}, Case{"ChineseTraditional", "NotoSansCJK-TC"},
        Case{"zh-Hans", "NotoSansCJK-SC"}, Case{"tlh", "NotoSans"}})
    EXPECT_STREQ(Text::FontForLanguage(c.language), c.font) << c.language;

  // 骨 (bone) is drawn differently in Japan, mainland China and Taiwan: each face has its own glyph.
  const unsigned jp = text.Shape("骨", "NotoSansCJK-JP").at(0).glyph;
  const unsigned sc = text.Shape("骨", "NotoSansCJK-SC").at(0).glyph;
  const unsigned tc = text.Shape("骨", "NotoSansCJK-TC").at(0).glyph;
  EXPECT_NE(jp, sc);
  EXPECT_NE(sc, tc);
  const auto korean = text.Shape("안녕하세요", "NotoSansCJK-KR");
  ASSERT_EQ(korean.size(), 5u);
  for (const auto& g : korean) EXPECT_NE(g.glyph, 0u);
}

TEST(TextCase, CasesLettersOfEveryScript) {
  struct Case {
    const char* in;
    const char* upper;
    const char* lower;
    const char* title;
  };
  const Case cases[] = {
      {"tiếng việt", "TIẾNG VIỆT", "tiếng việt", "Tiếng Việt"},
      {"Привет, мир", "ПРИВЕТ, МИР", "привет, мир", "Привет, Мир"},
      {"ÉCOLE été", "ÉCOLE ÉTÉ", "école été", "ÉCOLE Été"},
      // No locale rules: the Turkish dotless and dotted i are cased as Unicode alone says.
      {"istanbul ılık", "ISTANBUL ILIK", "istanbul ılık", "Istanbul Ilık"},
      // Scripts without case, and spacing, are left alone.
      {"日本語  한국어", "日本語  한국어", "日本語  한국어", "日本語  한국어"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ToUpper(c.in), c.upper);
    EXPECT_EQ(engine::ToLower(c.in), c.lower);
    EXPECT_EQ(engine::ToTitle(c.in), c.title);
  }
  EXPECT_EQ(engine::UpperFirst("ước mơ của tôi"), "Ước mơ của tôi");
  EXPECT_EQ(engine::UpperFirst("hELLO"), "HELLO");
  EXPECT_EQ(engine::UpperFirst(""), "");
  EXPECT_EQ(engine::ToTitle("level  two"), "Level  Two");
  // A stray byte survives, and does not start a word.
  EXPECT_EQ(engine::ToUpper("a\xff"
                            "b"),
            "A\xff"
            "B");
  EXPECT_EQ(engine::ToTitle("\xff"
                            "b"),
            "\xff"
            "b");
}

}  // namespace
