/*
 * Lends a placed coin a visible body only while the camera is near. Init lays out a window of
 * camera x positions around the coin, and Update borrows a body from the pool inside it and
 * returns it outside. Touching the hero hands the body over to its own collect sequence and
 * removes the coin.
 */
#include "gameplay/objects/coin_item.h"

#include "engine/physics/collider.h"
#include "gameplay/camera_follow.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"

namespace nubo {

MapControl* CoinItem::Map() const { return mapControl.Get(); }

void CoinItem::Init(MapControl& map) {
  mapControl = &map;
  isEnable = true;
  CameraFollow* follow = map.Camera();
  camera = follow;
  tfCam = follow ? &follow->GetObject() : nullptr;
  position = GetObject().Position() + kBodyOffset;
  const CameraRect* view = follow ? follow->CamRect() : nullptr;
  FitView(view ? view->Width() : 0);
}

// For a body at x 10 and a view 16 wide, the camera window runs from 1 to 19.
void CoinItem::FitView(float width) {
  fittedWidth = width;
  camMinPosX = position.x - width / 2 - kCameraMargin;
  camMaxPosX = position.x + width / 2 + kCameraMargin;
}

void CoinItem::Update() {
  if (!isEnable) return;
  const engine::Object* cam = tfCam.Get();
  if (!cam) return;
  if (const CameraFollow* follow = camera.Get())
    if (const CameraRect* view = follow->CamRect(); view && view->Width() != fittedWidth)
      FitView(view->Width());
  const float x = cam->Position().x;
  const bool near = x >= camMinPosX && x <= camMaxPosX;
  if (near && !coinAnim) {
    // Without a pool in play there is no body; the next frame tries again.
    coinAnim = CoinManager::OnCreate_Coin(RewardCoin(), rewardScore, position);
    if (CoinAnimation* body = coinAnim.Get()) body->Anim_Async();
  } else if (!near && coinAnim) {
    coinAnim->Set_Destroy();
    // The returned body may next serve another coin, so this one must let go of it.
    coinAnim.Reset();
  }
}

// Only a coin that has its body can be collected. The reference is dropped before the coin is
// destroyed, because the body lives on to jump and pay.
void CoinItem::OnTriggerEnter(engine::Collider& other) {
  if (!isEnable || !coinAnim) return;
  if (!other.BodyObject().Find<NuboControl>()) return;
  isEnable = false;
  coinAnim->SetAnimationReward();
  coinAnim.Reset();
  GetObject().Destroy();
}

}  // namespace nubo
