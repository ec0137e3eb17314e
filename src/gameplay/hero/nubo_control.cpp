/*
 * Runs the hero's play from his equipment to his end. Startup makes skin and gun, OnChange_Map
 * places him in a room and picks the movement model, and the enemy, trap and item calls change his
 * body state or end the play. playState leaves Playing once, in OnBegin_Victory or Set_Over, and
 * nothing here sets it back, so the first of the two decides the end. Each later step reads that
 * state to know whether it still applies.
 */
#include "gameplay/hero/nubo_control.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/nubo_gun.h"
#include "gameplay/hero/nubo_move_swim.h"
#include "gameplay/hero/nubo_move_walk.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/map_control.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

namespace {
/// The dying hero is thrown up and falls out of the room under this much gravity.
constexpr float kDieGravityScale = 3;
constexpr float kDieImpulse = 600;
/// Seconds the fall goes on after the death sound before the play ends.
constexpr float kDieAfterClip = 0.5f;
}  // namespace

NuboPropeties* NuboControl::GetNuboPropeties() const { return Find<nubo::NuboPropeties>(); }
NuboMoveWalk* NuboControl::MoveWalk() const { return Find<NuboMoveWalk>(); }
NuboMoveSwim* NuboControl::MoveSwim() const { return Find<NuboMoveSwim>(); }
INuboMove* NuboControl::NuboMove() const { return nuboMove.Get(); }
bool NuboControl::IsMega() const {
  const auto* props = GetNuboPropeties();
  return props && props->IsMega();
}
bool NuboControl::IsDefend() const {
  const auto* props = GetNuboPropeties();
  return props && props->IsDefend();
}

void NuboControl::Startup(nubo::GameProperties* properties, const engine::Resource* skinTemplate,
                          const engine::Resource* gunTemplate, GunScriptable* gunData, VictoryCall victory,
                          OverCall over, float timeDefend) {
  gameProperties = properties;
  onVictory = std::move(victory);
  onOver = std::move(over);
  if (skinTemplate) {
    std::string error;
    engine::Object* skin = skinTemplate->Instantiate(&GetObject(), error);
    if (!skin) GetEngine().Log().Error("The hero's skin cannot be made: " + error);
    skinControl = skin ? skin->Find<nubo::SkinControl>() : nullptr;
  }
  // Comes after the skin, because SetGun hands skinControl to the gun's Init.
  SetGun(gunTemplate, gunData);
  if (timeDefend > 0)
    if (auto* props = GetNuboPropeties()) props->SetTime_Defend(timeDefend);
}

void NuboControl::SetGun(const engine::Resource* gunTemplate, GunScriptable* gunData) {
  if (nuboGun) nuboGun->Set_Destroy();
  // Cleared at once, so that GetNuboGun gives null when there is no template or the new gun fails.
  nuboGun.Reset();
  if (!gunTemplate) return;
  std::string error;
  engine::Object* gun = gunTemplate->Instantiate(&GetObject(), error);
  if (!gun) {
    GetEngine().Log().Error("The hero's gun cannot be made: " + error);
    return;
  }
  nuboGun = gun->Find<NuboGun>();
  if (nuboGun) nuboGun->Init(this, skinControl.Get(), gunData);
}

// The returned callback lets the caller still run the earlier ending from its own; the earlier die
// callback is dropped.
NuboControl::OverCall NuboControl::SetOnDie(OverCall die, OverCall over) {
  OverCall previous = onOver;
  onDie = std::move(die);
  onOver = std::move(over);
  return previous;
}

void NuboControl::OnChange_Map(engine::Vec2 position, MapControl* map) {
  // A trip within the same room leaves it running: switching it off and on would make every body
  // in it leave the world and touch everything again.
  if (currentMap && currentMap.Get() != map) currentMap->Deactive();
  currentMap = map;
  if (map)
    if (auto* props = GetNuboPropeties()) props->OnChange_Map(*map);
  SetPosition(position);
  // Without a room the hero is only moved, and nuboMove keeps the last model.
  if (!map) return;
  NuboMoveWalk* walk = MoveWalk();
  NuboMoveSwim* swim = MoveSwim();
  // Profound means swimming; every other room type means walking. The models are told even on a
  // trip within the same room.
  const bool swimming = map->MapType() == MapType::Profound;
  nubo::NuboMoveBase* leaving = swimming ? static_cast<nubo::NuboMoveBase*>(walk) : swim;
  nubo::NuboMoveBase* entering = swimming ? static_cast<nubo::NuboMoveBase*>(swim) : walk;
  if (leaving) leaving->OnNuboChangeMap_Deactive();
  if (entering) entering->OnNuboChangeMap_Active();
  nuboMove = entering;
  // Last, so that the room finds the hero in place and NuboMove already set.
  map->Startup(*this);
}

void NuboControl::OnBegin_CutScenes() {
  // Turning the input off does not slow the body, so the run is stopped explicitly.
  if (INuboMove* move = NuboMove()) move->Set_Stop();
  isEnableInput = false;
  isCutScenes = true;
}

// The flag goes on whatever the play state, but IsEnableInput also asks for Playing, so a hero who
// has won or died stays without input.
void NuboControl::OnEnd_CutScenes() {
  isEnableInput = true;
  isCutScenes = false;
}

void NuboControl::OnBegin_MovePipe() {
  OnBegin_CutScenes();
  // Frozen, the body is not moved by gravity or contacts during the trip. OnEnd_MovePipe must
  // follow, or the hero stays stuck.
  if (auto* body = Find<engine::Rigidbody>()) body->SetConstraints(engine::kFreezeAll);
}

void NuboControl::OnEnd_MovePipe() {
  isEnableInput = true;
  isCutScenes = false;
  // Rotation stays frozen, so that the hero can move again but not tip over.
  if (auto* body = Find<engine::Rigidbody>()) body->SetConstraints(engine::kFreezeRotation);
}

void NuboControl::OnBegin_Victory() {
  if (!IsPlaying()) return;
  OnBegin_CutScenes();
  // From here OnObject_Attack and Set_Over do nothing, so a winning hero can no longer be killed.
  playState = PlayState::Win;
}

void NuboControl::OnComplete_Mission() {
  isEnableInput = true;
  isCutScenes = false;
  if (skinControl) skinControl->SetAnim_Win();
}

void NuboControl::OnEnd_Victory() {
  if (!IsDie()) onVictory();
}

void NuboControl::OnEnemy_Attack(EnemyControl* /*enemy*/) { OnObject_Attack(); }
void NuboControl::OnTrap_Attack(ITrap* /*trap*/) { OnObject_Attack(); }

// A hit on a Super hero makes him Mini and takes both kinds of free fire; in any other state it
// kills him. Protection, a finished play or missing properties make the hit count for nothing.
void NuboControl::OnObject_Attack() {
  auto* props = GetNuboPropeties();
  if (!IsPlaying() || !props || props->IsDefend()) return;
  if (props->GetBodyState() == BodyState::Super) {
    props->Set_BodyState(BodyState::Mini);
    if (gameProperties) {
      gameProperties->SetData_GunFreeFire(false);
      gameProperties->SetData_GunFreeFire_OneLevel(false);
    }
    return;
  }
  if (skinControl) skinControl->SetAnim_Die();
  Set_Over(OverState::Die);
}

void NuboControl::OnAttack_Enemy(EnemyControl* /*enemy*/, AttackEnemyType attackType) {
  if (attackType != AttackEnemyType::JumpAttack || IsDie()) return;
  if (INuboMove* move = NuboMove()) move->OnAttackJump_Enemy();
}

void NuboControl::OnItem_Super() {
  if (auto* props = GetNuboPropeties()) props->Set_BodyState(BodyState::Super);
}

void NuboControl::OnItem_Mega(float time) {
  if (auto* props = GetNuboPropeties()) props->SetTime_Mega(time);
}

// The setting lives in the game properties, so the item also works without a gun, and a gun made
// later finds it there.
void NuboControl::OnItem_Gun() {
  if (nuboGun)
    nuboGun->Set_FreeFire(true);
  else if (gameProperties)
    gameProperties->SetData_GunFreeFire(true);
}

void NuboControl::OnItem_Gun_OneLevel() {
  if (nuboGun)
    nuboGun->Set_FreeFire_OneLevel(true);
  else if (gameProperties)
    gameProperties->SetData_GunFreeFire_OneLevel(true);
}

void NuboControl::Set_Over(OverState overState) {
  if (!IsPlaying()) return;
  // Set before the routine starts, so a second call does nothing and IsDie is already true for all
  // that the routine calls.
  playState = PlayState::Die;
  if (gameProperties) {
    gameProperties->SetData_GunFreeFire(false);
    gameProperties->SetData_GunFreeFire_OneLevel(false);
  }
  Run(AnimationDie(overState));
}

engine::Routine NuboControl::AnimationDie(OverState overState) {
  onDie(overState);
  // Before the throw below: the model zeroes the body's velocity, which would cancel the impulse.
  if (INuboMove* move = NuboMove()) move->OnNubo_Die();
  if (nuboGun) nuboGun->OnNubo_Die();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->Background_Stop();
    sound->PlaySound(clipDie, 1);
  }
  // With the box off, the ground no longer holds the hero and he can fall out of the room.
  if (auto* box = Find<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* body = Find<engine::Rigidbody>()) {
    body->SetGravityScale(kDieGravityScale);
    body->AddImpulse({0, kDieImpulse});
  }
  // A clip of 1.5 seconds gives a wait of 2.
  co_await engine::Seconds(clipDie.Length() + kDieAfterClip);
  // Looked up again, since the body may have gone during the wait.
  if (auto* body = Find<engine::Rigidbody>()) {
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
  }
  // Read after the wait, so a callback replaced by SetOnDie during the fall is the one called.
  onOver(overState);
}

}  // namespace nubo
