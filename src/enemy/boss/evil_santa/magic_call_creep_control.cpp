/*
 * Summons snowmen one at a time and keeps count of those still alive. `CallSnowMan` refuses only
 * while a summon runs; the limit and the wait are reported by `IsDelay`, which the caller has to
 * ask first. `Update` drops vanished snowmen from the list and runs the wait down, and a finished
 * summon sets it anew. `Init` has to come first, since it supplies the room and the edges the
 * snowmen patrol between.
 */
#include "enemy/boss/evil_santa/magic_call_creep_control.h"

#include <algorithm>

#include "enemy/baby_slow_man/baby_slow_man_control.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera_follow.h"
#include "gameplay/map_control.h"

namespace nubo {

bool MagicCallCreepControl::IsDelay() const {
  // With a limit of 3, two snowmen and 1.2 s left still means delay; two and no time left means
  // ready; three means delay whatever the timer says.
  return static_cast<int>(enemys.size()) >= maxCallSnowMan || timeDelayActive > 0;
}

void MagicCallCreepControl::Update() {
  // A snowman torn down without dying never says so.
  std::erase_if(enemys, [](const engine::Ref<BabySlowManControl>& one) { return !one; });
  // Comes after the clean-up above, so a place freed this frame lets the wait go on in the same
  // frame.
  if (timeDelayActive > 0 && static_cast<int>(enemys.size()) < maxCallSnowMan)
    timeDelayActive -= GetEngine().GetTime().deltaTime;
}

void MagicCallCreepControl::Init(MapControl& room, float left, float right) {
  map = &room;
  camLeft = left;
  camRight = right;
  isActive = false;
  timeDelayActive = delayActive;
  // Only forgets the snowmen of an earlier fight; `ClearSnowMan` is what destroys them.
  enemys.clear();
  if (engine::ParticleSystem* effect = effectMagicZone.Get()) {
    effect->GetObject().SetActive(false);
    // Hung under the room, the glow stays where the summon began while the boss moves on.
    effect->GetObject().SetParent(&room.GetObject());
  }
}

void MagicCallCreepControl::CallSnowMan(DirectionState direction) {
  if (!isActive) Run(IE_CallSnowMan(direction));
}

engine::Routine MagicCallCreepControl::IE_CallSnowMan(DirectionState direction) {
  isActive = true;
  const engine::Vec2 zone = Position();
  if (engine::ParticleSystem* effect = effectMagicZone.Get()) {
    effect->GetObject().SetPosition(zone);
    effect->GetObject().SetActive(true);
    effect->Play();
  }
  co_await engine::Seconds(kSummonStep);

  // The room and the effect are fetched again after each pause, because either may have gone in
  // the meantime.
  MapControl* room = map.Get();
  engine::Object* made =
      room ? GetEngine().Assets().Prefabs().Instantiate(babySnowManTemplate, &room->GetObject()) : nullptr;
  BabySlowManControl* snowMan = made ? made->Find<BabySlowManControl>() : nullptr;
  if (snowMan) {
    const engine::ParticleSystem* effect = effectMagicZone.Get();
    const engine::Vec2 at = effect ? effect->Position() : zone;
    // A zone at (4, 1) puts the snowman at (4, 2).
    made->SetPosition({at.x, at.y + kSnowManRise});
    made->SetActive(true);
    snowMan->Init(*room);
    snowMan->Init_SnowMan(
        BabySlowManControl::DestroyCall(*this, [this](BabySlowManControl* gone) { OnEnemyDestroy(gone); }),
        direction, camLeft, camRight);
    enemys.emplace_back(snowMan);
  } else if (room) {
    // A failed summon is logged and any half-made object removed, but the remaining steps still
    // run, so the glow ends and the wait starts as after a success.
    GetEngine().Log().Error("The winter boss cannot summon a snowman from " + babySnowManTemplate);
    if (made) made->Destroy();
  }
  co_await engine::Seconds(kSummonStep);

  if (engine::ParticleSystem* effect = effectMagicZone.Get()) effect->Stop(false);
  co_await engine::Seconds(kSummonStep);
  if (engine::ParticleSystem* effect = effectMagicZone.Get()) effect->GetObject().SetActive(false);
  isActive = false;
  // The wait counts from the end of the summon. Three steps of 0.5 s and a delay of 5 s put at
  // least 6.5 s between the starts of two summons.
  timeDelayActive = delayActive;
}

void MagicCallCreepControl::OnEnemyDestroy(BabySlowManControl* babySlow) {
  // Empty references go out together with the one named.
  std::erase_if(enemys, [babySlow](const engine::Ref<BabySlowManControl>& one) {
    return !one || one.Get() == babySlow;
  });
}

void MagicCallCreepControl::ClearSnowMan() {
  for (const engine::Ref<BabySlowManControl>& one : enemys)
    if (one) one->GetObject().Destroy();
  enemys.clear();
}

}  // namespace nubo
