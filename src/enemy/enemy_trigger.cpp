/*
 * Sorts a contact by what the other collider belongs to and passes it to one hook of the enemy.
 * OnTrigger looks for a hero first, then a bullet, then another enemy, and IsJumpAttack tells a
 * stomp from a side touch by comparing heights. Enter and stay share this path, so a hook can be
 * called again and again during one contact.
 */
#include "enemy/enemy_trigger.h"

#include "engine/physics/collider.h"
#include "gameplay/find_on_contact.h"
#include "gameplay/hero/gun/i_bullet.h"
#include "gameplay/hero/i_nubo_move.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/nubo_propeties.h"

namespace nubo {

engine::Collider* EnemyTrigger::Collid2D() const {
  if (!collid2D) collid2D = Find<engine::Collider>();
  return collid2D.Get();
}

engine::Vec2 EnemyTrigger::Position() const {
  const engine::Vec2 at = GetObject().Position();
  const engine::Collider* collider = Collid2D();
  if (!collider) return at;
  const engine::Vec2 scale = GetObject().WorldScale();
  return {at.x + collider->Offset().x * scale.x, at.y + collider->Offset().y * scale.y};
}

float EnemyTrigger::Height() const {
  // Measured once and kept unscaled, so a later change of scale still counts but a later change of
  // the collider's shape does not. If there is no collider at the first call, the height stays 0.
  if (height < 0) {
    const engine::Collider* collider = Collid2D();
    height = 0;
    if (collider) {
      const engine::ColliderShape shape = collider->LocalShape();  // a box's edge radius is in it
      height = shape.kind == engine::ColliderShape::Kind::Box ? 2 * shape.halfSize.y : 2 * shape.radius;
    }
  }
  return height * GetObject().WorldScale().y;
}

void EnemyTrigger::OnTrigger(engine::Collider& other) {
  EnemyControl* target = enemy.Get();
  if (!target || target->IsDie()) return;
  NuboControl* nubo = FindOnContact<NuboControl>(other);
  if (!nubo) {
    // A bullet ends the sorting here even when it is disabled or its owner is not playing, so it
    // is not searched for an enemy.
    if (IBullet* bullet = FindOnContact<IBullet>(other)) {
      const NuboControl* owner = bullet->GetNuboControl();
      if (bullet->IsEnable() && owner && owner->IsPlaying()) target->OnPlayerBullet_Attack(*bullet);
      return;
    }
    // Another creep's trigger, or its body, whose trigger hangs below it.
    const EnemyTrigger* trigger = FindOnContact<EnemyTrigger>(other);
    if (!trigger) trigger = other.BodyObject().FindInChildren<EnemyTrigger>();
    EnemyControl* another = trigger ? trigger->Enemy() : nullptr;
    // An enemy's own body can turn up as the other collider; the comparison with target keeps it
    // from attacking itself.
    if (another && another != target) target->OnAttack_Enemy(*another);
    return;
  }
  if (!nubo->IsPlaying()) return;
  const bool jumpAttack = IsJumpAttack(*nubo);
  // Tested before the stomp, so a mega hero who falls onto the enemy makes a mega attack.
  if (nubo->IsMega()) {
    target->OnPlayer_Attack(*nubo, AttackEnemyType::MegaAttack);
  } else if (!jumpAttack) {
    target->OnAttack_Player(*nubo);
  } else {
    // A hero still shrinking after a hit can neither stomp nor be hurt.
    const NuboPropeties* props = nubo->GetNuboPropeties();
    if (props && props->ChangeBodyTime() && props->GetBodyState() == BodyState::Mini) return;
    target->OnPlayer_Attack(*nubo, AttackEnemyType::JumpAttack);
  }
}

// Falling, with both the hero's feet and his head above the trigger's; speed and depth do not count.
bool EnemyTrigger::IsJumpAttack(const NuboControl& nubo) const {
  if (disableJumpAttack) return false;
  const INuboMove* move = nubo.NuboMove();
  if (!move || move->Jumping() != JumpState::Droping) return false;
  const NuboPropeties* props = nubo.GetNuboPropeties();
  const float heroHalf = props ? props->Height() * 0.5f : 0.f;
  const float heroY = nubo.Position().y;
  const float half = Height() * 0.5f;
  const float y = Position().y;
  // With a trigger 1 high centred at y 0 and a hero 2 high: at y 0.8 his feet are at -0.2, above
  // -0.5, and his head at 1.8, above 0.5, so he stomps. At y 0.4 his feet are at -0.6, which makes
  // it a side touch.
  return heroY - heroHalf > y - half && heroY + heroHalf > y + half;
}

}  // namespace nubo
