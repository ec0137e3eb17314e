/*
 * Watches for the hero near the arena's centre, runs a derived class's story, and either starts
 * the fight or undoes everything. Init must supply the boss and the room first. Update_Intro then
 * polls each frame: before the intro it tests the distance, and during it checks that the hero is
 * still playing. The walking routines and LockCamera are steps for the story, which hands over
 * through EndIntro; Abandon is the other way out. `isAction` and `isComplete` keep a running or
 * finished intro from starting again.
 */
#include "enemy/boss/boss_intro.h"

#include <cmath>
#include <utility>

#include "enemy/boss/boss_control.h"
#include "enemy/boss/boss_move.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/map_control.h"

namespace nubo {

void BossIntro::Init(BossControl& boss, MapControl& room) {
  bossControl = &boss;
  map = &room;
  const CameraFollow* camera = room.Camera();
  const CameraRect* rect = camera ? camera->CamRect() : nullptr;
  // Without a camera rectangle the width is 0, which also shrinks the trigger distance to 0.
  camWidth = rect ? rect->Width() : 0;
  isAction = false;
  isComplete = false;
}

void BossIntro::ToDefault() {
  isAction = false;
  isComplete = false;
}

NuboControl* BossIntro::CurrentNubo() const {
  const nubo::GameControl* game = map ? map->GameControl() : nullptr;
  const GameProperties* properties = game ? game->GetGameProperties() : nullptr;
  // While the game state is Deactive there is no current hero, so no intro can start.
  if (!properties || properties->State() == GameState::Deactive) return nullptr;
  return properties->Nubo();
}

void BossIntro::Update_Intro() {
  if (isAction) {
    // The hero the intro began with died or was replaced by a rescue: nobody is left to fight.
    if (!introNubo || !introNubo->IsPlaying()) Abandon();
    return;
  }
  if (isComplete || !bossControl) return;
  NuboControl* nubo = CurrentNubo();
  if (!nubo || !nubo->IsPlaying()) return;
  // With the centre at 50 and a view 16 wide, the intro starts once the hero's x lies from 34 to
  // 66.
  if (std::abs(battlePoint - nubo->Position().x) > camWidth) return;
  isAction = true;
  introNubo = nubo;
  // The boss and camera are recorded before the story starts, because the story may move both and
  // Abandon needs the earlier values.
  bossBefore = bossControl->GetObject().Position();
  bossScaleBefore = bossControl->GetObject().LocalScale();
  const CameraFollow* camera = map ? map->Camera() : nullptr;
  cameraLockedBefore = camera && camera->IsLockPosition();
  nubo->OnBegin_CutScenes();
  routine = Run(Animation_Intro(nubo));
}

void BossIntro::Abandon() {
  // The story is stopped first, so that it cannot go on moving what is put back below.
  Stop(routine);
  isAction = false;
  isComplete = false;
  if (NuboControl* nubo = introNubo.Get()) {
    if (INuboMove* move = nubo->NuboMove()) move->Set_Stop();
    // A dead hero is only stopped; the cut scene is closed for one who is still playing.
    if (nubo->IsPlaying()) nubo->OnEnd_CutScenes();
  }
  introNubo.Reset();
  if (BossControl* boss = bossControl.Get()) {
    if (BossMove* mover = boss->Mover()) mover->Set_Stop();
    boss->GetObject().SetPosition(bossBefore);
    boss->GetObject().SetLocalScale(bossScaleBefore);
    // Set_Stop plays idle only if the boss was walking, so this also ends any other animation the
    // story began.
    boss->PlayIdle();
  }
  // A camera that was already locked before the intro stays locked.
  if (CameraFollow* camera = map ? map->Camera() : nullptr)
    if (!cameraLockedBefore) camera->Set_UnLockPosition();
  OnAbandon();
}

float BossIntro::InsideEdge(bool rightEdge, float inset) const {
  // With the centre at 50, a width of 16 and an inset of 2, the right side gives 56 and the left
  // 44; an inset of -2 on the right gives 60.
  const float half = camWidth / 2;
  return rightEdge ? battlePoint + half - inset : battlePoint - half + inset;
}

engine::Routine BossIntro::WalkNuboToPost(engine::Ref<NuboControl> nubo, bool leftSide) {
  co_await WalkNubo(std::move(nubo), InsideEdge(!leftSide, nuboPoint_BattleZone),
                    leftSide ? DirectionState::Right : DirectionState::Left);
}

engine::Routine BossIntro::WalkNubo(engine::Ref<NuboControl> nubo, float x, DirectionState facing) {
  INuboMove* move = nubo ? nubo->NuboMove() : nullptr;
  if (!move) co_return;
  const bool right = facing == DirectionState::Right;
  move->Set_Direct(facing);
  // The hero is checked again after every wait, as he may be gone by then. He stops on the first
  // frame at or past `x` and is not moved back to it.
  while (nubo && (right ? nubo->Position().x < x : nubo->Position().x > x)) {
    if (INuboMove* walking = nubo->NuboMove()) walking->Set_Moving();
    co_await engine::NextFrame();
  }
  if (nubo)
    if (INuboMove* walking = nubo->NuboMove()) walking->Set_Stop();
}

engine::Routine BossIntro::WalkBoss(float x, DirectionState facing) {
  BossControl* boss = bossControl.Get();
  BossMove* mover = boss ? boss->Mover() : nullptr;
  if (!mover) co_return;
  const bool right = facing == DirectionState::Right;
  mover->Set_Direct(facing);
  // One call is enough here: the mover keeps its moving flag and carries the boss in its fixed
  // update until Set_Stop.
  mover->Set_Move();
  while (bossControl && (right ? bossControl->Position().x < x : bossControl->Position().x > x))
    co_await engine::NextFrame();
  if (bossControl)
    if (BossMove* walking = bossControl->Mover()) walking->Set_Stop();
}

void BossIntro::LockCamera() {
  if (CameraFollow* camera = map ? map->Camera() : nullptr)
    camera->Set_LockPosition(battlePoint, BossControl::kCameraVelocity);
}

void BossIntro::EndIntro(NuboControl& nubo) {
  CameraFollow* camera = map ? map->Camera() : nullptr;
  const CameraRect* rect = camera ? camera->CamRect() : nullptr;
  // The limits are taken from where the camera really is, with `battlePoint` as the fallback. For
  // a centre of 50, a width of 16 and a patrol inset of 2, the hero is held between 42 and 58 and
  // the boss patrols from 44 to 56.
  const float centre = rect ? rect->Position().x : battlePoint;
  const float left = centre - camWidth / 2, right = centre + camWidth / 2;
  if (NuboPropeties* props = nubo.GetNuboPropeties()) props->Set_LockMove(left, right);
  if (BossControl* boss = bossControl.Get())
    boss->OnBegin_Fighting(nubo, camera, left, right, left + PatrolInset(), right - PatrolInset());
  nubo.OnEnd_CutScenes();
  isAction = false;
  isComplete = true;
  introNubo.Reset();
}

}  // namespace nubo
