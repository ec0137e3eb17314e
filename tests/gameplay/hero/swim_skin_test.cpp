// Swimming in a Profound room, and the skin's tracks and colours.

#include <algorithm>
#include <set>

#include "gameplay/hero/skin/skin_color.h"
#include "hero_room.h"

namespace hero_testing {
namespace {

using nubo::JumpState;

// Thirteen rows of open water over four of ground, 17 in all and 30 columns wide. The start mark
// sits in the lowest open row, right on the bottom.
std::vector<std::string> Sea() {
  std::vector<std::string> rows(13, std::string(30, '.'));
  rows[12][4] = 'S';
  for (int r = 13; r < 17; ++r) rows.emplace_back(30, '#');
  return rows;
}

TEST(NuboSwim, AStrokeRisesAboutTwoTilesAndSinksBackToWalkingOnTheBottom) {
  HeroRoom room(Sea(), "heart", "Profound");
  ASSERT_TRUE(room.Swim().Enabled());
  room.Settle(600);
  // On the bottom the hero walks at 1.5. A stroke doubles that to 3 at once, before a frame has
  // run.
  EXPECT_FLOAT_EQ(room.Move().Velocity(), 1.5f);
  const float bottom = room.FeetY();
  room.Move().OnInput_Jump();
  EXPECT_FLOAT_EQ(room.Move().Velocity(), 3);
  float top = bottom;
  // Four seconds cover the whole rise, and the highest point of the feet is kept because the hero
  // is already sinking again when the loop ends.
  for (int i = 0; i < 240; ++i) {
    room.Frame();
    top = std::max(top, room.FeetY());
  }
  EXPECT_NEAR((top - bottom) / kTile, 2, 0.25f);
  room.Settle(600);
  EXPECT_EQ(room.Move().Jumping(), JumpState::None);
  EXPECT_NEAR(room.FeetY(), bottom, 0.02f);
}

TEST(NuboSwim, StrokesCloseTogetherCountOnceAndFarEnoughApartTwice) {
  struct Case {
    int framesApart;
    int strokes;
  };
  // At 60 frames a second the presses are 0.1 s and 0.25 s apart; the delay between strokes lies
  // somewhere between the two.
  for (const Case c : {Case{6, 1}, Case{15, 2}}) {
    HeroRoom room(Sea(), "heart", "Profound");
    room.Settle(600);
    room.nubo->SetPosition({room.nubo->Position().x, 4});  // sinking in open water
    room.Frames(20);
    ASSERT_EQ(room.Move().Jumping(), JumpState::Droping);
    int strokes = 0;
    for (int press = 0; press < 2; ++press) {
      const float vy = room.Body().Velocity().y;
      room.Move().OnInput_Jump();
      // A stroke shows as an upward jump in speed within the call itself. The margin of 1 keeps
      // small changes from counting.
      if (room.Body().Velocity().y > vy + 1) ++strokes;
      // Made to sink at once, so that only the delay between strokes can refuse the second.
      for (int i = 0; i < c.framesApart; ++i) {
        room.Body().SetVelocity({0, -1});
        room.Frame();
      }
    }
    EXPECT_EQ(strokes, c.strokes) << c.framesApart << " frames apart";
  }
}

TEST(NuboSwim, NoBounceUnderWater) {
  HeroRoom room(Sea(), "heart", "Profound");
  room.nubo->SetPosition({room.nubo->Position().x, 4});
  room.Frames(20);
  const float vy = room.Body().Velocity().y;
  // The same stomp on land lifts a falling hero. Here he is sinking, so a refusal that applied
  // only to a rising hero would not be enough.
  room.nubo->OnAttack_Enemy(nullptr, nubo::AttackEnemyType::JumpAttack);
  EXPECT_FLOAT_EQ(room.Body().Velocity().y, vy);
}

TEST(NuboSkin, TwoSecondsOfProtectionFlashTwentyColoursOfHalfStepsThenWhite) {
  HeroRoom room(OpenFloor());
  auto* skeleton = room.nubo->GetSkinControl()->SkeAnim();
  // An alpha other than 1 is set first, to show that the flashing changes red, green and blue but
  // leaves the fade alone.
  skeleton->SetColor(skeleton->GetColor().WithAlpha(0.8f));
  room.Props().SetTime_Defend(2);
  int changes = 0;
  engine::Color last = skeleton->GetColor();
  // 0, 0.5 and 1 are exact in a float, so looking the channels up by equality is sound.
  const std::set<float> steps = {0, 0.5f, 1};
  for (int i = 0; i < 119; ++i) {
    room.Frame();
    const engine::Color c = skeleton->GetColor();
    EXPECT_TRUE(steps.count(c.r) && steps.count(c.g) && steps.count(c.b));
    EXPECT_FLOAT_EQ(c.a, 0.8f);
    // Twenty colours in two seconds is one every six frames. The 119th frame is left out of the
    // count, so that the return to white at the end can't pass for one more pick.
    if (i < 118 && !(c == last)) ++changes;
    last = c;
  }
  // Repeats of the same colour are invisible; most of the twenty picks differ from the last.
  EXPECT_GE(changes, 14);
  EXPECT_LE(changes, 20);
  // 119 + 3 = 122 frames, past the 120 of protection.
  room.Frames(3);
  EXPECT_EQ(skeleton->GetColor(), engine::Color::White());
  EXPECT_FALSE(room.nubo->GetSkinControl()->GetSkinColor()->IsDefend());
}

TEST(NuboSkin, AShotPlaysOverTheRunOnItsOwnTrackAndClearsItself) {
  HeroRoom room(OpenFloor(), "kunai");
  room.Settle();
  room.Move().OnInput_Direction(nubo::DirectionState::Right);
  room.Move().OnInput_MoveStart();
  room.Frame();
  auto* skeleton = room.nubo->GetSkinControl()->SkeAnim();
  ASSERT_EQ(skeleton->Current(0).Name(), "run");
  room.nubo->GetSkinControl()->SetAnim_Shoot();
  EXPECT_EQ(skeleton->Current(2).Name(), "shoot");
  // The clip's length in frames plus three, enough for the shot to end and its track to clear
  // while the run goes on underneath on track 0.
  room.Frames(static_cast<int>(skeleton->AnimationLength("shoot") * 60) + 3);
  EXPECT_EQ(skeleton->Current(2).Name(), "");
  EXPECT_EQ(skeleton->Current(0).Name(), "run");
}

TEST(NuboSkin, AlphaFadeKeepsTheColourAndEverySkinHasEveryAnimation) {
  HeroRoom room(OpenFloor());
  auto* color = room.nubo->GetSkinControl()->GetSkinColor();
  color->SetColor_Alpha(0.5f);
  EXPECT_EQ(room.nubo->GetSkinControl()->SkeAnim()->GetColor(), (engine::Color{1, 1, 1, 0.5f}));
  EXPECT_FLOAT_EQ(color->GetColor_Alpha(), 0.5f);

  for (const char* skin : {"nubo", "sunny", "mommy", "frost"}) {
    std::string error;
    engine::Object* o = room.engine->Assets().Prefabs().Instantiate("Zandrel/Skin/" + std::string(skin));
    ASSERT_NE(o, nullptr) << skin;
    auto* control = o->Find<nubo::SkinControl>();
    EXPECT_FALSE(control->SkinName().empty()) << skin;
    // The hero plays animations by name, so a skin without one of these would fail only when that
    // move comes up in play.
    for (const char* anim :
         {"idle", "run", "walk", "jump", "fall", "swim", "shoot", "mega", "kiss", "die", "win"})
      EXPECT_TRUE(control->SkeAnim()->HasAnimation(anim)) << skin << " " << anim;
  }
  EXPECT_EQ(room.engine->Log().ErrorCount(), 0u);
}

}  // namespace
}  // namespace hero_testing
