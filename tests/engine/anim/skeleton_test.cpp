// Skeletons in real frames: advanced by the engine whether drawn or not, callbacks that outlive their
// owners, points that follow bones, and the hero's rig as the game loads it.
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/bone_follower.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_fixture.h"
#include "engine/anim/ui_skeleton.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::FixtureRig;
using testing_support::MakeLogicEngine;
using testing_support::RunFrames;

class SkeletonTest : public ::testing::Test {
 protected:
  std::unique_ptr<Engine> engine = MakeLogicEngine();

  Skeleton& Make(const std::string& name, Vec2 at = {}) {
    Object& o = engine->CreateObject(name);
    o.SetPosition(at);
    Skeleton& s = o.Add<Skeleton>();
    s.SetRig(FixtureRig());
    return s;
  }
};

struct Listener : Component {};

TEST_F(SkeletonTest, EventsFireInFramesWithNothingDrawn) {
  Skeleton& s = Make("walker");
  Listener& owner = engine->CreateObject("owner").Add<Listener>();
  int steps = 0, passes = 0;
  s.SetAnimation(0, "walk", true).OnComplete(owner, [&](const std::string&) { ++passes; });
  s.OnEvent(owner, [&](const SkeletonEvent& e) { steps += e.name == "step"; });
  RunFrames(*engine, 125);  // just over two seconds, never drawn
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(passes, 2);

  // Stopped game time stops skeletons; a stopped object stops its skeleton.
  engine->SetTimeScale(0);
  RunFrames(*engine, 60);
  EXPECT_EQ(steps, 4);
  engine->SetTimeScale(1);
  s.GetObject().SetActive(false);
  RunFrames(*engine, 60);
  EXPECT_EQ(steps, 4);
  s.GetObject().SetActive(true);
  RunFrames(*engine, 30);
  EXPECT_EQ(steps, 5);
}

TEST_F(SkeletonTest, CallbacksOfDestroyedOwnersDoNothing) {
  Skeleton& s = Make("walker");
  Object& ownerObject = engine->CreateObject("turret");
  Listener& owner = ownerObject.Add<Listener>();
  int heard = 0;
  s.OnEvent(owner, [&](const SkeletonEvent&) { ++heard; });
  s.SetAnimation(0, "walk", true).OnEvent(owner, [&](const SkeletonEvent&) { ++heard; });
  RunFrames(*engine, 20);  // one step, heard by both
  EXPECT_EQ(heard, 2);
  ownerObject.Destroy();
  RunFrames(*engine, 120);
  EXPECT_EQ(heard, 2);

  // A skeleton that destroys its own object from a callback finishes the frame safely.
  int after = 0;
  s.OnEvent(s, [&](const SkeletonEvent&) {
    ++after;
    s.GetObject().Destroy();
  });
  RunFrames(*engine, 60);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(engine->FindPath("walker"), nullptr);
}

TEST_F(SkeletonTest, BoneFollowersCarryTheirObjectsWithTheBone) {
  // Mirrored and moved: the hand sits 0.6 ahead of the feet and 0.8 up, so here to the left.
  Skeleton& s = Make("crab", {5, 1});
  s.GetObject().SetLocalScale({-1, 1});
  Object& point = engine->CreateObject("firePoint", &s.GetObject());
  auto& follower = point.Add<BoneFollower>();
  follower.SetBone("hand");
  Object& held = engine->CreateObject("snowball", &point);
  RunFrames(*engine, 1);
  EXPECT_NEAR(point.Position().x, 5 - 0.6f, 1e-4f);
  EXPECT_NEAR(point.Position().y, 1 + 0.8f, 1e-4f);
  EXPECT_NEAR(held.Position().x, 5 - 0.6f, 1e-4f);

  // The body leans 40 degrees: the arm's joint and the hand swing round the body's pivot.
  s.SetAnimation(0, "lean", true, 0);
  RunFrames(*engine, 1);
  const Vec2 joint = Rotate({0.2f, 0.3f}, 40) + Vec2{0, 0.5f};
  const Vec2 hand = joint + Rotate({0.4f, 0}, 40);
  EXPECT_NEAR(point.Position().x, 5 - hand.x, 1e-4f);
  EXPECT_NEAR(point.Position().y, 1 + hand.y, 1e-4f);
  EXPECT_NEAR(s.BonePosition("arm").x, 5 - joint.x, 1e-4f);
}

TEST_F(SkeletonTest, ScreenSkeletonsFitTheirRectangleAndMayIgnoreStoppedTime) {
  Object& o = engine->CreateObject("hero");
  UiSkeleton& ui = o.Add<UiSkeleton>();
  ui.SetRig(FixtureRig());
  // The 200 px drawing fits a 400 x 200 rectangle at 1:1, centred; y runs down on screens.
  DrawList list;
  ui.EmitGraphic(list, {100, 50, 400, 200}, Color::White());
  EXPECT_NEAR(ui.BonePosition("body").x, 100 + 100 + 100, 1e-3f);
  EXPECT_NEAR(ui.BonePosition("body").y, 50 + 150, 1e-3f);
  o.SetLocalScale({-1, 1});  // facing left mirrors about the rectangle's centre
  EXPECT_NEAR(ui.BonePosition("arm").x, 300 - 20, 1e-3f);

  ui.SetAnimation(0, "walk", true);
  engine->SetTimeScale(0);
  RunFrames(*engine, 30);
  EXPECT_NEAR(ui.Current(0).Time(), 0, 1e-6f);
  ui.SetUnscaledTime(true);
  RunFrames(*engine, 30);
  EXPECT_NEAR(ui.Current(0).Time(), 0.5f, 1e-3f);
}

TEST(SkeletonDraw, PartsBecomeSpriteQuadsAtTheirBones) {
  // Two parts of the renderer's test atlas (16 px to the unit): red, pivot bottom centre, under blue,
  // pivot centre, one unit higher.
  const std::string svg = R"(<svg width="32" height="32"><g id="red" data-pivot="16 32"/>
    <g id="blue" data-pivot="16 16"/></svg>)";
  const SvgReader svgs = [&](const std::string&, std::string& text, std::string&) {
    return text = svg, true;
  };
  std::string error;
  auto rig = ParseRig("rigs/stack",
                      "art: art/test\npixelsPerUnit: 16\norigin: [16, 32]\nbones:\n"
                      "  - {name: red}\n  - {name: blue, parent: red}\n",
                      svgs, error);
  ASSERT_TRUE(rig) << error;
  auto engine = testing::MakeRenderEngine(false);
  Object& o = engine->CreateObject("stack");
  o.SetPosition({2, 1});
  o.SetLocalScale({-1, 1});
  Skeleton& s = o.Add<Skeleton>();
  s.SetRig(rig);
  s.SetColor({1, 1, 1, 0.5f});
  DrawList list;
  s.Emit(list);
  ASSERT_EQ(list.Vertices().size(), 8u);
  // Mirrored: the red quad's bottom-left corner lands on the right of its pivot.
  EXPECT_EQ(list.Vertices()[0].position, (Vec2{2.5f, 1}));
  EXPECT_EQ(list.Vertices()[2].position, (Vec2{1.5f, 2}));
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.5f);
  // Blue is centred on its bone, one unit up.
  EXPECT_EQ(list.Vertices()[4].position, (Vec2{2.5f, 1.5f}));
  EXPECT_TRUE(s.Bounds().Contains({2, 2.5f}));
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
}

TEST_F(SkeletonTest, TheHeroRigLoadsFromAPrefabWithTheSkinsAnimations) {
  std::string error;
  auto prefab = engine->Assets().Prefabs().Parse(
      "components:\n  Skeleton: {rig: rigs/hero, animation: idle, sortingLayer: Foreground, sortingOrder: "
      "3}\n",
      "hero.yaml", error);
  ASSERT_TRUE(prefab) << error;
  Object* o = engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  ASSERT_TRUE(o) << error;
  Skeleton* s = o->Find<Skeleton>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sortingOrder, 3);
  EXPECT_EQ(s->sortingLayer, static_cast<int>(SortingLayer::Foreground));
  EXPECT_EQ(s->Current(0).Name(), "idle");
  for (const char* name :
       {"idle", "run", "walk", "jump", "fall", "swim", "die", "win", "kiss", "mega", "shoot"})
    EXPECT_GT(s->AnimationLength(name), 0) << name;
  // The shot keys the front arm alone, so that it plays over any body animation.
  const RigAnimation* shoot = s->GetRig()->FindAnimation("shoot");
  for (const auto& line : shoot->bones)
    EXPECT_EQ(s->GetRig()->bones[static_cast<std::size_t>(line.bone)].name, "arm-front");
  // The gun point sits at the front mitt, thrown forward of the shoulder by the shot.
  const float shoulder = s->BonePosition("arm-front").x;
  EXPECT_LT(s->BonePosition("gun").x, shoulder);
  s->SetAnimation(2, "shoot", false, 0);
  RunFrames(*engine, 6);
  EXPECT_GT(s->BonePosition("gun").x, shoulder + 0.1f);
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace {

// A creep may sleep until the camera comes near and be drawn first in play: its art is read with its
// rig, at load, so that its first drawing opens no file.
TEST(SkeletonArt, ARigsAtlasIsReadWithTheRig) {
  auto engine = testing_support::MakeLogicEngine();
  std::string error;
  auto rig = engine::LoadRig(engine->Assets(), "rigs/crab", error);
  ASSERT_NE(rig, nullptr) << error;
  ASSERT_FALSE(rig->parts.empty());
  const auto opened = engine->Assets().FileOpens();
  for (const auto& part : rig->parts) {
    if (!part.sprite.empty()) {
      EXPECT_NE(engine->Renderer().GetSprite(part.sprite, &error), nullptr) << error;
    }
  }
  EXPECT_EQ(engine->Assets().FileOpens(), opened);
}

}  // namespace

namespace {

// A rig parsed ahead on a worker is the same rig as one read at its load, and its load then opens
// one file fewer: the rig's own (its art is read as before).
TEST(SkeletonArt, ARigParsedAheadIsTheRigReadAtLoad) {
  const auto load = [](bool ahead, std::uint64_t& opened) {
    auto engine = testing_support::MakeLogicEngine();
    if (ahead) {
      engine->Assets().StartReadAhead({"rigs"});
      engine->Assets().WaitForReadAhead();
    }
    const auto before = engine->Assets().FileOpens();
    std::string error;
    auto rig = engine::LoadRig(engine->Assets(), "rigs/crab", error);
    EXPECT_NE(rig, nullptr) << error;
    opened = engine->Assets().FileOpens() - before;
    return rig;
  };
  std::uint64_t openedAtLoad = 0, openedAhead = 0;
  const auto atLoad = load(false, openedAtLoad);
  const auto ahead = load(true, openedAhead);
  ASSERT_TRUE(atLoad && ahead);
  EXPECT_EQ(openedAhead + 1, openedAtLoad);
  ASSERT_EQ(ahead->bones.size(), atLoad->bones.size());
  for (std::size_t i = 0; i < ahead->bones.size(); ++i)
    EXPECT_EQ(ahead->bones[i].name, atLoad->bones[i].name);
  ASSERT_EQ(ahead->parts.size(), atLoad->parts.size());
  for (std::size_t i = 0; i < ahead->parts.size(); ++i)
    EXPECT_EQ(ahead->parts[i].sprite, atLoad->parts[i].sprite);
  ASSERT_EQ(ahead->animations.size(), atLoad->animations.size());
  for (std::size_t i = 0; i < ahead->animations.size(); ++i)
    EXPECT_EQ(ahead->animations[i].name, atLoad->animations[i].name);
}

}  // namespace
