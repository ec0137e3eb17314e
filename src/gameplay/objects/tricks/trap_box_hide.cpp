/*
 * Answers a trick box's bump through named handlers: the up event creates a coin at the box's
 * position, and the down event puts the box in its none state, coin or no coin.
 */
#include "gameplay/objects/tricks/trap_box_hide.h"

#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/tricks/trap_box.h"

namespace nubo {

void TrapBoxHide::Describe(engine::Fields& fields) {
  fields.Handler("Init", [] {});
  fields.Handler("OnVibrant_Up", [this] { OnVibrant_Up(); });
  fields.Handler("OnVibrant_Down", [this] { OnVibrant_Down(); });
}

TrapBox* TrapBoxHide::Box() {
  // Looked up on first use, and again whenever the reference is empty.
  if (!box) box = Find<TrapBox>();
  return box.Get();
}

void TrapBoxHide::OnVibrant_Up() {
  TrapBox* trick = Box();
  if (!trick) return;
  if (CoinAnimation* coin = CoinManager::OnCreate_Coin(1, 0, trick->Position())) coin->SetAnimationReward();
}

void TrapBoxHide::OnVibrant_Down() {
  if (TrapBox* trick = Box()) trick->SetState_None();
}

}  // namespace nubo
