// The predator and the snow monster in a real room: what the hero's feet, his side, a mega touch, a
// kunai and a bumped box do to them; the predator's shots and its arrows; the snow monster's turns,
// its volleys and its snowballs.

#include <cmath>

#include "creep_touch.h"
#include "enemy/predator/arow_control.h"
#include "enemy/predator/predator_control.h"
#include "enemy/snow_monster/snow_bullet_control.h"
#include "enemy/snow_monster/snow_monster_control.h"

namespace enemy_testing {
namespace {

using nubo::ArowControl;
using nubo::BodyState;
using nubo::DirectionState;
using nubo::PredatorControl;
using nubo::SnowBulletControl;
using nubo::SnowMonsterControl;

struct ThrowerHitCase {
  const char* name;
  char mark;
  Touch touch;
  // What comes of it
  bool dies;
  bool heroPlays;
  bool bounces;
  // GoogleTest calls this when it prints the parameter of a failed case, so the report shows the
  // case's name instead of its raw bytes.
  friend void PrintTo(const ThrowerHitCase& hit, std::ostream* out) { *out << hit.name; }
};

// Holds no fixture state: each case builds its own room inside the test body, so no case sees what
// another did to the hero or the score.
class ThrowerHit : public ::testing::TestWithParam<ThrowerHitCase> {};

TEST_P(ThrowerHit, Resolves) {
  const ThrowerHitCase& h = GetParam();
  // The kunai touch needs a hero armed with one, so the room is chosen by the touch as well as by
  // the creep's mark.
  CreepRoom room = OneCreepRoom(h.mark, h.touch == Touch::Kunai ? "kunai" : "heart");
  nubo::CreepControl& creep = *room.creeps.at(0);
  room.Frames(5);
  Apply(room, creep, h.touch);
  ExpectOutcome(room, creep, h.touch, h.dies, h.heroPlays, h.bounces);
}

// Both creeps follow one pattern: the side touch alone spares the creep and costs the hero his
// life, and the stomp alone makes him bounce. The names become test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryTouch, ThrowerHit,
    // name, kind, touch; then whether the creep dies, the hero still plays, the hero bounces
    ::testing::Values(ThrowerHitCase{"PredatorIsStomped", 'R', Touch::Stomp, true, true, true},
                      ThrowerHitCase{"PredatorHurtsASideTouch", 'R', Touch::Side, false, false, false},
                      ThrowerHitCase{"PredatorDiesToMega", 'R', Touch::Mega, true, true, false},
                      ThrowerHitCase{"PredatorDiesToAKunai", 'R', Touch::Kunai, true, true, false},
                      ThrowerHitCase{"PredatorDiesToABox", 'R', Touch::Box, true, true, false},
                      ThrowerHitCase{"SnowMonsterIsStomped", 'Z', Touch::Stomp, true, true, true},
                      ThrowerHitCase{"SnowMonsterHurtsASideTouch", 'Z', Touch::Side, false, false, false},
                      ThrowerHitCase{"SnowMonsterDiesToMega", 'Z', Touch::Mega, true, true, false},
                      ThrowerHitCase{"SnowMonsterDiesToAKunai", 'Z', Touch::Kunai, true, true, false},
                      ThrowerHitCase{"SnowMonsterDiesToABox", 'Z', Touch::Box, true, true, false}),
    [](const ::testing::TestParamInfo<ThrowerHitCase>& p) { return std::string(p.param.name); });

/// A predator near the right end of a long floor, walking left, away from the hero at its far end.
CreepRoom PredatorRoom() {
  // The hero stands two tiles to the predator's right while it walks and shoots left, so its own
  // arrow never comes near him.
  std::vector<std::string> rows = Floor(30);
  rows[7][26] = 'R';
  rows[7][28] = 'S';
  return CreepRoom(rows);
}

// Subtracted from the arrow's centre to get its lower edge, which is what is compared with the
// floor.
constexpr float kArrowHalfHeight = 0.04f;  // its trigger's

// Searches again at each call, so the list is good for the current frame only: an arrow may appear
// or be destroyed in the next one.
std::vector<ArowControl*> Arrows(CreepRoom& room) { return room.engine->FindAll<ArowControl>(); }

TEST(PredatorShot, EveryThreeSecondsOfPatrolItStandsShootsAtTheEventAndWalksOn) {
  CreepRoom room = PredatorRoom();
  auto* predator = room.First<PredatorControl>();
  predator->SetIsActive(true);
  room.Frame();
  const float from = predator->GetObject().Position().x;
  int steps = 0;
  // The cap keeps a predator that never shoots from hanging the test; steps would then end at 400
  // and fail the check for 180.
  while (!predator->IsAttack() && steps < 400) {
    room.Frame();
    ++steps;
  }
  EXPECT_NEAR(steps, 180, 2) << "three seconds of patrol";
  EXPECT_NEAR(from - predator->GetObject().Position().x, 3, 0.1f) << "at one unit a second";
  EXPECT_EQ(predator->SkeAnim()->Current(0).Name(), "attack");
  const float standing = predator->GetObject().Position().x;
  // 0.55 seconds is 33 frames, so the checks at 31 and 34 frames bracket the moment the arrow
  // leaves.
  room.Frames(31);  // the arrow leaves 0.55 seconds into the shot
  EXPECT_TRUE(Arrows(room).empty());
  room.Frames(3);
  ASSERT_EQ(Arrows(room).size(), 1u);
  ArowControl* arrow = Arrows(room)[0];
  EXPECT_TRUE(arrow->IsActive());
  EXPECT_LT(arrow->Rigi()->Velocity().x, -7) << "straight ahead, to the left";
  // 31 + 3 + 20 = 54 frames into a shot of 60, so it must still be standing; the 8 frames further
  // on make 62 and it must be walking again.
  room.Frames(20);
  EXPECT_TRUE(predator->IsAttack());
  EXPECT_EQ(predator->GetObject().Position().x, standing) << "it stands while it shoots";
  room.Frames(8);  // the shot lasts a second
  EXPECT_FALSE(predator->IsAttack());
  EXPECT_EQ(predator->SkeAnim()->Current(0).Name(), "move");

  // The arrow falls into the floor and sticks there for two seconds.
  const auto stuck = [&] { return !arrow->IsActive(); };
  ASSERT_TRUE(RunUntil(room, stuck, 120));
  // The raw pointer says nothing about the arrow's life, while this reference turns false once the
  // arrow is destroyed. The pointer may be read only until then.
  const engine::Ref<ArowControl> inGround(arrow);
  room.Frames(6);
  const engine::Vec2 at = arrow->GetObject().Position();
  EXPECT_LT(at.y - kArrowHalfHeight, room.start.y) << "sunk a little into the ground";
  // Two seconds are 120 frames. After 6 + 60 the arrow must still be there and unmoved, and after
  // 6 + 60 + 60 = 126 it must be gone.
  room.Frames(60);
  EXPECT_EQ(arrow->GetObject().Position(), at);
  room.Frames(60);
  EXPECT_FALSE(inGround);
  EXPECT_TRUE(room.nubo->IsPlaying());
}

TEST(PredatorShot, KilledBeforeItLoosesItKeepsItsDieAnimationAndNoArrowLeaves) {
  CreepRoom room = PredatorRoom();
  auto* predator = room.First<PredatorControl>();
  predator->SetIsActive(true);
  ASSERT_TRUE(RunUntil(
      room, [&] { return predator->IsAttack(); }, 200));
  // Ten frames into the shot is well before the arrow's release at 33, so the death has to cancel
  // a shot already under way.
  room.Frames(10);
  predator->OnBox_Attack();
  EXPECT_EQ(room.Score(), 300);
  // Long enough to pass both the release at 33 frames and the shot's end at 60, when a timer left
  // running would loose an arrow or put the walk animation over the die animation.
  room.Frames(60);
  EXPECT_TRUE(Arrows(room).empty());
  EXPECT_EQ(predator->SkeAnim()->Current(0).Name(), "die");
}

/// An arrow loosed by `predator` from `at`, flying the way it faces.
ArowControl& Loose(CreepRoom& room, PredatorControl* predator, engine::Vec2 at, DirectionState direction) {
  // Comes straight from the prefab, so a test can pick the place and direction without waiting for
  // a patrol and a shot.
  engine::Object* arrow = room.engine->Assets().Prefabs().Instantiate("prefabs/creep/arow", room.room);
  arrow->SetPosition(at);
  ArowControl& control = *arrow->Find<ArowControl>();
  // The predator may be null: the test at the room's edges looses its arrows without one.
  control.Init(room.map, predator, direction);
  return control;
}

TEST(Arrow, PassesThroughABigHeroHurtingHimOnceAndFliesOnAfterItsPredatorIsGone) {
  CreepRoom room = PredatorRoom();
  auto* predator = room.First<PredatorControl>();
  // A big hero shrinks when hurt instead of dying, so the hit can be seen and the test can go on.
  room.Props().SetBodyState(BodyState::Super);
  room.PlaceHero({8, room.start.y});
  room.Frame();
  ArowControl& arrow = Loose(room, predator, {4, room.start.y + 0.4f}, DirectionState::Right);
  const engine::Ref<ArowControl> flying(&arrow);
  // Destroyed before the arrow arrives, so the arrow must fly and hurt without reaching back to
  // its shooter.
  predator->GetObject().Destroy();
  room.Frame();
  const auto shrunk = [&] { return room.Props().GetBodyState() == BodyState::Mini; };
  ASSERT_TRUE(RunUntil(room, shrunk, 60));
  // The arrow overlaps him for several of these frames. He is small by now, so a second hurt would
  // end his play.
  room.Frames(10);
  ASSERT_TRUE(flying);
  EXPECT_TRUE(arrow.IsActive());
  EXPECT_GT(arrow.GetObject().Position().x, 8.6f) << "through him and on";
  EXPECT_TRUE(room.nubo->IsPlaying()) << "his protection spared him the later steps";
  const engine::Vec2 v = arrow.Rigi()->Velocity();
  EXPECT_LT(arrow.GetObject().LocalRotation(), -1) << "falling, nose down";
  // atan2 gives radians, and dividing by kDegToRad turns them into the degrees of LocalRotation. A
  // velocity of (7, -1), for instance, gives about -8.
  EXPECT_NEAR(arrow.GetObject().LocalRotation(), std::atan2(v.y, v.x) / engine::kDegToRad, 1)
      << "along its path";
}

TEST(Arrow, AMegaHeroIsNotHurtAndLeftwardArrowsPointLeft) {
  CreepRoom room = PredatorRoom();
  room.Props().SetTime_Mega(5);
  room.PlaceHero({8, room.start.y});
  room.Frame();
  ArowControl& arrow =
      Loose(room, room.First<PredatorControl>(), {12, room.start.y + 0.4f}, DirectionState::Left);
  room.Frames(40);
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_EQ(room.Props().GetBodyState(), BodyState::Mini);
  EXPECT_LT(arrow.GetObject().Position().x, 8);
  // A leftward arrow that is falling has an angle just past -180 rather than just under 180: (-7,
  // -0.5) gives about -176. Taking the absolute value accepts either side.
  EXPECT_NEAR(std::abs(arrow.GetObject().LocalRotation()), 180, 6);
}

TEST(Arrow, GoesAtTheRoomsRightEdgeAndAUnitPastItsLeftEdge) {
  CreepRoom room = PredatorRoom();
  const float right = room.map->Tiled()->Rect().w;
  // Both arrows start 0.2 units inside their edge and high above the floor, so they leave the room
  // before the ground can stop them.
  ArowControl& rightward = Loose(room, nullptr, {right - 0.2f, 6}, DirectionState::Right);
  ArowControl& leftward = Loose(room, nullptr, {0.2f, 6}, DirectionState::Left);
  const engine::Ref<ArowControl> r(&rightward), l(&leftward);
  // The reference is tested before each pass reads the position, so a destroyed arrow is never
  // touched.
  for (int i = 0; i < 30 && r; ++i) {
    // The allowance is about one frame of flight: at 8 units a second an arrow covers 8 / 60 =
    // 0.133 units between two checks.
    EXPECT_LE(rightward.GetObject().Position().x, right + 0.14f);
    room.Frame();
  }
  EXPECT_FALSE(r);
  ASSERT_TRUE(l) << "still within a unit of the left edge";
  EXPECT_LT(leftward.GetObject().Position().x, 0);
  // It is already left of 0, and ten frames at 7 units a second add about 1.17 units, which
  // carries it beyond -1.
  room.Frames(10);
  EXPECT_FALSE(l);
}

/// A snow monster in the middle of the floor, awake, and the hero where the test puts him.
CreepRoom SnowRoom() {
  // The hero starts to the monster's left, which gives its first turn a known direction.
  std::vector<std::string> rows = Floor(30);
  rows[7][15] = 'Z';
  rows[7][1] = 'S';
  return CreepRoom(rows);
}

TEST(SnowMonsterTurn, FacesTheHeroWithinAFrameThenNotAgainForThreeQuartersOfASecond) {
  CreepRoom room = SnowRoom();
  auto* monster = room.First<SnowMonsterControl>();
  const float x = monster->GetObject().Position().x;
  EXPECT_EQ(monster->Direction(), DirectionState::Left) << "it turned to the hero as it woke";
  // Outlasts the 45 frames during which it may not turn, so the next turn can come at once.
  room.Frames(50);
  room.PlaceHero({x + 3, room.start.y});
  room.Frame();
  EXPECT_EQ(monster->Direction(), DirectionState::Right);
  // He crosses over in the very frame after the turn, so the loop below counts the whole wait
  // before the monster may turn back.
  room.PlaceHero({x - 3, room.start.y});
  int frames = 0;
  while (monster->Direction() == DirectionState::Right && frames < 90) {
    room.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 45, 2);
}

TEST(SnowMonsterVolley, ThreeThrowsApartThenAPauseEachSnowballLeavingAtTheThrow) {
  CreepRoom room = SnowRoom();
  auto* monster = room.First<SnowMonsterControl>();
  monster->SetIsActive(true);
  room.PlaceHero({2, room.start.y});
  std::vector<int> thrown;  // frames at which a snowball appeared
  std::size_t seen = 0;
  // Ten seconds hold two full volleys, with the balls expected near frames 174, 222, 270, 420, 468
  // and 516.
  for (int frame = 0; frame < 600; ++frame) {
    room.Frame();
    const std::size_t now = room.engine->FindAll<SnowBulletControl>().size();
    // Only a rise in the count marks a throw. A burst ball lowers it, and since seen follows it
    // down, the next ball shows as a rise again.
    if (now > seen) thrown.push_back(frame);
    seen = now;
  }
  ASSERT_GE(thrown.size(), 6u);
  // 2.5 seconds of pause, throws 0.8 seconds apart, the ball 0.4 seconds into each throw.
  EXPECT_NEAR(thrown[0], 150 + 24, 3);
  EXPECT_NEAR(thrown[1] - thrown[0], 48, 2);
  EXPECT_NEAR(thrown[2] - thrown[1], 48, 2);
  // The 24 frames before a ball leaves belong to both throws and cancel out, which leaves the bare
  // pause of 2.5 * 60 = 150.
  EXPECT_NEAR(thrown[3] - thrown[2], 150, 3);
  for (SnowBulletControl* ball : room.engine->FindAll<SnowBulletControl>())
    EXPECT_LT(ball->Rigi2D()->Velocity().x, 0) << "thrown toward the hero";
}

TEST(SnowMonsterVolley, WithNoThrowsAskedAVolleyIsStillOne) {
  std::vector<std::string> rows = Floor(30);
  rows[7][1] = 'S';
  CreepRoom room(rows);
  std::string error;
  // The text inherits everything from the shipped monster and overrides numberFire alone, so the
  // other timings stay as in the volley test.
  auto prefab = room.engine->Assets().Prefabs().Parse(
      "extends: prefabs/creep/snow_monster\ncomponents:\n  SnowMonsterControl: {numberFire: 0}\n",
      "zero.yaml", error);
  ASSERT_TRUE(prefab) << error;
  engine::Object* placed = room.engine->Assets().Prefabs().Instantiate(*prefab, room.room, error);
  placed->SetPosition({10, room.start.y + kTile / 2});
  auto* monster = placed->Find<SnowMonsterControl>();
  // This monster was instantiated by the test and not placed through the rows, so the test has to
  // initialise it itself.
  monster->Init(*room.map);
  monster->SetIsActive(true);
  // The pause takes 150 frames. The 30 after it cover the first throw and its ball, but end before
  // a second throw would come at 48.
  room.Frames(150 + 30);
  EXPECT_EQ(monster->CurrentNumberFire(), 1);
  EXPECT_GT(monster->TimeIdle(), 2);
}

/// A snowball thrown by `monster` from `at` with `force`.
SnowBulletControl& Throw(CreepRoom& room, SnowMonsterControl* monster, engine::Vec2 at, engine::Vec2 force) {
  engine::Object* ball = room.engine->Assets().Prefabs().Instantiate("prefabs/creep/snow_bullet", room.room);
  ball->SetPosition(at);
  SnowBulletControl& control = *ball->Find<SnowBulletControl>();
  // The monster may be null, as in the test of the ball that hits nothing.
  control.Init(monster, force);
  return control;
}

TEST(Snowball, BurstsOnTheHeroHurtingHimEvenAfterItsMonsterIsGone) {
  CreepRoom room = SnowRoom();
  auto* monster = room.First<SnowMonsterControl>();
  // The big body takes the hit and shrinks, which makes the hurt visible without ending his play.
  room.Props().SetBodyState(BodyState::Super);
  room.PlaceHero({6, room.start.y});
  room.Frame();
  SnowBulletControl& ball = Throw(room, monster, {4, room.start.y + 0.6f}, {4, 1});
  const engine::Ref<SnowBulletControl> alive(&ball);
  monster->GetObject().Destroy();
  // A burst switches the ball off but keeps its object for the puff, so the ball can still be read
  // in the checks that follow.
  ASSERT_TRUE(RunUntil(
      room, [&] { return !ball.IsEnable(); }, 60));
  EXPECT_EQ(room.Props().GetBodyState(), BodyState::Mini);
  EXPECT_LT(ball.GetObject().Position().x, 6);
  ASSERT_TRUE(alive) << "the puff plays out first";
  ASSERT_TRUE(RunUntil(
      room, [&] { return !alive; }, 60));
}

TEST(Snowball, PassesThroughAMegaHeroAndBurstsOnTheGround) {
  CreepRoom room = SnowRoom();
  room.Props().SetTime_Mega(5);
  room.PlaceHero({6, room.start.y});
  room.Frame();
  SnowBulletControl& ball = Throw(room, room.First<SnowMonsterControl>(), {4, room.start.y + 0.6f}, {6, 1});
  room.Frames(3);
  EXPECT_GT(ball.Rigi2D()->AngularVelocity(), 0.f) << "it spins as it flies";
  const auto burst = [&] { return !ball.IsEnable(); };
  // Bursting on the hero would also end this wait, so the position checks below tell the two
  // apart: the ball must be beyond him and near the floor.
  ASSERT_TRUE(RunUntil(room, burst, 120));
  EXPECT_TRUE(room.nubo->IsPlaying());
  EXPECT_GT(ball.GetObject().Position().x, 6.3f) << "through him";
  EXPECT_LT(ball.GetObject().Position().y, room.start.y + 0.15f) << "it met the floor";
}

TEST(Snowball, ThatHitsNothingBurstsAfterFiveSecondsWhereItIs) {
  CreepRoom room = SnowRoom();
  SnowBulletControl& ball = Throw(room, nullptr, {10, 6}, {0, 0});
  // With no force and no gravity the ball hangs in the air and touches nothing, so only its
  // five-second limit can burst it. 299 frames fall just short of 5 * 60 = 300, and 301 just past
  // it.
  ball.Rigi2D()->SetGravityScale(0);
  room.Frames(299);
  EXPECT_TRUE(ball.IsEnable());
  room.Frames(2);
  EXPECT_FALSE(ball.IsEnable());
  EXPECT_NEAR(ball.GetObject().Position().x, 10, 1e-3f);
}

}  // namespace
}  // namespace enemy_testing
