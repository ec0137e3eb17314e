/*
 * Checks the CSV reading from the bottom up. The parser tests turn literal text into rows of
 * strings and pin down its quoting rules and messages. The deserializer tests then put a reader on
 * top of a parser, which pulls rows from it and builds a small struct from their cells. Reading
 * moves forward through the one parser, so a test that needs the text again makes a new parser.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/csv/csv_errors.h"
#include "toolkit/csv/csv_parser.h"

namespace nubo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows ReadAll(const std::string& text, char separator = ',') {
  CsvParser parser(text, separator, '"');
  Rows rows;
  while (auto row = parser.ReadRow()) rows.push_back(*row);
  return rows;
}

// A quote opens a quoted block only as the very first character of a field. In 'ab"c' and in '
// "q"' it is ordinary text and stays in the result. A blank line is not skipped: it gives a row
// with one empty field.
TEST(CsvParser, ReadsFieldsByItsOwnGrammar) {
  struct Case {
    const char* text;
    Rows rows;
  };
  const Case cases[] = {
      {"a,b", {{"a", "b"}}},
      {"a,", {{"a", ""}}},
      {"a,\n", {{"a", ""}}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"\"x,\ny\"\"z\",w", {{"x,\ny\"z", "w"}}},
      {"ab\"c,d", {{"ab\"c", "d"}}},
      {" \"q\",d", {{" \"q\"", "d"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
      {"\"\",x", {{"", "x"}}},
      {"tiếng việt;中文", {{"tiếng việt;中文"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text), c.rows) << c.text;
  EXPECT_EQ(ReadAll("a;b", ';'), (Rows{{"a", "b"}}));
}

TEST(CsvParser, StopsAfterATrailingLineFeedAndCountsRows) {
  // The last line feed ends row two and does not begin an empty third one.
  CsvParser parser("h1,h2\nx,y\n", ',', '"');
  EXPECT_TRUE(parser.ReadRow());
  EXPECT_TRUE(parser.ReadRow());
  EXPECT_EQ(parser.CurrentRow(), 2);
  EXPECT_FALSE(parser.ReadRow());
}

// A closing quote must be followed by the separator, so a quoted field cannot end a row or the
// text. The number in the message counts finished rows: 0 when the first row breaks, 1 once 'h'
// has been read.
TEST(CsvParser, MalformedQuotingThrowsWithTheRowsFinished) {
  const auto message = [](const std::string& text) -> std::string {
    CsvParser parser(text, ',', '"');
    try {
      while (parser.ReadRow()) {
      }
    } catch (const CsvFormatException& e) {
      return e.what();
    }
    return "no error";
  };
  EXPECT_EQ(message("\"a\"\nb"), "Row ends quoted block prematurely: 0");
  EXPECT_EQ(message("h\nok,\"a\"x"), "Row ends quoted block prematurely: 1");
  EXPECT_EQ(message("a,\"b\""), "CSV ends with EOF within quote block");
  EXPECT_EQ(message("a,\"open"), "CSV ends with EOF within quote block");
}

enum class Kind { Small, Big };
// The names stand in the order of the enumerators, so "Big" at index 1 is Kind::Big. The unnamed
// parameter only selects the overload.
std::span<const char* const> EnumNames(Kind) {
  static constexpr const char* kNames[] = {"Small", "Big"};
  return kNames;
}

// The types in Csv, the names in kCsvNames and the constructor's parameters must keep the same
// order, since cells are matched by position.
struct Item {
  using Csv = CsvConstructor<std::string, int, Kind>;
  static constexpr std::array<const char*, 3> kCsvNames = {"itemName", "count", "kind"};
  static constexpr const char* kCsvTypeName = "nubo::Item";
  Item(std::string name_, int count_, Kind kind_) : name(std::move(name_)), count(count_), kind(kind_) {}
  std::string name;
  int count;
  Kind kind;
};

std::string DeserializeError(const std::string& text) {
  CsvParser parser(text, ',', '"');
  try {
    CsvDeserializer<Item> reader(parser, true, true);
    while (reader.Produce()) {
    }
  } catch (const CsvDeserializeException& e) {
    return e.what();
  }
  return "no error";
}

// Header names match without regard to case, spaces or underscores, and the extra "notes" column
// is ignored, even where a row leaves it out.
TEST(CsvDeserializer, BuildsObjectsFromCheckedHeaders) {
  CsvParser parser("Item Name,COUNT,kind,notes\nsword,3,Big,sharp\nshield,2,0\n", ',', '"');
  CsvDeserializer<Item> reader(parser, true, true);
  std::optional<Item> item;
  ASSERT_TRUE(reader.TryProduce(item));
  EXPECT_EQ(item->name, "sword");
  EXPECT_EQ(item->count, 3);
  EXPECT_EQ(item->kind, Kind::Big);
  ASSERT_TRUE(reader.TryProduce(item));
  EXPECT_EQ(item->kind, Kind::Small);  // by number
  EXPECT_FALSE(reader.TryProduce(item));
}

TEST(CsvDeserializer, RejectsHeadersAndRowsThatDoNotFit) {
  EXPECT_EQ(DeserializeError(""), "Csv has no header data for: nubo::Item");
  EXPECT_EQ(DeserializeError("item_name,count"),
            "Csv has fewer parameters in header than required for: nubo::Item");
  EXPECT_EQ(DeserializeError("count,item_name,kind"),
            "Csv header does not match constructor parameter names for: nubo::Item");
  // The blank line counts as a row of one empty cell, too few for three parameters.
  EXPECT_EQ(DeserializeError("item_name,count,kind\n\n"),
            "Csv has fewer rows than required to deserialize: nubo::Item");
  EXPECT_EQ(DeserializeError("item_name,count,kind\nsword,three,Big"),
            "Parsing failed for object nubo::Item on row 2");
  EXPECT_EQ(DeserializeError("item_name,count,kind\nsword,3,Huge"),
            "Parsing failed for object nubo::Item on row 2");
  EXPECT_EQ(DeserializeError("item_name,count,kind\nsword,3,Big\n"), "no error");
}

TEST(CsvDeserializer, KeepsTheConversionsOwnComplaint) {
  // There is no header here, so the bad cell is on row 1, not on row 2 as above.
  CsvParser parser("a,3x,Big", ',', '"');
  CsvDeserializer<Item> reader(parser, false, false);
  try {
    (void)reader.Produce();
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    FAIL();
  } catch (const CsvDeserializeException& e) {
    EXPECT_EQ(std::string(e.what()), "Parsing failed for object nubo::Item on row 1");
    EXPECT_NE(e.Inner().find("3x"), std::string::npos);
  }
}

}  // namespace
}  // namespace nubo
