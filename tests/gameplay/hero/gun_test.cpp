// The four guns and their bullets, fired by the shipped hero in rooms of tiles.

#include <cmath>

#include "data/user_data.h"
#include "engine/render/camera.h"
#include "gameplay/hero/gun/bullet_heart.h"
#include "gameplay/hero/gun/bullet_kunai.h"
#include "gameplay/hero/gun/bullet_pooling.h"
#include "gameplay/hero/gun/hero_bullet.h"
#include "gameplay/objects/item_super.h"
#include "hero_room.h"

namespace hero_testing {
namespace {

using nubo::BulletPooling;
using nubo::HeroBullet;

// Leaves out bullets that have ended. FindAll without an argument also passes over inactive
// objects, so counts of kept bullets use FindAll(true) instead.
std::vector<HeroBullet*> Flying(HeroRoom& room) {
  std::vector<HeroBullet*> out;
  for (HeroBullet* b : room.engine->FindAll<HeroBullet>())
    if (b->IsEnable()) out.push_back(b);
  return out;
}

// Fetched from the hero on each call, so after SetGun it gives the new gun.
nubo::NuboGun& Gun(HeroRoom& room) { return *room.nubo->GetNuboGun(); }

TEST(NuboGun, AShotNeedsItsPriceUnlessFiringIsFree) {
  struct Case {
    int coins;
    bool free;
    bool fires;
    int coinsAfter;
  };
  // One coin short refuses the shot and takes nothing, the exact price leaves 0, and a free shot
  // works with an empty purse. Coins left by one case must not reach the next, hence a new room
  // each time.
  for (const Case c : {Case{2, false, false, 2}, Case{3, false, true, 0}, Case{0, true, true, 0}}) {
    HeroRoom room(OpenFloor(), "kunai");  // three coins a shot
    room.Settle();
    nubo::UserData::AddCoin(c.coins);
    if (c.free) room.nubo->OnItem_Gun();
    Gun(room).OnInput_Fire();
    EXPECT_EQ(!Flying(room).empty(), c.fires) << c.coins << " coins";
    EXPECT_EQ(nubo::UserData::Coin(), c.coinsAfter) << c.coins << " coins";
    // Coins added straight to UserData do not count as earned in this play, but the price does: 3
    // coins before and 0 after give -3.
    EXPECT_EQ(room.properties->CurrentCoin(), c.coinsAfter - c.coins) << c.coins << " coins";
  }
}

TEST(NuboGun, ABlockedBulletIsSkippedAndTheShotCostsOnePriceUnlessNothingFlies) {
  // The kunai fan spawns 0.12, 0.2 and 0.28 above the gun point; a small wall takes the top one,
  // a wall right ahead takes all.
  HeroRoom room(OpenFloor(), "kunai");
  room.Settle();
  nubo::UserData::AddCoin(10);
  const engine::Vec2 gun = Gun(room).GunPoint();
  engine::Object& wall = room.engine->CreateObject("wall", room.room);
  wall.SetLayer(room.engine->Physics().LayerIndex("Ground"));
  // The wall spans 0.3 to 0.5 above the gun point. The top kunai spawns at 0.28 and touches it by
  // its own size; the one at 0.2 stays clear.
  wall.SetPosition({gun.x + 0.12f, gun.y + 0.4f});
  wall.Add<engine::BoxCollider>().SetSize({0.3f, 0.2f});
  wall.Add<Ground>();
  Gun(room).OnInput_Fire();
  EXPECT_EQ(Flying(room).size(), 2u);
  // Two of three kunai fly, yet the full price is paid: 10 - 3 = 7.
  EXPECT_EQ(nubo::UserData::Coin(), 7);
  EXPECT_GT(Gun(room).TimeDelay(), 0);

  // Lets the reload run out, so that the next shot can be stopped by the wall alone.
  room.Frames(60);
  // Now the wall reaches from 0.1 below the gun point to 0.5 above it and covers all three spawn
  // heights. A shot with no bullet costs nothing and starts no reload.
  wall.SetPosition(gun + engine::Vec2{0.15f, 0.2f});
  wall.Find<engine::BoxCollider>()->SetSize({0.6f, 0.6f});
  room.Frame();
  const int before = nubo::UserData::Coin();
  Gun(room).OnInput_Fire();
  EXPECT_EQ(nubo::UserData::Coin(), before);
  EXPECT_LE(Gun(room).TimeDelay(), 0);
}

TEST(NuboGun, FiringAgainWithinTheReloadDoesNothing) {
  HeroRoom room(OpenFloor(), "heart");  // reloads for 0.45 seconds
  room.Settle();
  nubo::UserData::AddCoin(10);
  Gun(room).OnInput_Fire();
  // 0.45 seconds are 27 frames. After 20 the shot is refused and the coins stay at 9; after 30 it
  // fires and they drop to 8.
  room.Frames(20);
  Gun(room).OnInput_Fire();
  EXPECT_EQ(nubo::UserData::Coin(), 9);
  room.Frames(10);
  Gun(room).OnInput_Fire();
  EXPECT_EQ(nubo::UserData::Coin(), 8);
}

TEST(NuboGun, FacingLeftMirrorsTheKunaiAngleAndKeepsItsSpeed) {
  // Starting at column 20 leaves the hero room to shoot to the left.
  HeroRoom room(OpenFloor(20), "kunai");
  room.Settle();
  room.nubo->OnItem_Gun();
  room.Move().Set_Direct(nubo::DirectionState::Left);
  Gun(room).OnInput_Fire();
  auto bullets = Flying(room);
  ASSERT_EQ(bullets.size(), 3u);
  for (HeroBullet* b : bullets) {
    const float angle = b->GetObject().LocalRotation();
    // Mirroring turns an angle a into 180 - a, so the fan of 0, 15 and -15 degrees becomes 180,
    // 165 and 195.
    EXPECT_TRUE(std::fabs(angle - 180) < 0.01f || std::fabs(angle - 165) < 0.01f ||
                std::fabs(angle - 195) < 0.01f)
        << angle;
    const engine::Vec2 from = b->Position();
    room.Frame();
    const engine::Vec2 d = b->Position() - from;
    // Nine units a second make 0.15 in one frame.
    EXPECT_NEAR(d.Length(), 9.f / 60, 0.002f);
    // atan2 gives no angle above 180, so a kunai at 195 is compared as -165.
    EXPECT_NEAR(std::atan2(d.y, d.x) / engine::kDegToRad, angle > 180 ? angle - 360 : angle, 0.5f);
  }
}

TEST(NuboGun, APoolKeepsFiveEndedBulletsAndDestroysTheSixth) {
  HeroRoom room(OpenFloor(), "heart");
  room.Settle();
  room.nubo->OnItem_Gun();
  BulletPooling& pool = *Gun(room).GetBulletPooling();
  for (int i = 0; i < 6; ++i) {
    Gun(room).OnInput_Fire();
    // One frame more than the heart's reload of 27, so each of the six shots fires.
    room.Frames(28);
  }
  auto bullets = Flying(room);
  ASSERT_EQ(bullets.size(), 6u);
  for (HeroBullet* b : bullets) b->Set_Destroy();
  room.Frame();
  EXPECT_EQ(pool.KeptCount(), 5u);
  EXPECT_EQ(pool.LiveCount(), 0u);
  // The argument counts inactive objects too, which is how kept bullets are found.
  EXPECT_EQ(room.engine->FindAll<HeroBullet>(true).size(), 5u + 1u);  // and the template's copy
  // A kept bullet flies again.
  Gun(room).OnInput_Fire();
  EXPECT_EQ(pool.KeptCount(), 4u);
  EXPECT_EQ(pool.LiveCount(), 1u);
}

TEST(NuboGun, AfterAGunChangeBulletsInFlightFinishAndVanish) {
  HeroRoom room(OpenFloor(), "kunai");
  room.Settle();
  room.nubo->OnItem_Gun();
  Gun(room).OnInput_Fire();
  auto bullets = Flying(room);
  ASSERT_EQ(bullets.size(), 3u);
  std::string error;
  // The handle stays in scope to the end of the test, since SetGun is given just the bare pointer.
  auto heart = room.engine->Assets().Load("Zandrel/Gun/heart", error);
  room.nubo->SetGun(heart.get(), nullptr);
  room.Frames(2);
  for (HeroBullet* b : Flying(room)) EXPECT_TRUE(b->IsAutoDestroy());
  EXPECT_EQ(Flying(room).size(), 3u);  // still flying
  room.Frames(300);
  // Inactive objects are counted here as well, so the old gun's template copy must be gone along
  // with its bullets.
  EXPECT_TRUE(room.engine->FindAll<nubo::BulletKunai>(true).empty());
}

TEST(HeroBullet, TheViewEndsBulletsBelowAndBesideItButNeverAbove) {
  struct Case {
    const char* where;
    float dx, dy;  // from the view's left edge and bottom, or above its top
    bool ends;
  };
  // The margin lies between 9.5 and 10.5 units outside the view: the first bullet flies on, the
  // second ends.
  const Case cases[] = {
      {"9.5 left of the left edge", -9.5f, 4, false},
      {"10.5 left of the left edge", -10.5f, 4, true},
      {"10.5 below the bottom", 3, -10.5f, true},
      {"far above the top", 3, 40, false},
  };
  for (const Case& c : cases) {
    HeroRoom room(OpenFloor(), "wrench");
    room.Settle();
    room.nubo->OnItem_Gun();
    Gun(room).OnInput_Fire();
    ASSERT_EQ(Flying(room).size(), 1u);
    HeroBullet* b = Flying(room)[0];
    const engine::Rect view = room.map->GetObject().FindInChildren<engine::Camera>()->ViewRect();
    // A dy of 40 marks the case measured from the view's top; the others count from its bottom.
    const float y = c.dy == 40 ? view.YMax() + 40 : view.y + c.dy;
    b->SetPosition({view.x + c.dx, y});
    // Update is called directly, with no frame in between, so neither movement nor a collision can
    // end the bullet first.
    b->Update();
    EXPECT_EQ(b->IsDestroy(), c.ends) << c.where;
  }
}

TEST(HeroBullet, ABulletWhoseRoomCameraIsGoneEnds) {
  HeroRoom room(OpenFloor(), "wrench");
  room.Settle();
  room.nubo->OnItem_Gun();
  Gun(room).OnInput_Fire();
  HeroBullet* b = Flying(room).at(0);
  room.map->GetObject().FindPath("Camera")->Destroy();
  room.Frames(2);
  EXPECT_TRUE(Flying(room).empty());
  // The bullet goes back to its pool switched off, not destroyed, so the pointer b can still be
  // read.
  EXPECT_EQ(Gun(room).GetBulletPooling()->KeptCount(), 1u);
  EXPECT_FALSE(b->GetObject().ActiveSelf());
}

TEST(HeroBullet, HeartsAndBombsHopToTheSameHeightOverSeamsUntilAWallEndsThem) {
  // A box and a circle over a floor of separate tiles: no seam changes a hop.
  for (const char* gun : {"heart", "bomb"}) {
    std::vector<std::string> rows = OpenFloor(3);
    // Rows 9 to 12 put a wall four tiles high on the floor at column 30.
    for (int r = 9; r < 13; ++r) rows[r][30] = '#';
    HeroRoom room(rows, gun);
    room.Settle();
    room.nubo->OnItem_Gun();
    Gun(room).OnInput_Fire();
    // The cast must succeed for both guns: the bomb's bullet is a BulletHeart too.
    auto* bullet = dynamic_cast<nubo::BulletHeart*>(Flying(room).at(0));
    ASSERT_NE(bullet, nullptr) << gun;
    std::vector<float> peaks;
    float last = bullet->Position().y, prevVy = 0;
    for (int i = 0; i < 600 && bullet->IsEnable(); ++i) {
      room.Frame();
      const float vy = bullet->Position().y - last;
      // vy is the height gained in one frame. When it turns from rising to not rising, the
      // previous position was the top of the hop.
      if (prevVy > 0 && vy <= 0) peaks.push_back(last);
      prevVy = vy;
      last = bullet->Position().y;
    }
    ASSERT_GE(peaks.size(), 3u) << gun;
    // The first peak is left out because that hop starts from the gun's height, not from the
    // floor.
    for (std::size_t i = 2; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i], peaks[1], 0.03f) << gun;
    EXPECT_FALSE(bullet->IsEnable()) << gun << ": the wall ends it";
    EXPECT_LT(bullet->Position().x, 30 * kTile) << gun;
  }
}

TEST(HeroBullet, AHeartPassesThroughAGrowItem) {
  HeroRoom room(OpenFloor(3), "heart");
  room.Settle();
  engine::Object& item = room.engine->CreateObject("grow", room.room);
  item.SetLayer(room.engine->Physics().LayerIndex("Item"));
  // The floor is four tiles of 0.68, so its top is at 2.72; adding half the item's height rests it
  // there, in the heart's way. Being kinematic, it does not fall.
  item.SetPosition({room.nubo->Position().x + 1.5f, 2.72f + 0.3f});
  auto& itemBody = item.Add<engine::Rigidbody>();
  itemBody.SetType(engine::BodyType::Kinematic);
  item.Add<engine::BoxCollider>().SetSize({0.6f, 0.6f});
  item.Add<nubo::ItemSuper>();
  room.nubo->OnItem_Gun();
  Gun(room).OnInput_Fire();
  HeroBullet* heart = Flying(room).at(0);
  room.Frames(60);
  EXPECT_TRUE(heart->IsEnable());
  EXPECT_GT(heart->Position().x, item.Position().x + 0.5f);
}

TEST(HeroBullet, ToldToDestroyItselfDuringItsEffectItIsDestroyedNotKept) {
  HeroRoom room(OpenFloor(), "bomb");
  room.Settle();
  room.nubo->OnItem_Gun();
  Gun(room).OnInput_Fire();
  auto bullets = Flying(room);
  ASSERT_EQ(bullets.size(), 2u);
  bullets[0]->OnAttackEnemy(nullptr);
  bullets[1]->OnAttackEnemy(nullptr);
  // Acting twice on this hit could put the same bullet in the pool twice.
  bullets[0]->OnAttackEnemy(nullptr);  // a second hit in the same frame acts once
  room.Frame();
  // The order matters: the effect has begun but not ended, so the bullet has not been kept yet.
  // The other one ends normally and is the single bullet in the pool.
  bullets[0]->Set_AutoDestroy();
  room.Frames(60);
  EXPECT_EQ(Gun(room).GetBulletPooling()->KeptCount(), 1u);
  EXPECT_EQ(room.engine->FindAll<nubo::BulletBomb>(true).size(), 1u + 1u);  // the kept one and the template
}

}  // namespace
}  // namespace hero_testing
