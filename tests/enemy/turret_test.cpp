// The cannon, the gun turret and the laser gun in a real room: what the hero's feet, body, mega
// touch and bullets do to them, when and where they fire, their bullets against the hero, and the
// laser's cycle and beam.

#include <cmath>

#include "creep_room.h"
#include "enemy/cannon/cannon_control.h"
#include "enemy/gun/gun_control.h"
#include "enemy/laze/laze_gun_control.h"
#include "gameplay/hero/gun/hero_bullet.h"
#include "gameplay/hero/gun/nubo_gun.h"

namespace enemy_testing {
namespace {

using nubo::BodyState;

/// A floor `width` tiles wide with one kind placed on it at `column`, the hero far to the left.
CreepRoom TurretRoom(char mark, int column = 12, int width = 24) {
  std::vector<std::string> rows = Floor(width);
  rows[7][static_cast<std::size_t>(column)] = mark;
  rows[7][1] = 'S';
  return CreepRoom(rows, false, {}, "kunai");
}

float TopOf(const engine::Collider& collider) {
  const engine::Rect bounds = collider.Bounds();
  return bounds.YMax();
}

template <class T>
std::vector<T*> All(CreepRoom& room) {
  std::vector<T*> found;
  room.room->FindAllInChildren(found, false);
  return found;
}

enum class Touch { Land, Side, Mega, Kunai };

struct TurretCase {
  const char* name;
  char mark;
  Touch touch;
  bool dies;
  bool heroPlays;
};

class TurretContact : public ::testing::TestWithParam<TurretCase> {};

TEST_P(TurretContact, Resolves) {
  const TurretCase& c = GetParam();
  CreepRoom room = TurretRoom(c.mark);
  auto* creep = room.Placed<nubo::CreepControl>();
  const engine::Ref<nubo::CreepControl> alive(creep);
  engine::Collider& trigger = *room.TriggerOf(*creep).Collid2D();
  room.Frames(3);
  switch (c.touch) {
    case Touch::Land: {
      // Onto whichever is higher: the solid body or the trigger.
      const engine::Collider* body = creep->BodyCollider();
      const float top = std::max(TopOf(trigger), body ? TopOf(*body) : -1e9f);
      room.Arrive({creep->Position().x, top + 0.05f}, {0, -6});
      break;
    }
    case Touch::Mega:
      room.Props().SetTime_Mega(5);
      [[fallthrough]];
    case Touch::Side: {
      // Just into the trigger's right side, standing on the floor.
      const float halfWidth = room.nubo->GetObject().Find<engine::BoxCollider>()->Size().x / 2;
      room.PlaceHero({trigger.Bounds().XMax() + halfWidth - 0.04f, room.start.y});
      break;
    }
    case Touch::Kunai:
      room.properties->SetData_GunFreeFire(true);
      room.PlaceHero({creep->Position().x - 2.5f, room.start.y});
      room.Frames(2);
      room.nubo->GetNuboGun()->OnInput_Fire();
      break;
  }
  room.Frames(40);
  EXPECT_EQ(!alive, c.dies) << "a turret killed vanishes at once";
  EXPECT_EQ(room.Score(), c.dies ? 200 : 0);
  EXPECT_EQ(room.nubo->IsPlaying(), c.heroPlays);
  if (c.touch == Touch::Land && !c.dies && creep->BodyCollider()) {
    EXPECT_NEAR(room.nubo->Position().y - room.Props().Height() / 2, TopOf(*creep->BodyCollider()), 0.05f)
        << "stands on it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, TurretContact,
    ::testing::Values(TurretCase{"CannonIsGroundToLandOn", 'K', Touch::Land, false, true},
                      TurretCase{"CannonSideHurts", 'K', Touch::Side, false, false},
                      TurretCase{"CannonMegaBreaks", 'K', Touch::Mega, true, true},
                      TurretCase{"CannonKunaiBreaks", 'K', Touch::Kunai, true, true},
                      TurretCase{"GunIsGroundToLandOn", 'G', Touch::Land, false, true},
                      TurretCase{"GunSideHurts", 'G', Touch::Side, false, false},
                      TurretCase{"GunMegaBreaks", 'G', Touch::Mega, true, true},
                      TurretCase{"GunKunaiBreaks", 'G', Touch::Kunai, true, true},
                      TurretCase{"LaserGunStompBreaks", 'L', Touch::Land, true, true},
                      TurretCase{"LaserGunSideHurts", 'L', Touch::Side, false, false},
                      TurretCase{"LaserGunMegaBreaks", 'L', Touch::Mega, true, true},
                      TurretCase{"LaserGunKunaiBreaks", 'L', Touch::Kunai, true, true}),
    [](const ::testing::TestParamInfo<TurretCase>& p) { return std::string(p.param.name); });

TEST(TurretGround, TheHerosBulletsAreNeverSpawnedInsideACannonOrAGunButMayBeInTheLaserGun) {
  std::vector<std::string> rows = Floor(24);
  rows[7][6] = 'K';
  rows[7][12] = 'G';
  rows[7][18] = 'L';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  // An inactive kunai, as the hero's gun keeps one to ask before it fires.
  engine::Object& holder = room.engine->CreateObject("holder", room.room);
  holder.SetActive(false);
  auto* kunai = room.engine->Assets()
                    .Prefabs()
                    .Instantiate("prefabs/hero/bullet_kunai", &holder)
                    ->Find<nubo::HeroBullet>();
  room.Frame();
  const bool spawns[] = {false, false, true};  // cannon, gun, laser gun
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* creep = room.Placed<nubo::CreepControl>(i);
    EXPECT_EQ(kunai->CheckCreate_Bullet(creep->Position(), 0), spawns[i]) << creep->GetObject().Name();
    EXPECT_TRUE(kunai->CheckCreate_Bullet(creep->Position() + engine::Vec2{0, 1.5f}, 0))
        << "in the air above";
  }
}

/// How far the room camera stands from the cannon's muzzle, on which side, and whether it fires.
struct CameraCase {
  const char* name;
  float distance;  // units, straight
  bool behind;     // the cannon faces left: behind is to its right
  bool fires;
};

class CannonRange : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CannonRange, FiresOnlyWithTheCameraInReachHalvedBehindIt) {
  const CameraCase& c = GetParam();
  CreepRoom room = TurretRoom('K', 40, 80);
  auto* cannon = room.Placed<nubo::CannonControl>();
  cannon->SetIsActive(true);  // awake wherever the camera is
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  const engine::Vec2 muzzle = cannon->TfFirePoint()->Position();
  // The camera keeps within the room, above the muzzle: the distance is found across.
  room.Camera().SetPosition({muzzle.x, 5});
  room.Frame();
  const float rise = room.Camera().Position().y - muzzle.y;
  const float across = std::sqrt(c.distance * c.distance - rise * rise);
  room.Camera().SetPosition({muzzle.x + (c.behind ? across : -across), room.Camera().Position().y});
  room.Frames(150);
  const auto bullets = All<nubo::CannonBullet>(room);
  EXPECT_EQ(!bullets.empty(), c.fires);
  for (const nubo::CannonBullet* bullet : bullets) EXPECT_LT(bullet->CurrentVelocity().x, 0) << "to its face";
}

INSTANTIATE_TEST_SUITE_P(Camera, CannonRange,
                         ::testing::Values(CameraCase{"AheadWithinRange", 12.9f, false, true},
                                           CameraCase{"AheadBeyondRange", 13.1f, false, false},
                                           CameraCase{"BehindWithinHalf", 6.4f, true, true},
                                           CameraCase{"BehindBeyondHalf", 6.6f, true, false}),
                         [](const ::testing::TestParamInfo<CameraCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(CannonFire, ShotsLeaveAtTheFireEventOnATimerAndBurstAtTheirRangeInTheAir) {
  CreepRoom room = TurretRoom('K', 20, 40);
  auto* cannon = room.Placed<nubo::CannonControl>();
  cannon->SetIsActive(true);
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  room.Camera().SetPosition({cannon->Position().x - 4, 5});
  room.PlaceHero({2 * kTile, room.start.y});  // far beyond a bullet's range
  int firstShot = -1;
  for (int frame = 0; frame < 200 && firstShot < 0; ++frame) {
    room.Frame();
    if (!All<nubo::CannonBullet>(room).empty()) firstShot = frame;
  }
  // A second of wait, then the fire animation up to its event.
  EXPECT_NEAR(firstShot, 60 + 11, 3);
  EXPECT_EQ(cannon->SkeAnim()->Current(0).Name(), "fire");
  nubo::CannonBullet* bullet = All<nubo::CannonBullet>(room).front();
  const engine::Ref<nubo::CannonBullet> flying(bullet);
  const engine::Vec2 origin = bullet->OriginPosition();
  EXPECT_NEAR(origin.x, cannon->TfFirePoint()->Position().x, 1e-4f);

  // 8 units at 4 a second: a burst two seconds later, well short of the hero.
  room.Frames(119);
  ASSERT_TRUE(flying);
  EXPECT_TRUE(bullet->IsEnable());
  room.Frames(3);
  ASSERT_TRUE(flying) << "the burst effect plays before the bullet goes";
  EXPECT_FALSE(bullet->IsEnable());
  EXPECT_NEAR(origin.x - bullet->GetObject().Position().x, 8, 0.1f);
  EXPECT_TRUE(bullet->GetObject().FindPath("Effect")->ActiveSelf());
  room.Frames(60);
  EXPECT_FALSE(flying);
  EXPECT_EQ(All<nubo::CannonBullet>(room).size(), 1u) << "the next shot, three seconds after the first";
  EXPECT_TRUE(room.nubo->IsPlaying());
}

/// What a flying cannonball meets, and whether its cannon is still there.
struct BulletCase {
  const char* name;
  bool mega = false;
  bool protectedHero = false;
  bool big = false;
  bool cannonGone = false;
  // What comes of it
  bool bursts = true;
  bool heroPlays = true;
  BodyState bodyAfter = BodyState::Mini;
};

class CannonBulletHits : public ::testing::TestWithParam<BulletCase> {};

TEST_P(CannonBulletHits, TheHero) {
  const BulletCase& c = GetParam();
  CreepRoom room = TurretRoom('K', 16);
  auto* cannon = room.Placed<nubo::CannonControl>();
  const engine::Ref<nubo::CannonControl> standing(cannon);
  room.PlaceHero({cannon->Position().x - 4, room.start.y});
  if (c.big) room.Props().SetBodyState(BodyState::Super);
  for (int i = 0; i < 200 && All<nubo::CannonBullet>(room).empty(); ++i) room.Frame();
  ASSERT_FALSE(All<nubo::CannonBullet>(room).empty());
  const engine::Ref<nubo::CannonBullet> bullet(All<nubo::CannonBullet>(room).front());
  if (c.cannonGone) {
    cannon->OnBox_Attack();
    room.Frame();
    ASSERT_FALSE(standing);
  }
  if (c.mega) room.Props().SetTime_Mega(5);
  if (c.protectedHero) room.Props().SetTime_Defend(5);
  // It crosses the hero within a second.
  bool burst = false;
  for (int i = 0; i < 60 && !burst; ++i) {
    room.Frame();
    burst = !bullet || !bullet->IsEnable();
  }
  EXPECT_EQ(burst, c.bursts);
  EXPECT_EQ(room.nubo->IsPlaying(), c.heroPlays);
  EXPECT_EQ(room.Props().GetBodyState(), c.bodyAfter);
  if (!c.bursts) {
    ASSERT_TRUE(bullet);
    EXPECT_LT(bullet->GetObject().Position().x, room.nubo->Position().x - 0.5f) << "it went on through him";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flight, CannonBulletHits,
    ::testing::Values(BulletCase{.name = "KillsASmallHero", .heroPlays = false},
                      BulletCase{.name = "ShrinksABigHero", .big = true},
                      BulletCase{.name = "BurstsOnAProtectedHeroWithoutHurting", .protectedHero = true},
                      BulletCase{.name = "PassesThroughAMegaHero", .mega = true, .bursts = false},
                      BulletCase{
                          .name = "StillHurtsAfterItsCannonIsGone", .cannonGone = true, .heroPlays = false}),
    [](const ::testing::TestParamInfo<BulletCase>& p) { return std::string(p.param.name); });

TEST(CannonBullet, BurstsOnGroundAndPassesCreeps) {
  std::vector<std::string> rows = Floor(24);
  rows[7][16] = 'K';
  rows[7][12] = 'l';
  rows[7][8] = '#';
  rows[7][1] = 'S';
  CreepRoom room(rows);
  auto* cannon = room.Placed<nubo::CannonControl>();
  cannon->SetIsActive(true);
  for (int i = 0; i < 200 && All<nubo::CannonBullet>(room).empty(); ++i) room.Frame();
  const engine::Ref<nubo::CannonBullet> bullet(All<nubo::CannonBullet>(room).front());
  for (int i = 0; i < 120 && bullet && bullet->IsEnable(); ++i) room.Frame();
  ASSERT_TRUE(bullet);
  EXPECT_FALSE(bullet->IsEnable());
  EXPECT_NEAR(bullet->GetObject().Position().x, 8.5f * kTile + kTile / 2, 0.15f) << "at the wall's face";
  EXPECT_FALSE(room.ladybugs[0]->IsDie()) << "creeps are passed by";
}

/// Where a fire point lies from the barrel, and the way it fires.
struct PointCase {
  engine::Vec2 offset;
  nubo::EnemyGun::Direct direct;
};

TEST(GunPoints, TakeTheirWayFromWhereTheyLieSidewaysFirstThenBelowElseUp) {
  CreepRoom room = TurretRoom('G');
  auto* gun = room.Placed<nubo::GunControl>();
  engine::Object& barrel = *gun->GetObject().FindPath("Gun");
  using D = nubo::EnemyGun::Direct;
  const PointCase cases[] = {{{-0.4f, 0.3f}, D::Left},
                             {{0.4f, -0.3f}, D::Right},
                             {{0, -0.4f}, D::Down},
                             {{0, 0.4f}, D::Up},
                             {{0, 0}, D::Up}};
  for (const PointCase& c : cases) {
    engine::Object& point = room.engine->CreateObject("point", room.room);
    point.SetPosition(barrel.Position() + c.offset);
    EXPECT_EQ(gun->GetDirect_GunPoint(point), c.direct) << c.offset.x << ", " << c.offset.y;
  }
  // The shipped barrel is turned up: its points look up, left and right, not a rounding error off.
  EXPECT_NEAR(barrel.LocalRotation(), 90, 1e-4f);
  std::vector<D> ways;
  for (const auto& point : gun->TfFirePoints()) ways.push_back(gun->GetDirect_GunPoint(*point));
  EXPECT_EQ(ways, (std::vector<D>{D::Up, D::Left, D::Right}));
}

TEST(GunFire, EveryAllowedPointFiresAlongItsWayAndADisabledOneNever) {
  CreepRoom room = TurretRoom('G');
  auto* gun = room.Placed<nubo::GunControl>();
  gun->ChangeDirect(nubo::EnemyGun::Direct::Right);  // points right, up and down
  gun->SetFire(nubo::EnemyGun::Direct::Down, false);
  gun->SetIsActive(true);
  room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  room.Camera().SetPosition({gun->Position().x, gun->Position().y + 1});
  room.Frames(80);  // one shot
  std::vector<engine::Vec2> velocities;
  for (const nubo::GunBullet* bullet : All<nubo::GunBullet>(room))
    velocities.push_back(bullet->CurrentVelocity());
  ASSERT_EQ(velocities.size(), 2u);
  EXPECT_EQ(velocities[0], (engine::Vec2{3.5f, 0}));
  EXPECT_EQ(velocities[1], (engine::Vec2{0, 3.5f}));
  room.Frames(160);  // another shot, and the first pair bursts at its range
  for (const nubo::GunBullet* bullet : All<nubo::GunBullet>(room)) EXPECT_GE(bullet->CurrentVelocity().y, 0);
}

/// The laser gun with a ground tile `above` tiles over its cell.
struct LaserRoom {
  CreepRoom room;
  nubo::LazeGunControl* gun;
  nubo::LazeControl* beam;
  explicit LaserRoom(int above)
      : room([&] {
          std::vector<std::string> rows = Floor(24);
          rows[7][12] = 'L';
          rows[7 - static_cast<std::size_t>(above)][12] = '#';
          rows[7][1] = 'S';
          return CreepRoom(rows);
        }()),
        gun(room.Placed<nubo::LazeGunControl>()),
        beam(gun->GetLazeControl()) {}
  /// From the beam's foot to the underside of the tile `above` tiles over the gun's cell.
  float Gap(int above) const {
    return static_cast<float>(4 + above) * kTile - beam->GetObject().Position().y;
  }
};

TEST(LaserCycle, OffThenOnForItsTimeThenOffAgainWhereverTheCameraIs) {
  LaserRoom laser(5);
  laser.room.Camera().Find<nubo::CameraFollow>()->Set_UnFollow();
  laser.room.Camera().SetPosition({-40, 5});  // far away: it neither sleeps nor dies of it
  // The frames at which the beam switches, over three cycles.
  std::vector<int> switches;
  bool on = laser.beam->IsActive();
  for (int frame = 1; frame <= 60 * 10; ++frame) {
    laser.room.Frame();
    if (laser.beam->IsActive() != on) switches.push_back(frame);
    on = laser.beam->IsActive();
    EXPECT_EQ(laser.beam->GetObject().ActiveSelf(), on);
    if (!on) {
      EXPECT_FLOAT_EQ(laser.beam->Size(), nubo::LazeControl::kMinSize) << "never shorter, even off";
    }
  }
  // Off for delayActive 0.5 + delayTime 2, then on 1.5 s and off 2 s in turn (a frame more at each
  // switch, when the countdown is spent).
  const std::vector<int> expected{150, 240, 360, 450, 570};
  ASSERT_EQ(switches.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(switches[i], expected[i], 3 + 2 * i) << i;
  EXPECT_FALSE(laser.gun->IsDie());
}

TEST(LaserBeam, WaitsThenGrowsToItsBlockerSnapsBackToACloserOneAndGrowsAgainWhenItGoes) {
  LaserRoom laser(5);
  nubo::LazeControl& beam = *laser.beam;
  laser.room.Frames(155);  // just on
  ASSERT_TRUE(beam.IsActive());
  laser.room.Frames(15);
  EXPECT_FLOAT_EQ(beam.Size(), nubo::LazeControl::kMinSize) << "still waiting delayFire";
  laser.room.Frames(10);
  const float grown = beam.Size();
  laser.room.Frames(1);
  EXPECT_NEAR(beam.Size() - grown, 14.f / 60, 1e-3f) << "14 units a second";
  laser.room.Frames(30);
  const float toTile = laser.Gap(5);
  EXPECT_NEAR(beam.Size(), toTile, 1e-4f);
  // Its sprite, tip and collider reach the same point.
  EXPECT_NEAR(beam.LazeRender()->Size().y, toTile, 1e-4f);
  EXPECT_NEAR(beam.GetObject().FindPath("Tip")->LocalPosition().y, toTile, 1e-4f);
  const engine::BoxCollider& box = *beam.Find<engine::BoxCollider>();
  EXPECT_NEAR(box.Size().y, toTile, 1e-4f);
  EXPECT_NEAR(box.Offset().y, toTile / 2, 1e-4f);

  // A block slides in closer: the beam is cut to it at once.
  engine::Object& block = laser.room.engine->CreateObject("block", laser.room.room);
  block.SetLayer(laser.room.engine->Physics().LayerIndex("Ground"));
  block.SetPosition({beam.GetObject().Position().x, beam.GetObject().Position().y + 1.5f});
  block.Add<engine::BoxCollider>().SetSize({kTile, 0.2f});
  laser.room.Frame();
  EXPECT_NEAR(beam.Size(), 1.4f, 1e-3f);
  // It goes: the beam grows back at its speed.
  block.Destroy();
  laser.room.Frames(2);
  EXPECT_GT(beam.Size(), 1.4f);
  EXPECT_LT(beam.Size(), 1.4f + 3 * 14.f / 60);
}

TEST(LaserBeam, HurtsOnEveryStepOfContactTheHerosProtectionAbsorbingTheRest) {
  LaserRoom laser(5);
  nubo::LazeControl& beam = *laser.beam;
  laser.room.Props().SetBodyState(BodyState::Super);
  // In the beam's way above the emitter, clear of its trigger, held there each step.
  auto inBeam = [&] {
    laser.room.PlaceHero({beam.GetObject().Position().x, beam.GetObject().Position().y + 0.8f});
    laser.room.Frame();
  };
  while (beam.Size() < 1.5f) inBeam();
  EXPECT_EQ(laser.room.Props().GetBodyState(), BodyState::Mini) << "the growing beam reached him";
  ASSERT_TRUE(laser.room.Props().IsDefend());
  while (laser.room.Props().IsDefend() && laser.room.nubo->IsPlaying()) inBeam();
  EXPECT_TRUE(laser.room.nubo->IsPlaying()) << "protected on every step of it";
  ASSERT_TRUE(beam.IsActive());
  inBeam();
  EXPECT_FALSE(laser.room.nubo->IsPlaying()) << "the first step after it ends hurts";
}

}  // namespace
}  // namespace enemy_testing
