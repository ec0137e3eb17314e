#pragma once
/// How a table of contacts touches a creep in a CreepRoom: the hero's feet from above, his side,
/// a mega touch, a kunai from his gun, a bumped box.

#include <functional>
#include <optional>

#include "creep_room.h"
#include "gameplay/hero/gun/nubo_gun.h"

namespace enemy_testing {

constexpr float kBounced = 6;  // units per second upward: only a stomp's bounce gives this much

enum class Touch { Stomp, Side, Mega, Kunai, Box };

/// One creep of the mark's kind in the middle of the floor, the hero far to the left.
inline CreepRoom OneCreepRoom(char mark, const std::string& gun = "heart") {
  std::vector<std::string> rows = Floor();
  rows[7][12] = mark;
  rows[7][1] = 'S';
  return CreepRoom(rows, false, {}, gun);
}

/// Runs frames until `done` holds; false when it never did.
inline bool RunUntil(CreepRoom& room, const std::function<bool()>& done, int maxFrames = 900) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    room.Frame();
  }
  return done();
}

/// Touches the creep. A side or mega touch is the hero rising into it with his feet at `sideFeet`,
/// by default a little below the top of its trigger. A kunai needs the room's hero to carry that gun.
inline void Apply(CreepRoom& room, nubo::CreepControl& creep, Touch touch,
                  std::optional<engine::Vec2> sideFeet = {}) {
  const engine::Vec2 at = creep.Position();
  const float top = room.TriggerTop(creep);
  switch (touch) {
    case Touch::Stomp:
      room.Arrive({at.x, top + 0.05f}, {0, -6});
      break;
    case Touch::Mega:
      room.Props().SetTime_Mega(5);
      [[fallthrough]];
    case Touch::Side:
      room.Arrive(sideFeet.value_or(engine::Vec2{at.x, top - 0.3f}), {0, 4});
      break;
    case Touch::Kunai:
      room.properties->SetData_GunFreeFire(true);
      room.PlaceHero({at.x - 2.5f, room.start.y});
      room.Frame();
      room.nubo->GetNuboGun()->OnInput_Fire();
      room.Frames(25);
      break;
    case Touch::Box:
      creep.OnBox_Attack();
      room.Frame();
      break;
  }
}

/// What a touch leaves behind, checked the same way for every kind.
inline void ExpectOutcome(CreepRoom& room, nubo::CreepControl& creep, Touch touch, bool dies, bool heroPlays,
                          bool bounces) {
  EXPECT_EQ(creep.IsDie(), dies);
  EXPECT_EQ(room.Score(), dies ? creep.RewardScore() : 0);
  EXPECT_EQ(room.nubo->IsPlaying(), heroPlays);
  if (heroPlays && touch != Touch::Kunai && touch != Touch::Box) {
    EXPECT_EQ(room.HeroBody().Velocity().y > kBounced, bounces);
  }
}

}  // namespace enemy_testing
