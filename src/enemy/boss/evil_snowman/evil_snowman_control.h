#pragma once
/// The evil snowman: a hulking snowman of the snow world that flies into its arena and pelts the
/// hero with snowballs it rolls in its hand.

#include "enemy/boss/boss_control.h"

namespace nubo {

class EvilSnowmanGun;
class EvilSnowmanSkin;

/// Once each patrol leg, with the hero ahead within `spaceFire`, it stops and throws `numberFire`
/// snowballs, each rolled in its hand and then thrown at him, `delayFire` apart (the pause follows
/// the last throw too). It never turns during a volley: a hero who gets behind it ends the volley
/// after the current throw, and the snowman walks on at once. It has no charge and no close attack.
class EvilSnowmanControl final : public BossControl {
 public:
  /// The room's top for its snowballs lies at least this far above the room's bottom.
  static constexpr float kMinRoomHeight = 10;

  EvilSnowmanSkin* SnowmanSkin() const;
  EvilSnowmanGun* SnowmanGun() const;
  /// The top above which a thrown snowball is removed.
  float MapTop() const;

 protected:
  void Update_Fighting() override { Update_ArmedAttack(); }
  engine::Routine AnimFire() override;
  void OnPrepare_Die() override { DropSnowBall(); }
  void OnPrepare_Win() override { DropSnowBall(); }

 private:
  void OnCallSnowBall();
  void OnFire();
  void DropSnowBall();
  /// The hero stands behind the way it faces.
  bool IsNuboBehind() const;
};

}  // namespace nubo
