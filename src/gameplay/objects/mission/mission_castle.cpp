/*
 * Lets the hero in through a sliding gate: it opens, he stands in the doorway and fades, and it
 * closes before the victory ends. The gate moves in a routine of its own while the sequence counts
 * the same seconds off the victory sound.
 */
#include "gameplay/objects/mission/mission_castle.h"

#include "engine/core/engine.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

engine::Vec2 MissionCastle::GatePosition() const {
  const engine::SpriteRenderer* gate = spriteCastleGate.Get();
  return gate ? gate->Position() : Position();
}

engine::Routine MissionCastle::AnimationVictory(engine::Ref<NuboControl> nubo) {
  BeginVictory(*nubo);
  engine::SpriteRenderer* gate = spriteCastleGate.Get();
  const engine::Vec2 closed{gate ? gate->LocalPosition().x : 0.f, 0};
  const engine::Vec2 open{closed.x, gateTagetPosY};
  if (gate) gate->SetLocalPosition(closed);

  Run(MoveGate(kGateTime, open));
  co_await Wait(kGateTime);
  co_await Wait(kDoorwayTime);
  co_await FadeOut(nubo);
  Run(MoveGate(kGateTime, closed));
  co_await Wait(kGateTime);
  co_await EndVictory(nubo);
}

engine::Routine MissionCastle::MoveGate(float duration, engine::Vec2 target) {
  engine::Ref<engine::SpriteRenderer> gate = spriteCastleGate;
  if (!gate) co_return;
  // The speed comes from the distance still to go: 1 unit in 0.75 s is about 1.33 units a second.
  // The duration must not be zero.
  const float speed = engine::Vec2::Distance(gate->LocalPosition(), target) / duration;
  while (gate && gate->LocalPosition() != target) {
    const float step = speed * GetEngine().GetTime().deltaTime;
    gate->SetLocalPosition(engine::MoveTowards(gate->LocalPosition(), target, step));
    co_await engine::NextFrame();
  }
}

}  // namespace nubo
