#pragma once
/// The trick box that falls on the hero.

#include "engine/core/object.h"
#include "gameplay/objects/traps/i_trap.h"

namespace nubo {

class TrapBox;

/// On a trick box: once bumped it is used up and falls; while it is above the hero's head, touching
/// him hurts him. Only protection saves him; being mega does not.
class TrapBoxDrop final : public engine::Component, public ITrap {
 public:
  void Describe(engine::Fields& fields) override;
  // From the first step of a contact with the hero to its last.
  void OnCollisionEnter(const engine::Collision& hit) override { OnTouch_Nubo(hit); }
  void OnCollisionStay(const engine::Collision& hit) override { OnTouch_Nubo(hit); }
  int AttackDame() const override { return attackDame; }

 private:
  void OnTouch_Nubo(const engine::Collision& hit);
  void OnVibrant_Down();
  TrapBox* Box();

  int attackDame = 100;
  engine::Ref<TrapBox> box;
};

}  // namespace nubo
