// Data files as plain trees: aliases are copied out wherever they are used, within bounds.
#include "engine/assets/data_node.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace {

// Seven levels of aliases, each naming the one before ten times, stood for ten million values: the
// level loader copied them out for minutes before running out of memory.
TEST(DataNode, AliasesThatMultiplyOrLoopAreRefused) {
  std::string text = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int level = 1; level < 8; ++level) {
    text += fmt::format("a{}: &a{} [", level, level);
    for (int i = 0; i < 10; ++i) text += fmt::format("{}*a{}", i ? ", " : "", level - 1);
    text += "]\n";
  }
  engine::DataNode node;
  std::string error;
  EXPECT_FALSE(engine::ParseDataNode(text, "Level/bomb.yaml", node, error));
  EXPECT_NE(error.find("Level/bomb.yaml:"), std::string::npos) << error;
  EXPECT_NE(error.find("more than 100000 values"), std::string::npos) << error;
  EXPECT_EQ(node.kind, engine::DataNode::Kind::Null);

  // An alias used within its own value nested without end, and the copy ran out of stack.
  EXPECT_FALSE(engine::ParseDataNode("legend:\n  a: &a {b: *a}\n", "Level/loop.yaml", node, error));
  EXPECT_NE(error.find("Level/loop.yaml:2: values nested deeper than 100"), std::string::npos) << error;

  ASSERT_TRUE(engine::ParseDataNode("row: &r [1, 2]\nboth: [*r, *r]\n", "ok.yaml", node, error)) << error;
  const engine::DataNode* both = node.Get("both");
  ASSERT_NE(both, nullptr);
  ASSERT_EQ(both->items.size(), 2u);
  EXPECT_EQ(both->items[1].items[1].scalar, "2");
}

}  // namespace
