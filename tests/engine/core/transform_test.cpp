// World positions follow every move of an object and of its ancestors, however often they are read.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "support/test_engine.h"

namespace {

using engine::Object;
using engine::Vec2;

void ExpectNear(Vec2 got, Vec2 want, const char* step) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << step;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << step;
}

// Each step changes one link of a three-object chain, and the grandchild's position (read before,
// so that a kept transform would be stale) must show it at once.
TEST(Transform, APositionFollowsEveryMoveUpItsChain) {
  auto engine = testing_support::MakeLogicEngine();
  Object& root = engine->CreateObject("Room");
  Object& parent = engine->CreateObject("Platform", &root);
  Object& child = engine->CreateObject("Rider", &parent);
  child.SetLocalPosition({1, 0});
  Object& other = engine->CreateObject("Elevator");
  other.SetLocalPosition({0, 10});
  struct Step {
    const char* what;
    std::function<void()> change;
    Vec2 rider;
  };
  const Step steps[] = {
      {"nothing moved", [] {}, {1, 0}},
      {"the room moves",
       [&] {
         root.SetLocalPosition({5, 0});
       },
       {6, 0}},
      {"the platform moves",
       [&] {
         parent.SetLocalPosition({0, 2});
       },
       {6, 2}},
      {"the platform turns", [&] { parent.SetLocalRotation(90); }, {5, 3}},
      {"the room grows",
       [&] {
         root.SetLocalScale({2, 2});
       },
       {5, 6}},
      {"the rider moves",
       [&] {
         child.SetPosition({0, 0});
       },
       {0, 0}},
      {"the rider rides away, keeping its place", [&] { child.SetParent(&other, true); }, {0, 0}},
      {"its new carrier moves",
       [&] {
         other.SetLocalPosition({0, 11});
       },
       {0, 1}},
      {"the old chain moves without it",
       [&] {
         root.SetLocalPosition({50, 50});
       },
       {0, 1}},
  };
  for (const Step& step : steps) {
    (void)child.Position();
    step.change();
    ExpectNear(child.Position(), step.rider, step.what);
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0}, step.what);
  }
}

}  // namespace

/// Counts the moves and layer changes it hears of.
struct MoveCounter : engine::ObjectListener {
  int heard = 0, layers = 0;
  void Moved(Object& /*object*/) override { ++heard; }
  void LayerChanged(Object& /*object*/) override { ++layers; }
};

TEST(Transform, AListenerHearsEveryMoveUpItsChainAndItsOwnLayerUntilItLeaves) {
  auto engine = testing_support::MakeLogicEngine();
  Object& root = engine->CreateObject("Room");
  Object& child = engine->CreateObject("Tile", &root);
  MoveCounter counter;
  child.AddListener(counter);
  child.SetLocalPosition({1, 0});
  root.SetLocalRotation(90);
  child.SetLocalPosition({1, 0});  // where it already is: no move
  (void)child.Position();
  EXPECT_EQ(counter.heard, 2);
  root.SetLayer(3);  // only its own layer counts
  child.SetLayer(2);
  child.SetLayer(2);
  EXPECT_EQ(counter.layers, 1);
  engine->CreateObject("Elsewhere").SetLocalPosition({3, 3});
  EXPECT_EQ(counter.heard, 2);
  child.RemoveListener(counter);
  root.SetLocalPosition({5, 0});
  EXPECT_EQ(counter.heard, 2);
}
