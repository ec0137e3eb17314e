/*
 * Runs the victory walk as one coroutine that goes from frame to frame until the hero reaches a
 * point beside the gate. It polls for a hero who takes input, switches the music, picks a walking
 * direction once from where he stands, then keeps him moving until he has arrived. The gate gets
 * its effect before the walk and the hero himself after it. Because frames pass in between, the
 * hero is held by a reference that is tested again and the gate is looked up afresh at the end.
 */
#include "enemy/boss/elder/victory_move.h"

#include <cmath>

#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/mission/mission_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

NuboControl* VictoryMove::PlayingNubo() const {
  const nubo::GameControl* game = Map() ? Map()->GameControl() : nullptr;
  const GameProperties* properties = game ? game->GetGameProperties() : nullptr;
  NuboControl* nubo = properties ? properties->Nubo() : nullptr;
  // A rescued hero is first brought out of the start pipe; the walk takes him once he is his own.
  return nubo && nubo->IsEnableInput() ? nubo : nullptr;
}

engine::Routine VictoryMove::AnimationVictory() {
  engine::Ref<NuboControl> nubo = PlayingNubo();
  while (!nubo) {
    co_await engine::NextFrame();
    nubo = PlayingNubo();
  }
  nubo->OnBegin_Victory();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Background_Stop();
    sound->PlaySound(clipVictory, 1);
  }
  MissionControl* gate = Mission();
  if (gate) gate->OnVictoryEffect();
  // With no gate the walk is measured from this object's own position. For a gate at x 20 and an
  // offset of -1.5 the target is 18.5, and a hero coming from the left has arrived from 18.4
  // onwards.
  const engine::Vec2 gateAt = gate ? gate->GatePosition() : Position();
  const float target = gateAt.x + deltaGatePoint;
  const bool right = nubo->Position().x < target;
  if (INuboMove* move = nubo->NuboMove())
    move->Set_Direct(right ? DirectionState::Right : DirectionState::Left);
  // A step longer than the reach would walk on past the target for ever.
  const auto arrived = [right, target](float x) {
    return std::abs(x - target) <= kReach || (right ? x > target : x < target);
  };
  while (nubo && !arrived(nubo->Position().x)) {
    if (INuboMove* move = nubo->NuboMove()) move->Set_Moving();
    co_await engine::NextFrame();
  }
  // A hero lost during the walk ends the routine here, so the gate is never told of a victory.
  if (!nubo) co_return;
  if (INuboMove* move = nubo->NuboMove()) {
    move->Set_Stop();
    // He turns to the gate itself, not to the target: stopped at 18.5 before a gate at 20 he faces
    // right, even if he walked in from the right.
    move->Set_Direct(nubo->Position().x < gateAt.x ? DirectionState::Right : DirectionState::Left);
  }
  if ((gate = Mission())) gate->OnGameVictory(*nubo);
}

}  // namespace nubo
