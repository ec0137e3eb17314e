#pragma once
/// Where a pop-up creep is in its cycle when a room's hero meets it: out, hidden again, or for the
/// plaice a leap still rising or already dropping.

#include <optional>

#include "creep_touch.h"
#include "enemy/carnivorous_flower/carnivorous_flower_control.h"
#include "enemy/plaice/plaice_control.h"
#include "enemy/popup_creep.h"

namespace enemy_testing {

enum class Phase { Out, Hidden, Rising, Dropping };

/// Brings the creep to the phase: out (and still for a while), hidden after its first time out,
/// or for the plaice a leap that is still rising or already dropping.
inline bool Reach(CreepRoom& room, nubo::PopupCreep& creep, Phase phase) {
  if (!RunUntil(room, [&] { return creep.IsOut(); })) return false;
  auto* plaice = dynamic_cast<nubo::PlaiceControl*>(&creep);
  switch (phase) {
    case Phase::Out:
      if (auto* flower = dynamic_cast<nubo::CarnivorousFlowerControl*>(&creep))
        return RunUntil(room, [&] { return flower->GetObject().Position() == flower->TagetPosition(); });
      room.Frames(150);  // the burrower's warning is over, it stands up out of its mound
      return creep.IsOut();
    case Phase::Hidden:
      return RunUntil(room, [&] { return !creep.IsOut(); });
    case Phase::Rising:
      return plaice && plaice->IsFlyUp();
    case Phase::Dropping:
      return plaice && RunUntil(room, [&] { return !plaice->IsFlyUp(); }) && creep.IsOut();
  }
  return false;
}

/// Where a rising hero's feet meet a leaping plaice: level with it while it rises (it rises a
/// little meanwhile), below it while it drops onto him.
inline std::optional<engine::Vec2> SideFeet(const nubo::PopupCreep& creep, Phase phase) {
  const engine::Vec2 at = creep.Position();
  if (phase == Phase::Rising) return engine::Vec2{at.x, at.y};
  if (phase == Phase::Dropping) return engine::Vec2{at.x, at.y - 1.f};
  return {};
}

}  // namespace enemy_testing
