/*
 * Runs the beam's timer as a chain of branches, one per frame, with the beam's own active flag
 * telling on from off.
 */
#include "enemy/laze/laze_gun_control.h"

#include "engine/core/engine.h"

namespace nubo {

void LazeGunControl::Start() {
  timeDelayActive = delayActive;
  timeDelay = delayTime;
  // Starting switched off makes the first shot wait for delayActive and then delayTime.
  if (lazeControl) lazeControl->SetDeactive();
}

void LazeGunControl::Update_GunLaze() {
  const float dt = GetEngine().GetTime().deltaTime;
  LazeControl* beam = lazeControl.Get();
  if (timeDelayActive > 0) {
    timeDelayActive -= dt;
  } else if (beam && beam->IsActive()) {
    if (timeActive > 0) {
      timeActive -= dt;
    } else {
      beam->SetDeactive();
      timeDelay = delayTime;
    }
  } else if (timeDelay > 0) {
    timeDelay -= dt;
  } else if (beam) {
    beam->SetActive();
    timeActive = activeTime;
  }
}

}  // namespace nubo
