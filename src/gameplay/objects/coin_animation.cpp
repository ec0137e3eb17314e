/*
 * Runs one coin body from hand-out to return. Init freezes it in place with its reward,
 * SetAnimationReward lets it jump and starts a delayed payout, and Set_Destroy gives it back to
 * the manager that Init stored. The isDestroy flag, cleared by Init, limits each hand-out to one
 * collect.
 */
#include "gameplay/objects/coin_animation.h"

#include <cmath>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_control.h"
#include "gameplay/objects/coin_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {

/// Numbers the coin bodies of one launch, as the pool's active list keys them.
struct CoinIds {
  // Starts at 1 because 0 marks a body that has no number yet.
  int next = 1;
};

}  // namespace

engine::Skeleton* CoinAnimation::Anim() const {
  if (!anim) anim = Find<engine::Skeleton>();
  return anim.Get();
}

engine::Rigidbody* CoinAnimation::Body() const {
  if (!body) body = Find<engine::Rigidbody>();
  return body.Get();
}

void CoinAnimation::Init(CoinManager& manager, int coin, int score, engine::Vec2 position) {
  coinManager = &manager;
  rewardCoin = coin;
  rewardScore = score;
  // Numbered once and kept through reuse: the first body gets 1, the second 2, and the first is
  // still 1 when handed out again.
  if (instanceID == 0) instanceID = GetEngine().State<CoinIds>().next++;
  GetObject().SetPosition(position);
  GetObject().SetLocalRotation(0);
  if (engine::Rigidbody* rb = Body()) {
    rb->SetConstraints(engine::kFreezeAll);
    rb->SetVelocity({});
  }
  isDestroy = false;
}

void CoinAnimation::SetAnimationReward() {
  if (isDestroy) return;
  isDestroy = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipReward, 1);
  if (engine::Rigidbody* rb = Body()) {
    // Leaves only vertical movement free, so the jump goes straight up or down whatever the x of
    // the impulse.
    rb->SetConstraints(engine::kFreezePositionX | engine::kFreezeRotation);
    rb->AddImpulse(force);
  }
  Run(AnimationReward());
}

engine::Routine CoinAnimation::AnimationReward() {
  co_await engine::Seconds(delayDestroy);
  CoinManager* manager = coinManager.Get();
  GameControl* control = manager ? manager->GameControl() : nullptr;
  // Without a manager, game control or properties nothing is paid, but the body still goes back.
  if (GameProperties* properties = control ? control->GetGameProperties() : nullptr) {
    properties->Add_Coin(Position(), rewardCoin);
    properties->Add_Score(Position(), rewardScore);
  }
  Set_Destroy();
}

void CoinAnimation::Set_Destroy() {
  if (CoinManager* manager = coinManager.Get())
    manager->Pooling_Destroy(*this);
  else
    GetObject().Destroy();
}

// Delays the spin to the next whole multiple of its period on the game clock, so bodies started at
// different times line up. With a length of 2 and a scale of 2 the period is 1 second; at time
// 5.25 the phase is 0.25, so 0.75 seconds remain, queued as 1.5 in animation time.
void CoinAnimation::Anim_Async() {
  engine::Skeleton* skeleton = Anim();
  if (!skeleton || !skeleton->HasAnimation(animIdle)) return;
  skeleton->ClearTrack(0);
  // A scale of zero or less counts as 1, which keeps the division below valid.
  const float scale = skeleton->TimeScale() > 0 ? skeleton->TimeScale() : 1;
  const float period = skeleton->AnimationLength(animIdle) / scale;
  if (period <= 0) return;
  const float phase = static_cast<float>(std::fmod(GetEngine().GetTime().time, static_cast<double>(period)));
  skeleton->QueueAnimation(0, animIdle, true, (period - phase) * scale, 0);
}

}  // namespace nubo
