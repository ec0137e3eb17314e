/*
 * Runs a boss fight from the hand-over of the hero to the death or win sequence. Stomps and
 * touches are recorded as they arrive and settled in LateUpdate, while bullets, boxes, traps and
 * other enemies hurt at once; every hit ends in SetHit, which either kills the boss or opens a
 * protected spell. OnBegin_Fighting must come first, since isEnable gates the hits and the armed
 * attack. The hero's own game-over callback is kept in onNuboOver for the length of the fight and
 * leaves it by exactly one of two ways, SetDie_Child or OnNuboDie.
 */
#include "enemy/boss/boss_control.h"

#include <algorithm>

#include "enemy/boss/boss_gun.h"
#include "enemy/boss/boss_intro.h"
#include "enemy/boss/boss_move.h"
#include "enemy/boss/boss_skin.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/game_play_ui.h"
#include "gameplay/game_properties.h"
#include "gameplay/hero/gun/i_bullet.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"
#include "gameplay/i_boss_proccess_ui.h"
#include "gameplay/map_control.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/text_manager.h"
#include "gameplay/objects/traps/i_trap.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo {

void BossControl::Describe(engine::Fields& fields) {
  EnemyControl::Describe(fields);
  fields("defaultHealth", defaultHealth);
  fields("clipMusic", clipMusic);
  fields("musicVolume", musicVolume);
  fields("colorTextDame", colorTextDame);
  fields("colorTextHealing", colorTextHealing);
  fields("protectTime", protectTime);
  fields("jumpDefense", jumpDefense);
  fields("bulletDefense", bulletDefense);
  fields("megaDefense", megaDefense);
  fields("bossSkin", bossSkin);
  fields("bossIntro", bossIntro);
  fields("bossGun", bossGun);
  fields("boxCollider", boxCollider);
  fields("spaceFire", spaceFire);
  fields("numberFire", numberFire);
  fields("delayFire", delayFire);
}

// AnimationWin puts the boss back here after a won fight.
void BossControl::Start() { defaultPosition = GetObject().Position(); }

void BossControl::OnDestroy() {
  if (isMusic) EndMusic();
}

// The flag makes repeated calls harmless, as the death sequence, the win sequence and the teardown
// can each get here.
void BossControl::EndMusic() {
  if (!isMusic) return;
  isMusic = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->Background_EndSub();
}

BossMove* BossControl::Mover() const {
  if (!bossMove) bossMove = Find<BossMove>();
  return bossMove.Get();
}

engine::Collider* BossControl::BodyCollider() const { return boxCollider.Get(); }

// The centre of the body, with the collider's offset scaled and mirrored like the object. An
// offset x of 0.5 at scale x -2 lies 1 unit to the left.
engine::Vec2 BossControl::Position() const {
  const engine::Vec2 at = GetObject().Position();
  const engine::Collider* body = BodyCollider();
  if (!body) return at;
  const engine::Vec2 scale = GetObject().LocalScale();
  return {at.x + body->Offset().x * scale.x, at.y + body->Offset().y * scale.y};
}

DirectionState BossControl::Direction() const {
  return GetObject().LocalScale().x > 0 ? DirectionState::Right : DirectionState::Left;
}

// The sign of the x scale carries the facing. Its size is taken from the y scale, so y must stay
// positive and any different x size is lost.
void BossControl::SetDirection(DirectionState direction) {
  const engine::Vec2 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({direction == DirectionState::Right ? scale.y : -scale.y, scale.y});
}

// A boss at x 10 facing left with the hero at x 7 gets d = -3 and returns 3.
float BossControl::DistanceAhead(const NuboControl& hero) const {
  const float d = hero.Position().x - Position().x;
  return Direction() == DirectionState::Right ? d : -d;
}

void BossControl::FaceTowards(float x) {
  const float at = Position().x;
  if (at < x)
    SetDirection(DirectionState::Right);
  else if (at > x)
    SetDirection(DirectionState::Left);
}

void BossControl::PlayIdle() {
  if (bossSkin) bossSkin->SetAnim_Idle();
}

void BossControl::PlayMove() {
  if (bossSkin) bossSkin->SetAnim_Move();
}

// Before a fight has handed over a camera, the room's camera stands in.
CameraFollow* BossControl::CamFollow() const {
  if (camFollow) return camFollow.Get();
  return Map() ? Map()->Camera() : nullptr;
}

void BossControl::Init_Child() {
  MapControl* room = Map();
  if (bossSkin) bossSkin->Init(room ? room->Camera() : nullptr);
  if (bossIntro && room) bossIntro->Init(*this, *room);
}

// Protection is counted down first, so the fight logic already sees a spell that ends in this
// frame as over.
void BossControl::Update() {
  Update_Protect();
  EnemyControl::Update();
  Update_Fighting();
}

void BossControl::Update_Protect() {
  if (timeProtect <= 0) return;
  timeProtect -= GetEngine().GetTime().deltaTime;
  if (timeProtect > 0) return;
  // Cleared before the hook, so IsProtect is already false inside it. The early return above then
  // keeps the hook from running again until a new spell starts.
  timeProtect = 0;
  OnEnd_Protect();
}

// Hits

void BossControl::OnPlayer_Attack(NuboControl& hero, AttackEnemyType type) {
  // The contact is only noted here; LateUpdate_Attack deals the damage, so several contacts in one
  // frame cost a single hit.
  if (!IsFighting() || IsProtect()) return;
  framePlayerAttack = true;
  frameNubo = &hero;
  frameAttackEnemyType = type;
}

void BossControl::OnAttack_Player(NuboControl& hero) {
  if (!IsFighting() || IsProtect()) return;
  frameAttackPlayer = true;
  frameNubo = &hero;
}

// The last contact of each kind in the frame counts, and a stomp beats a side touch.
void BossControl::LateUpdate_Attack() {
  NuboControl* hero = frameNubo.Get();
  const bool stomp = framePlayerAttack, touch = frameAttackPlayer;
  // Cleared before anything is resolved, so a contact never carries over into the next frame, even
  // when the hero has gone.
  framePlayerAttack = frameAttackPlayer = false;
  frameNubo.Reset();
  if (!hero) return;
  if (stomp) {
    const int defense = frameAttackEnemyType == AttackEnemyType::JumpAttack ? jumpDefense : megaDefense;
    const int base =
        frameAttackEnemyType == AttackEnemyType::JumpAttack ? DAME_PLAYER_JUMP : DAME_PLAYER_MEGA;
    // A stomp of 100 against a defence of 30 costs 70. Against 120 it costs 0, yet SetHit still
    // opens the protected spell.
    SetHit(std::max(0, base - defense));
    hero->OnAttack_Enemy(this, frameAttackEnemyType);
  } else if (touch) {
    EnemyControl::OnAttack_Player(*hero);
  }
}

void BossControl::OnPlayerBullet_Attack(IBullet& bullet) {
  if (!IsFighting() || IsProtect()) return;
  bullet.OnAttackEnemy(this);
  SetHit(std::max(0, bullet.Dame() - bulletDefense));
}

void BossControl::OnBox_Attack() {
  if (!IsFighting() || IsProtect()) return;
  // Box, trap and enemy damage is taken whole; the defences apply only to stomps, mega touches and
  // bullets.
  SetHit(DAME_BOX);
}

void BossControl::OnTrap_Attack(ITrap& trap) {
  if (!IsFighting() || IsProtect()) return;
  SetHit(trap.AttackDame());
}

void BossControl::OnEnemy_Attack(EnemyControl& /*enemy*/, int dame) {
  if (!IsFighting() || IsProtect()) return;
  SetHit(dame);
}

void BossControl::OnAttack_Enemy(EnemyControl& enemy) {
  // Protection does not matter here, unlike in the hits the boss takes.
  if (IsFighting()) EnemyControl::OnAttack_Enemy(enemy);
}

IBossProccessUI* BossControl::BossProccess() const {
  const MapControl* room = Map();
  const nubo::GameControl* game = room ? room->GameControl() : nullptr;
  GamePlayUI* screen = game ? game->GetGamePlayUI() : nullptr;
  return screen ? screen->BossProccess() : nullptr;
}

// Does not test for fighting or protection itself, so callers must. A hit that leaves health
// starts protection, a fatal one starts the death, and OnHit runs after both.
void BossControl::SetHit(int dame) {
  currentHealth -= dame;
  if (IBossProccessUI* bar = BossProccess())
    bar->Set_TagetValue(static_cast<float>(currentHealth) / static_cast<float>(defaultHealth));
  if (dame != 0) TextManager::OnCreate_Text(Position(), -dame, colorTextDame);
  if (currentHealth <= 0) {
    currentHealth = 0;
    SetDie();
  } else {
    timeProtect = protectTime;
    OnBegin_Protect();
  }
  OnHit(dame);
}

void BossControl::SetTimeProtect(float time) {
  timeProtect = time;
  OnBegin_Protect();
}

// The amount is truncated to whole points and health stops at full: 0.25 of 1000 is 250, so 900
// rises to 1000.
void BossControl::SetHealing(float value) {
  const int amount = static_cast<int>(static_cast<float>(defaultHealth) * value);
  currentHealth = std::min(currentHealth + amount, defaultHealth);
  if (IBossProccessUI* bar = BossProccess())
    bar->Set_TagetValue(static_cast<float>(currentHealth) / static_cast<float>(defaultHealth));
  if (amount != 0) TextManager::OnCreate_Text(Position(), amount, colorTextHealing);
}

void BossControl::OnBegin_Protect() {
  if (bossSkin) bossSkin->SetAnim_BeginProtect();
}

void BossControl::OnEnd_Protect() {
  if (bossSkin) bossSkin->SetAnim_EndProtect();
}

// The fight

void BossControl::OnBegin_Fighting(NuboControl& hero, CameraFollow* camera, float camLeft, float camRight,
                                   float lockMoveLeft, float lockMoveRight) {
  nubo = &hero;
  isEnable = true;
  // SetOnDie hands back the callback it replaces, which must be kept so that the hero's death can
  // still reach its first owner.
  onNuboOver = hero.SetOnDie(NuboControl::OverCall(*this, [this](OverState state) { OnNuboDie(state); }), {});
  // Only an empty bar is refilled, so a boss that won the last fight starts the next one with the
  // health it had left.
  if (currentHealth <= 0) currentHealth = defaultHealth;
  if (IBossProccessUI* bar = BossProccess())
    bar->Active(static_cast<float>(currentHealth) / static_cast<float>(defaultHealth));
  if (SoundManager* sound = SoundManager::Instance()) sound->Background_StarSub(clipMusic, musicVolume);
  isMusic = true;

  camFollow = camera;
  bulletCamLeft = camLeft;
  bulletCamRight = camRight;
  // The mover reports each turn through this callback, which arms the next attack.
  if (BossMove* mover = Mover())
    mover->OnBegin_Fighting(lockMoveLeft, lockMoveRight, [this] { OnChangeDirect(); });
  PlayIdle();
}

void BossControl::OnChangeDirect() {
  if (IsFighting()) isFire = true;
}

void BossControl::Update_ArmedAttack(float space) {
  if (!IsFighting() || !isFire) return;
  const NuboControl* hero = nubo.Get();
  if (!hero || !hero->IsPlaying()) return;
  const float d = DistanceAhead(*hero);
  // A hero level with the boss or behind it does not count. The routine has to disarm at once, or
  // the next frame would start it again.
  if (d > 0 && d < space) Run(AnimFire());
}

// The default attack only disarms, for bosses that do not shoot.
engine::Routine BossControl::AnimFire() {
  isFire = false;
  co_return;
}

void BossControl::OnNuboDie(OverState overState) {
  if (!isEnable) return;
  isEnable = false;
  if (IBossProccessUI* bar = BossProccess()) bar->Deactive();
  // The callback moves into a local and the field is emptied, so the win sequence alone holds it.
  // With isEnable already false, a second call returns at the top.
  NuboCallback<OverState> over = onNuboOver;
  onNuboOver = {};
  OnFigh_Win(overState, over);
}

void BossControl::SetDie_Child() {
  // Only a running fight holds the hero's callbacks; a boss that dies outside one leaves them be.
  if (isEnable)
    if (NuboControl* hero = nubo.Get()) hero->SetOnDie({}, onNuboOver);
  onNuboOver = {};
  isEnable = false;
  // With the collider off nothing would hold the body up, so gravity and velocity are zeroed to
  // keep it in place for the death animation.
  if (engine::Collider* body = BodyCollider()) body->SetEnabled(false);
  if (engine::Rigidbody* body = Rigi2D()) {
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
  }
  if (IBossProccessUI* bar = BossProccess()) bar->Deactive();
  OnDie();
}

// Score, coins in packs, then camera, music and hero are let go. It goes on when the hero it
// fought is gone.
engine::Routine BossControl::AnimationDie() {
  OnPrepare_Die();
  // The skin's animation calls return their length in seconds, which is what the routine waits
  // for.
  if (bossSkin) co_await engine::Seconds(bossSkin->SetAnim_Die());
  co_await PayReward();
  co_await engine::Seconds(kReleaseDelay);
  Release();
}

engine::Routine BossControl::PayReward() {
  const MapControl* room = Map();
  const nubo::GameControl* game = room ? room->GameControl() : nullptr;
  if (GameProperties* properties = game ? game->GetGameProperties() : nullptr)
    properties->Add_Score(Position(), RewardScore());
  // A reward of 25 comes as packs of 10, 10 and 5, with the delay after each one, the last
  // included.
  for (int left = RewardCoin(); left > 0;) {
    const int pack = std::min(kCoinPack, left);
    left -= pack;
    if (CoinAnimation* coin = CoinManager::OnCreate_Coin(pack, 0, Position())) coin->SetAnimationReward();
    co_await engine::Seconds(kCoinPackDelay);
  }
}

void BossControl::Release() {
  if (CameraFollow* camera = CamFollow()) camera->Set_UnLockPosition();
  EndMusic();
  if (NuboControl* hero = nubo.Get())
    if (NuboPropeties* props = hero->GetNuboPropeties()) props->Set_UnlockMove();
}

engine::Routine BossControl::AnimationWin(OverState overState, NuboCallback<OverState> over) {
  OnPrepare_Win();
  // The patrol is halted first, so that the mover does not carry the boss off while it turns and
  // stares.
  if (BossMove* mover = Mover()) mover->SetAutoMove(false);
  co_await engine::Seconds(kWinPause);
  if (const CameraFollow* camera = camFollow.Get())
    if (const CameraRect* rect = camera->CamRect()) FaceTowards(rect->Position().x);
  if (const float stare = WinStare(); stare > 0) co_await engine::Seconds(stare);
  co_await Celebrate();
  if (BossMove* mover = Mover()) mover->Set_Stop();
  GetObject().SetPosition(defaultPosition);
  if (CameraFollow* camera = camFollow.Get()) camera->Set_UnLockPosition();
  if (bossIntro) bossIntro->ToDefault();
  EndMusic();
  // Called last, once the boss is back at its start, the camera is unlocked, and the intro and
  // music are reset.
  over(overState);
}

engine::Routine BossControl::Celebrate() {
  if (!bossSkin) co_return;
  co_await engine::Seconds(bossSkin->SetAnim_Grrr());
  // Tested again because the skin may have gone during the wait.
  if (bossSkin) co_await engine::Seconds(bossSkin->SetAnim_Happy());
}

}  // namespace nubo
