#include "engine/anim/rig_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/rig_fixture.h"

namespace engine {
namespace {

using testing::FixtureRig;

// Something that owns callbacks and can die.
struct Owner {
  LifeToken life = std::make_shared<const char>(0);
  const LifeToken& Life() const { return life; }
};

struct Player : RigPlayer {
  Player() { SetRig(FixtureRig()); }
  float Body() { return BoneRotation(FindBone("body")); }
  float Arm() { return BoneRotation(FindBone("arm")); }
  // Advances in whole steps of `step` seconds.
  void Run(float seconds, float step) {
    for (float t = 0; t < seconds - 1e-4f; t += step) Advance(step);
  }
};

TEST(RigLoad, BonesSitOnTheirDrawingsPivots) {
  Player p;
  EXPECT_NEAR(p.BonePosition("body").x, 0, 1e-5f);
  EXPECT_NEAR(p.BonePosition("body").y, 0.5f, 1e-5f);
  EXPECT_NEAR(p.BonePosition("arm").x, 0.2f, 1e-5f);
  EXPECT_NEAR(p.BonePosition("arm").y, 0.8f, 1e-5f);
  EXPECT_NEAR(p.BonePosition("hand").x, 0.6f, 1e-5f);
  // Drawn in the bones' order; the root and the hand have no drawing.
  ASSERT_EQ(p.Draws().size(), 3u);
  EXPECT_EQ(p.GetRig()->parts[static_cast<std::size_t>(p.Draws()[0].part)].name, "body");
  EXPECT_EQ(p.GetRig()->parts[static_cast<std::size_t>(p.Draws()[2].part)].name, "head");
}

TEST(RigLoad, RejectsBrokenRigsWithAReason) {
  const std::string head = "art: art/fixture\nbones:\n";
  struct Case {
    std::string yaml, expected;
  };
  const Case cases[] = {
      {head + "  - {name: body, parent: nobody}\n", "no parent bone \"nobody\""},
      {head + "  - {name: tail}\n", "no part \"tail\""},
      {head + "  - {name: body, parent: head}\n  - {name: head, parent: body}\n", "loop"},
      {head + "  - {name: body}\n  - {name: body}\n", "named twice"},
      {head + "  - {name: body}\nanimations:\n  a: {bones: {leg: {rotate: [[0, 1]]}}}\n",
       "bone leg: no such bone"},
      {head + "  - {name: body}\nanimations:\n  a: {bones: {body: {rotate: [[0, 1, wobble]]}}}\n",
       "ease \"wobble\""},
      {head + "  - {name: body}\nanimations:\n  a: {bones: {body: {rotate: [[1, 1], [0, 2]]}}}\n",
       "forward in time"},
      {head + "  - {name: body}\nanimations:\n  a: {bones: {body: {tint: [[0, red]]}}}\n", "#rrggbb"},
      {head + "  - {name: body}\nanimations:\n  a: {length: 0.5, events: [[1, late]]}\n", "ends before"},
      {"art: art/missing\nbones:\n  - {name: body}\n", "art art/missing"},
  };
  for (const Case& c : cases) {
    std::string error;
    const SvgReader svgs = [](const std::string& art, std::string& text, std::string& why) {
      if (art != "art/fixture") return why = "no such file", false;
      text = testing::kFixtureSvg;
      return true;
    };
    EXPECT_EQ(ParseRig("rigs/broken.yaml", c.yaml, svgs, error), nullptr) << c.yaml;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    EXPECT_NE(error.find("rigs/broken.yaml"), std::string::npos);
  }
}

TEST(RigTracks, QueuedAnimationsStartAfterThePassAndTheDelay) {
  Player p;
  p.SetAnimation(0, "wave", false);  // 0.5 s
  const Started walk = p.QueueAnimation(0, "walk", true, 0.25f);
  p.Run(0.625f, 0.125f);
  EXPECT_EQ(p.Current(0).Name(), "wave");  // held on its last frame while the delay runs
  p.Run(0.25f, 0.125f);
  EXPECT_EQ(p.Current(0).Name(), "walk");
  EXPECT_FLOAT_EQ(walk.Time(), 0.125f);

  // Behind a loop, the next one waits for the end of the pass under way.
  p.SetAnimation(0, "walk", true, 0);
  p.Run(0.25f, 0.125f);
  const Started wave = p.QueueAnimation(0, "wave", false);
  p.Run(0.625f, 0.125f);
  EXPECT_EQ(p.Current(0).Name(), "walk");
  p.Advance(0.2f);
  EXPECT_EQ(p.Current(0).Name(), "wave");
  EXPECT_NEAR(wave.Time(), 0.075f, 1e-5f);  // the step's time left over carries into it

  // On an empty track the delay counts from now, and nothing shows until then.
  p.ClearTracks();
  p.QueueAnimation(0, "lean", true, 0.3f);
  p.Run(0.2f, 0.1f);
  EXPECT_FALSE(p.Current(0).Valid());
  EXPECT_NEAR(p.Body(), 0, 1e-4f);
  p.Run(0.2f, 0.1f);
  EXPECT_EQ(p.Current(0).Name(), "lean");
  EXPECT_NEAR(p.Body(), 40, 1e-3f);
}

TEST(RigTracks, ReplacingCrossFadesOverTheMixTime) {
  Player p;
  p.SetAnimation(0, "lean", true);
  EXPECT_NEAR(p.Body(), 40, 1e-4f);  // a track that played nothing takes it at once
  p.Run(0.5f, 0.1f);
  p.SetAnimation(0, "bow", true);  // the rig's mix: 0.2 s
  const float expected[] = {40, 20, 0, -20, -40};
  for (const float e : expected) {
    EXPECT_NEAR(p.Body(), e, 1e-3f);
    p.Advance(0.05f);
  }
  // The empty animation fades the track back to the setup pose, then clears it.
  p.SetEmpty(0, 0.1f);
  p.Advance(0.05f);
  EXPECT_NEAR(p.Body(), -20, 1e-3f);
  p.Advance(0.05f);
  EXPECT_NEAR(p.Body(), 0, 1e-3f);
  EXPECT_FALSE(p.Current(0).Valid());

  // A change during a fade starts from the blend on screen, without a jump.
  p.SetAnimation(0, "lean", true, 0);
  p.SetAnimation(0, "bow", true, 0.2f);
  p.Advance(0.1f);
  EXPECT_NEAR(p.Body(), 0, 1e-3f);
  p.SetAnimation(0, "lean", true, 0.2f);
  EXPECT_NEAR(p.Body(), 0, 1e-3f);
  p.Advance(0.2f);
  EXPECT_NEAR(p.Body(), 40, 1e-3f);
}

TEST(RigTracks, AHigherTrackOverridesOnlyWhatItKeys) {
  Player p;
  p.SetAnimation(0, "lean", true);
  p.SetAnimation(1, "wave", false);
  p.Run(0.5f, 0.1f);
  EXPECT_NEAR(p.Body(), 40, 1e-3f);      // track 1 does not key the body
  EXPECT_NEAR(p.Arm(), 40 + 45, 1e-3f);  // the arm rides on the leaning body
  bool raised = false;
  for (const auto& d : p.Draws())
    raised |= p.GetRig()->parts[static_cast<std::size_t>(d.part)].name == "arm-up";
  EXPECT_TRUE(raised);

  p.SetAnimation(2, "bow", true);  // a track that keys the body wins over the lower one
  EXPECT_NEAR(p.Body(), -40, 1e-3f);
  p.ClearTrack(2);
  EXPECT_NEAR(p.Body(), 40, 1e-3f);
}

TEST(RigTracks, EasedKeysTintsAndColourReachTheDrawings) {
  Player p;
  p.SetColor({1, 1, 1, 0.5f});
  p.SetAnimation(0, "fade", false);
  p.Advance(0.5f);
  const auto& draws = p.Draws();
  const auto& head = draws.back();
  EXPECT_NEAR(head.color.r, 1 + (128 / 255.f - 1) * 0.5f, 1e-3f);
  EXPECT_NEAR(head.color.a, 0.5f * 0.5f, 1e-3f);
  EXPECT_NEAR(draws.front().color.a, 0.5f, 1e-5f);  // the body has no tint of its own
  // "out" eases: 0.75 of the way at half time.
  EXPECT_NEAR(p.BonePosition("head").x, 0.5f * 0.75f, 1e-4f);
}

TEST(RigTracks, SkinsSwapParts) {
  Player p;
  p.SetSkin("tall");
  EXPECT_EQ(p.GetRig()->parts[static_cast<std::size_t>(p.Draws().back().part)].name, "hat");
  p.SetSkin("");
  EXPECT_EQ(p.GetRig()->parts[static_cast<std::size_t>(p.Draws().back().part)].name, "head");
}

TEST(RigEvents, FireOncePerPassWhateverTheStep) {
  // 2.1 s of a looping second with steps at 0.25 and 0.75: four steps, two completed passes.
  for (const float step : {1 / 60.f, 0.3f, 0.7f, 2.1f}) {
    Player p;
    Owner owner;
    std::vector<std::string> seen;
    p.SetAnimation(0, "walk", true)
        .OnEvent(owner, [&](const SkeletonEvent& e) { seen.push_back(e.name + "@" + e.animation); })
        .OnComplete(owner, [&](const std::string& a) { seen.push_back("done@" + a); });
    p.Run(2.1f, step);
    const std::vector<std::string> expected = {"step@walk", "step@walk", "done@walk",
                                               "step@walk", "step@walk", "done@walk"};
    EXPECT_EQ(seen, expected) << "step " << step;
  }
}

TEST(RigEvents, OneShotFiresItsEventsOnceIncludingTheFirstMoment) {
  Player p;
  Owner owner;
  std::vector<std::string> seen;
  p.OnEvent(owner, [&](const SkeletonEvent& e) { seen.push_back(e.name + "/" + std::to_string(e.track)); });
  p.OnComplete(owner, [&](const std::string& a) { seen.push_back("done " + a); });
  p.SetAnimation(3, "wave", false);
  p.Run(2, 0.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"start/3", "end/3", "done wave"}));
}

TEST(RigEvents, CallbacksOfGoneOwnersStaySilent) {
  Player p;
  int whole = 0, own = 0;
  auto keeper = std::make_unique<Owner>();
  {
    Owner gone;
    p.OnEvent(gone, [&](const SkeletonEvent&) { ++whole; });
    p.SetAnimation(0, "walk", true).OnEvent(gone, [&](const SkeletonEvent&) { ++own; });
  }
  p.OnEvent(*keeper, [&](const SkeletonEvent&) { ++whole; });
  p.Run(1, 0.1f);
  EXPECT_EQ(whole, 2);
  EXPECT_EQ(own, 0);
  keeper.reset();
  p.Run(1, 0.1f);
  EXPECT_EQ(whole, 2);
}

TEST(RigEvents, ACallbackMayChangeTheTracks) {
  Player p;
  Owner owner;
  std::vector<std::string> played;
  p.SetAnimation(0, "wave", false).OnComplete(owner, [&](const std::string& a) {
    played.push_back(a);
    p.SetAnimation(0, "walk", true, 0);
  });
  p.Run(0.6f, 0.1f);
  EXPECT_EQ(played, std::vector<std::string>{"wave"});
  EXPECT_EQ(p.Current(0).Name(), "walk");
}

TEST(RigSpeed, TimeScalesMultiplyAndLengthsStayAtNormalSpeed) {
  Player p;
  p.SetTimeScale(4);
  p.SetTracksTimeScale(0.5f);
  const Started walk = p.SetAnimation(0, "walk", false);
  EXPECT_FLOAT_EQ(walk.Length(), 1);
  p.Advance(0.25f);
  EXPECT_NEAR(walk.Time(), 0.5f, 1e-5f);
  EXPECT_NEAR(p.Body(), 45, 1e-3f);
  p.SetTimeScale(0);
  p.Advance(1);
  EXPECT_NEAR(walk.Time(), 0.5f, 1e-5f);
}

TEST(RigSpeed, UnknownNamesAreReportedAndChangeNothing) {
  Player p;
  p.SetAnimation(0, "lean", true);
  const Started none = p.SetAnimation(0, "moonwalk", true);
  EXPECT_FALSE(none.Valid());
  EXPECT_EQ(none.Length(), 0);
  EXPECT_EQ(p.Current(0).Name(), "lean");
  EXPECT_EQ(p.AnimationLength("wave"), 0.5f);
}

}  // namespace
}  // namespace engine
