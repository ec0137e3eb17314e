/*
 * Lets the hero in by swapping the gate's sprite, with the timing steps of the base class between
 * opening, fade and closing.
 */
#include "gameplay/objects/mission/mission_gate.h"

#include "gameplay/hero/nubo_control.h"

namespace nubo {

engine::Vec2 MissionGate::GatePosition() const {
  const engine::SpriteRenderer* gate = gateRender.Get();
  return gate ? gate->Position() : Position();
}

void MissionGate::Gate_Open() {
  if (engine::SpriteRenderer* gate = gateRender.Get()) gate->SetSprite(spriteGateOpen.Get());
}

void MissionGate::Gate_Close() {
  if (engine::SpriteRenderer* gate = gateRender.Get()) gate->SetSprite(spriteGateClose.Get());
}

engine::Routine MissionGate::AnimationVictory(engine::Ref<NuboControl> nubo) {
  BeginVictory(*nubo);
  Gate_Open();
  // The sprite changes at once, so this wait is what gives the opening its time, counted off the
  // victory sound.
  co_await Wait(kSwingTime);
  co_await Wait(kDoorwayTime);
  co_await FadeOut(nubo);
  Gate_Close();
  co_await Wait(kSwingTime);
  co_await EndVictory(nubo);
}

}  // namespace nubo
