#pragma once
/// The gorilla: the forest's boss. It flings gongs at the hero and hurls heavy things from its pile.

#include "enemy/boss/boss_control.h"

namespace nubo {

class GorrilaChiengGun;
class GorrilaNemDoGun;
class GorrilaSkin;

/// Once each patrol leg, with the hero ahead within `spaceAttack_Chieng`, it stops and throws
/// `numberAttack_Chieng` gongs, each aimed for half a second while it turns after the hero and
/// followed by `delayAttack_Chieng`; then it walks back to its pile, picks up a heavy thing and
/// hurls it at him, and patrols on. Its patrol limits lie half a unit further out than its landing.
class GorrilaControl final : public BossControl {
 public:
  /// Seconds it aims each gong.
  static constexpr float kAimTime = 0.5f;

  void Describe(engine::Fields& fields) override;

  void OnBegin_Fighting(NuboControl& nubo, CameraFollow* camFollow, float camLeft, float camRight,
                        float lockMoveLeft, float lockMoveRight) override;
  /// Turns toward `taget` only when it faces away from it.
  void SetDirect(float taget);

  GorrilaChiengGun* BossGunChieng() const { return bossGunChieng.Get(); }
  GorrilaNemDoGun* BossGunNemDo() const { return bossGunNemDo.Get(); }
  /// The pile's x, where it walks back to before each heavy throw.
  float BattlePoint() const { return battlePoint; }

 protected:
  void Update_Fighting() override { Update_ArmedAttack(); }
  float AttackRange() const override { return spaceAttack_Chieng; }
  engine::Routine AnimFire() override;
  void OnPrepare_Die() override;
  void OnPrepare_Win() override { OnPrepare_Die(); }

 private:
  GorrilaSkin* Skin_Gorrila() const;
  /// The room's top and bottom for the gongs' range.
  float MapTop() const;
  float MapBot() const;
  void OnFire_Chieng();
  void OnFire_NemDo();

  engine::Ref<GorrilaChiengGun> bossGunChieng;
  engine::Ref<GorrilaNemDoGun> bossGunNemDo;
  float spaceAttack_Chieng = 4;     // units ahead within which an armed attack starts
  int numberAttack_Chieng = 2;      // gongs a volley
  float delayAttack_Chieng = 0.4f;  // seconds after each gong
  float battlePoint = 0;
};

}  // namespace nubo
