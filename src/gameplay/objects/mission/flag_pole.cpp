/*
 * Plays the level's ending as one routine, set off when the playing hero touches the pole. The
 * cloth comes down, the derived flag's PayReward runs, and the hero is walked to the end building,
 * which takes over from there. Each stage waits for the one before it, so a slow reward delays the
 * walk. Hero, colliders and cloth are held as refs and tested again after waits, as they may go in
 * the meantime.
 */
#include "gameplay/objects/mission/flag_pole.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/mission/mission_control.h"
#include "gameplay/tiled_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void FlagPole::OnCollisionEnter(const engine::Collision& hit) {
  NuboControl* nubo = hit.other.Find<NuboControl>();
  if (!nubo || !nubo->IsPlaying()) return;
  Run(AnimationVictory(nubo, &hit.otherCollider, &hit.collider));
}

int FlagPole::HeightBand(float y) const {
  // Under the default rounding mode 2.5 tiles up gives 2 and 3.5 gives 4. A touch well below the
  // origin gives a negative band, which the derived flags clamp.
  return static_cast<int>(std::nearbyint((y - Position().y) / TiledControl::SIZE_HEIGHT));
}

engine::Vec2 FlagPole::ClothPosition() const {
  const engine::Object* cloth = skeFlag.Get();
  return cloth ? cloth->Position() : Position();
}

GameProperties* FlagPole::Properties() const {
  const MapControl* room = Map();
  const GameControl* control = room ? room->GameControl() : nullptr;
  return control ? control->GetGameProperties() : nullptr;
}

engine::Routine FlagPole::AnimationVictory(engine::Ref<NuboControl> nubo,
                                           engine::Ref<engine::Collider> flagCollider,
                                           engine::Ref<engine::Collider> nuboCollider) {
  // Measured before the first wait, so the reward depends on where the hero touched and not on
  // where he is once the cloth is down.
  const int band = HeightBand(nubo->Position().y);
  nubo->OnBegin_Victory();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Background_Stop();
    sound->PlaySound(clipLoweringFlag, 1);
    sound->PlaySound(clipLoweringFlag_Background, 1);
  }
  co_await LowerFlag();
  co_await PayReward(band);
  if (!nubo) co_return;

  MissionControl* building = Mission();
  if (!building) {
    // A room without an end building still ends the level, at the flag.
    nubo->OnEnd_Victory();
    co_return;
  }
  engine::Physics& physics = GetEngine().Physics();
  // The pole must not hold the hero back on his way to the gate. The pair is restored after the
  // walk, before the hero is tested, so that it also happens when he is gone.
  if (flagCollider && nuboCollider) physics.IgnoreCollision(*flagCollider, *nuboCollider, true);
  building->OnVictoryEffect();
  co_await WalkToGate(nubo, building->GatePosition());
  if (flagCollider && nuboCollider) physics.IgnoreCollision(*flagCollider, *nuboCollider, false);
  if (!nubo) co_return;
  if (INuboMove* move = nubo->NuboMove()) move->Set_Stop();
  // Asked for again because the building may have gone during the walk.
  if (MissionControl* still = Mission()) still->OnGameVictory(*nubo);
}

engine::Routine FlagPole::LowerFlag() {
  engine::Ref<engine::Object> cloth = skeFlag;
  if (!cloth) co_return;
  const engine::Vec2 target{cloth->LocalPosition().x, flagTagetPoint};
  // The loop ends on an exact match, so it relies on MoveTowards landing on the target instead of
  // stepping over it.
  while (cloth && cloth->LocalPosition() != target) {
    const float step = flagVelocity * GetEngine().GetTime().deltaTime;
    cloth->SetLocalPosition(engine::MoveTowards(cloth->LocalPosition(), target, step));
    co_await engine::NextFrame();
  }
}

engine::Routine FlagPole::WalkToGate(engine::Ref<NuboControl> nubo, engine::Vec2 gate) {
  // The side is settled once, before the walk, so that being past the gate can be told from still
  // approaching it.
  const bool right = nubo->Position().x < gate.x;
  if (INuboMove* move = nubo->NuboMove())
    move->Set_Direct(right ? DirectionState::Right : DirectionState::Left);
  // The walk also ends once the hero is past the gate: a step longer than the reach would walk on.
  const auto arrived = [right, gate](float x) {
    // For a gate at x = 10 approached from the left, 9.9 is about where the reach begins; a step
    // from 9.8 to 10.2 misses the reach but ends the walk as past the gate.
    return std::abs(x - gate.x) <= kGateReach || (right ? x > gate.x : x < gate.x);
  };
  while (nubo && !arrived(nubo->Position().x)) {
    if (INuboMove* move = nubo->NuboMove()) move->Set_Moving();
    co_await engine::NextFrame();
  }
}

}  // namespace nubo
