// JSON and XML as the services read and write them: typed reads with defaults, written order, queries.
#include "engine/platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

TEST(Json, ReadsWithDefaultsAndWritesInOrder) {
  auto parsed = Json::Parse(R"({"code": 200, "message": "ok", "data": {"coins": 50, "rate": 0.5, "on": true,
                               "list": [1, "two"], "big": 9007199254740993}})");
  ASSERT_TRUE(parsed);
  const Json* data = parsed->Find("data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(parsed->Find("code")->AsInt(), 200);
  EXPECT_EQ(data->Find("coins")->AsInt(), 50);
  // AsInt does not round 0.5 to 0 or 1 but hands back the 7 it was given.
  EXPECT_EQ(data->Find("rate")->AsInt(7), 7);                // not whole: the default
  EXPECT_EQ(data->Find("coins")->AsString("none"), "none");  // wrong type: the default
  EXPECT_TRUE(data->Find("on")->AsBool());
  EXPECT_EQ(data->Find("list")->Items()[1].AsString(), "two");
  // This is 2^53 + 1, which a double cannot hold. Reading it by way of a double would give ...992.
  EXPECT_EQ(data->Find("big")->AsInt(), 9007199254740993);
  EXPECT_EQ(data->Find("missing"), nullptr);
  EXPECT_EQ(parsed->Members().front().first, "code");  // written order, not sorted
  EXPECT_EQ(parsed->Members().back().first, "data");

  Json record = Json::Object();
  record.Set("level", 3);
  record.Set("name", "1_Lv");
  record.Set("score", 12.5);
  record.Set("level", 4);  // replaced in place
  // Set returns the stored value itself, so the push lands in the array inside record and not in a
  // copy.
  record.Set("tags", Json::Array()).Push("a");
  EXPECT_EQ(record.Dump(), R"({"level":4,"name":"1_Lv","score":12.5,"tags":["a"]})");

  std::string error;
  // Empty text, an unclosed object, plain words and a missing value all end with the same message.
  for (const char* bad : {"", "{", "database down", "{\"a\":}"}) {
    EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
    EXPECT_EQ(error, "not JSON");
  }
}

TEST(Xml, SelectsElementsByPath) {
  engine::XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.Parse(R"(<games><game id="1"><name> Hop </name><icon>http://x/1.png</icon></game>
                           <game id="2"><name>Dash</name></game></games>)",
                        error))
      << error;
  const auto games = doc.Select("/games/game");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].Attribute("id"), "1");
  // The spaces around " Hop " in the source are trimmed.
  EXPECT_EQ(games[0].Child("name")->text, "Hop");
  EXPECT_EQ(games[1].Child("icon"), nullptr);
  EXPECT_EQ(doc.Select("//game[@id='2']/name")[0].text, "Dash");
  // A malformed path selects nothing and does not throw.
  EXPECT_TRUE(doc.Select("///[").empty());
  EXPECT_FALSE(doc.Parse("<games><game></games>", error));
  EXPECT_NE(error.find("not XML"), std::string::npos);
  // A failed parse also drops the document read before it, so old elements cannot be taken for new
  // ones.
  EXPECT_TRUE(doc.Select("/games/game").empty());
}

// Reading copies values and elements out recursively: nesting as deep as an answer or a list may be
// (64 KiB of brackets, 256 KiB of tags) ran out of stack. Up to the limit reads, past it is refused.
TEST(Json, RefusesNestingPastTheLimitInsteadOfRunningOutOfStack) {
  // Wraps inner in depth pairs: depth 2 with brackets around 1 gives "[[1]]".
  auto nested = [](int depth, const std::string& open, const std::string& close, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  constexpr int kLimit = Json::kMaxDepth;
  std::string error;
  EXPECT_TRUE(Json::Parse(nested(kLimit, "[", "]", "1"), &error));
  EXPECT_TRUE(Json::Parse(nested(kLimit, "{\"a\":", "}", "1"), &error));
  // The larger depth makes 64,000 bytes of brackets, just under the 64 KiB named above.
  for (const int depth : {kLimit + 2, 32000}) {
    EXPECT_FALSE(Json::Parse(nested(depth, "[", "]", ""), &error)) << depth;
    EXPECT_EQ(error, "nested deeper than " + std::to_string(kLimit));
    // The nesting sits in a second member here, so a shallow first member must not hide it.
    EXPECT_FALSE(Json::Parse(R"({"data":{},"x":)" + nested(depth, "{\"a\":", "}", "1") + "}", &error));
  }

  engine::XmlDocument doc;
  // The root element counts as a level: kLimit - 1 nested elements inside it reach exactly the
  // limit.
  ASSERT_TRUE(doc.Parse("<moregames>" + nested(kLimit - 1, "<app>", "</app>", "x") + "</moregames>", error))
      << error;
  EXPECT_EQ(doc.Select("/moregames/app").size(), 1u);
  // With the root on top, kLimit elements are one level too many.
  for (const int depth : {kLimit, 36000}) {
    EXPECT_FALSE(doc.Parse("<moregames>" + nested(depth, "<app>", "</app>", "x") + "</moregames>", error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    EXPECT_TRUE(doc.Select("/moregames/app").empty());
  }
}

}  // namespace
