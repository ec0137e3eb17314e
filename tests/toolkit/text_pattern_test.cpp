/*
 * Checks two functions for numbered placeholders such as {0}: one fills a pattern from a list of
 * arguments, the other tells whether a translation keeps the placeholders of its source text.
 */
#include <gtest/gtest.h>

#include "toolkit/localized/text_pattern.h"

namespace nubo {
namespace {

TEST(TextPattern, FillsNumberedPlaceholdersAndKeepsBrokenOnes) {
  EXPECT_EQ(FormatPattern("YOU GET {0}", {"50"}), "YOU GET 50");
  EXPECT_EQ(FormatPattern("{1} / {0}", {"a", "b"}), "b / a");
  EXPECT_EQ(FormatPattern("YÜKLENİYOR %{0}", {"40"}), "YÜKLENİYOR %40");
  // Doubled braces are an escape, so {{0}} gives a literal {0} even though argument 0 exists.
  EXPECT_EQ(FormatPattern("{{0}} is {0}", {"x"}), "{0} is x");
  EXPECT_EQ(FormatPattern("{2} left", {"x"}), "{2} left");  // no such argument: shown as written
  EXPECT_EQ(FormatPattern("{O} and {0", {"x"}), "{O} and {0");
}

TEST(TextPattern, ATranslationMustKeepThePlaceholdersOfItsText) {
  struct Case {
    const char* key;
    const char* translation;
    bool same;
  };
  // Order is free, as {1}:{0} matches {0}:{1}, but a lost, added or malformed placeholder is a
  // mismatch.
  const Case cases[] = {
      {"YOU GET {0}", "{0} 획득!", true},
      {"YOU GET {0}", "VOUS GAGNEZ {O}", false},
      {"YOU GET {0}", "BẠN NHẬN ĐƯỢC", false},
      {"YOU GET {0}", "{0} {1}", false},
      {"LOADING {0}%", "CHARGEMENT {0 %", false},
      {"LOADING {0}%", "CHARGEMENT {0}} %", false},
      {"PLAY", "JOUER", true},
      {"{0}:{1}", "{1}:{0}", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SamePlaceholders(c.key, c.translation), c.same) << c.translation;
}

}  // namespace
}  // namespace nubo
