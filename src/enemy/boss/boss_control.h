#pragma once
/// The base of every boss: health and the health bar, protection after hits, the frame's resolution
/// of stomps and touches, the fight's start and end, the death and win sequences, and the armed
/// attack of the bosses that shoot.

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "gameplay/enemy_control.h"
#include "gameplay/hero/nubo_callback.h"

namespace nubo {

class BossGun;
class BossIntro;
class BossMove;
class BossSkin;
class CameraFollow;
class IBossProccessUI;

/// A boss. It waits until its intro hands it the hero, then fights: while the fight runs it holds
/// the hero's game-over callback, gives it back when it dies, and passes it on after celebrating
/// when the hero dies. A boss's own class adds its attacks and the hooks below.
class BossControl : public EnemyControl {
 public:
  /// Damage of a stomp, a mega touch and a bumped box before defences.
  static constexpr int DAME_PLAYER_JUMP = 100;
  static constexpr int DAME_PLAYER_MEGA = 100;
  static constexpr int DAME_BOX = 100;
  /// Reward coins come in packs of at most this many, one pack every kCoinPackDelay seconds.
  static constexpr int kCoinPack = 10;
  static constexpr float kCoinPackDelay = 0.1f;
  /// Seconds between the last coin pack and the release of camera and hero.
  static constexpr float kReleaseDelay = 2;
  /// The win sequence: a pause before it turns to the view's centre, and a stare after.
  static constexpr float kWinPause = 0.3f;
  static constexpr float kWinStare = 2;
  /// Units per second of every camera glide a boss asks for.
  static constexpr float kCameraVelocity = 8;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override { LateUpdate_Attack(); }
  /// A boss torn down with its level while its music plays gives the room's music back.
  void OnDestroy() override;

  engine::Collider* BodyCollider() const override;
  engine::Vec2 Position() const override;
  DirectionState Direction() const override;
  void SetDirection(DirectionState direction) override;

  // Hits. Each does nothing while the boss is dead, not fighting or protected.
  void OnPlayer_Attack(NuboControl& nubo, AttackEnemyType type) override;
  void OnAttack_Player(NuboControl& nubo) override;
  void OnPlayerBullet_Attack(IBullet& bullet) override;
  void OnBox_Attack() override;
  void OnTrap_Attack(ITrap& trap) override;
  void OnEnemy_Attack(EnemyControl& enemy, int dame) override;
  void OnAttack_Enemy(EnemyControl& enemy) override;

  /// The fight begins: the boss takes the hero's game-over callback, shows its bar at the health it
  /// has (full on the first fight) and starts the fight music. `camLeft` and `camRight` are the
  /// arena's edges, `lockMoveLeft` and `lockMoveRight` its patrol limits.
  virtual void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                                float lockMoveLeft, float lockMoveRight);
  void SetHit(int dame);
  void SetTimeProtect(float time);
  /// Heals by a fraction of full health.
  void SetHealing(float value);
  /// The hero's death hook while the fight runs.
  void OnNuboDie(OverState overState);

  NuboControl* Nubo() const { return nubo.Get(); }
  bool IsEnable() const { return isEnable; }
  /// Alive and fighting.
  bool IsFighting() const { return !IsDie() && isEnable; }
  bool IsProtect() const { return timeProtect > 0; }
  int CurrentHealth() const { return currentHealth; }
  int DefaultHealth() const { return defaultHealth; }
  BossSkin* Skin() const { return bossSkin.Get(); }
  BossIntro* Intro() const { return bossIntro.Get(); }
  BossGun* Gun() const { return bossGun.Get(); }
  BossMove* Mover() const;
  float BulletCamLeft() const { return bulletCamLeft; }
  float BulletCamRight() const { return bulletCamRight; }
  /// The hero's x less the boss's along its facing: above 0 when the hero is ahead of it.
  float DistanceAhead(const NuboControl& hero) const;
  /// Turns toward `x`; stays as it is when level with it.
  void FaceTowards(float x);
  /// The standing and walking loops, played by the mover and the intros on the boss's skin.
  virtual void PlayIdle();
  virtual void PlayMove();

 protected:
  void Init_Child() override;
  void SetDie_Child() override;

  /// Each frame after the base's own step; the boss's fight logic.
  virtual void Update_Fighting() {}
  /// Arms one attack for the patrol leg that begins (each turn, and once at fight start).
  void OnChangeDirect();
  /// Starts the attack when one is armed and the hero is ahead within `spaceFire`.
  void Update_ArmedAttack() { Update_ArmedAttack(spaceFire); }
  /// The same within `space` units ahead, for a boss whose reach is a field of its own.
  void Update_ArmedAttack(float space);
  /// The armed attack; its first step should disarm (`isFire` = false) and stop the mover.
  virtual engine::Routine AnimFire();
  void SetIsFire(bool fire) { isFire = fire; }
  int NumberFire() const { return numberFire; }
  float DelayFire() const { return delayFire; }

  virtual void OnHit(int /*dame*/) {}
  virtual void OnBegin_Protect();
  virtual void OnEnd_Protect();
  /// The death sequence: score, coins in packs, then camera, music and hero let go.
  virtual void OnDie() { Run(AnimationDie()); }
  /// The win sequence after the hero died in the fight; it ends by calling `onNuboOver`.
  virtual void OnFigh_Win(OverState overState, NuboCallback<OverState> onNuboOver) {
    Run(AnimationWin(overState, std::move(onNuboOver)));
  }
  /// What the boss does before its death animation (drop what it holds, ...).
  virtual void OnPrepare_Die() {}
  /// What the boss does before its win sequence stops its patrol (stop its gun, ...).
  virtual void OnPrepare_Win() {}
  /// Seconds the boss stares at the view's centre before it celebrates.
  virtual float WinStare() const { return kWinStare; }
  /// The celebration of a won fight: a roar, then a happy dance.
  virtual engine::Routine Celebrate();
  /// The score at once, then the coins in packs.
  engine::Routine PayReward();
  /// Camera, music and hero let go.
  void Release();
  void EndMusic();
  CameraFollow* CamFollow() const;

 private:
  void LateUpdate_Attack();
  void Update_Protect();
  IBossProccessUI* BossProccess() const;
  engine::Routine AnimationDie();
  engine::Routine AnimationWin(OverState overState, NuboCallback<OverState> onNuboOver);

  // Designer values
  int defaultHealth = 1000;
  engine::AudioClip clipMusic;
  float musicVolume = 0.5f;
  engine::Color colorTextDame{1, 0, 0, 1};
  engine::Color colorTextHealing{0, 1, 0, 1};
  float protectTime = 1;  // seconds
  int jumpDefense = 0, bulletDefense = 0, megaDefense = 0;
  engine::Ref<BossSkin> bossSkin;
  engine::Ref<BossIntro> bossIntro;
  engine::Ref<BossGun> bossGun;
  engine::Ref<engine::Collider> boxCollider;  // reported only where a boss's prefab sets it
  float spaceFire = 4;                        // units ahead within which an armed attack starts
  int numberFire = 3;                         // missiles a volley
  float delayFire = 0.5f;                     // seconds between two missiles of a volley

  // The fight
  engine::Ref<NuboControl> nubo;
  mutable engine::Ref<BossMove> bossMove;
  engine::Ref<CameraFollow> camFollow;
  engine::Vec2 defaultPosition;
  float bulletCamLeft = 0, bulletCamRight = 0;
  bool isEnable = false;
  bool isFire = false;
  bool isMusic = false;  // the fight music plays, from fight start until a death or win sequence ends
  int currentHealth = 0;
  float timeProtect = 0;  // seconds
  NuboCallback<OverState> onNuboOver;

  // Contacts recorded for the frame's resolution
  bool framePlayerAttack = false;
  bool frameAttackPlayer = false;
  engine::Ref<NuboControl> frameNubo;
  AttackEnemyType frameAttackEnemyType = AttackEnemyType::JumpAttack;
};

}  // namespace nubo
