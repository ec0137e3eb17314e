/*
 * Cycles a creep between hiding and leaping. While a random countdown runs it is frozen and unseen
 * at its start position; then the body is freed and thrown up and to one side. The rising
 * animation gives way to the dropping one once the vertical velocity turns negative, and falling
 * below the start height begins the countdown again. The flag set for the leap is the one the base
 * class's hit hooks ask for through IsOut.
 */
#include "enemy/plaice/plaice_control.h"

#include "enemy/patrol_creep.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hero/nubo_control.h"

namespace nubo {

void PlaiceControl::Describe(engine::Fields& fields) {
  PopupCreep::Describe(fields);
  fields("skeAnim", skeAnim);
  fields("animFlyUp", animFlyUp);
  fields("animFlyDrop", animFlyDrop);
  fields("animDie", animDie);
  fields("minDelayFly", minDelayFly);
  fields("maxDelayFly", maxDelayFly);
  fields("minForceX", minForceX);
  fields("maxForceX", maxForceX);
  fields("forceY", forceY);
}

engine::BoxCollider* PlaiceControl::GetBoxCollider() const {
  if (!boxCollider) boxCollider = Find<engine::BoxCollider>();
  return boxCollider.Get();
}

engine::Collider* PlaiceControl::BodyCollider() const { return GetBoxCollider(); }

void PlaiceControl::Start() {
  // Stored before Set_Delay, which moves the object to this position.
  defaultPosition = GetObject().Position();
  Set_Delay();
}

void PlaiceControl::Update() {
  PopupCreep::Update();
  Update_Fly();
}

// Runs awake or asleep, alive or dead: a thrown dead plaice falls back into its hiding place too.
void PlaiceControl::Update_Fly() {
  if (timeDelayFly > 0) {
    timeDelayFly -= GetEngine().GetTime().deltaTime;
    if (timeDelayFly <= 0) {
      SetAnim_FlyUp();
      Set_Fly();
    }
    return;
  }
  if (isFlyUp) {
    const engine::Rigidbody* body = Rigi2D();
    if (body && body->Velocity().y < 0) SetAnim_FlyDrop();
    // Read again because SetAnim_FlyDrop clears it: a plaice still rising stops here, while one
    // that has just turned goes on to the height test in the same frame.
    if (isFlyUp) return;
  }
  if (GetObject().Position().y < defaultPosition.y) Set_Delay();
}

void PlaiceControl::SetAnim_FlyUp() {
  isFlyUp = true;
  if (skeAnim) skeAnim->SetAnimation(0, animFlyUp, true);
}

void PlaiceControl::SetAnim_FlyDrop() {
  isFlyUp = false;
  if (skeAnim) skeAnim->SetAnimation(0, animFlyDrop, true);
}

void PlaiceControl::Set_Delay() {
  isFly = false;
  if (skeAnim) skeAnim->GetObject().SetActive(false);
  if (engine::Rigidbody* body = Rigi2D()) body->SetConstraints(engine::kFreezeAll);
  // The draw must be above zero, because Update_Fly launches only on the frame in which a positive
  // countdown runs out.
  timeDelayFly = GetEngine().GameRandom().Range(minDelayFly, maxDelayFly);
  GetObject().SetPosition(defaultPosition);
}

void PlaiceControl::Set_Fly() {
  isFly = true;
  engine::Random& random = GetEngine().GameRandom();
  const bool left = random.Range(0, kSideDraws) > kLeftAbove;
  const float push = random.Range(minForceX, maxForceX);
  SetDirection(left ? DirectionState::Left : DirectionState::Right);
  if (engine::Rigidbody* body = Rigi2D()) {
    // The full freeze from Set_Delay is lifted before the impulse, so that the body can take the
    // push.
    body->SetConstraints(engine::kFreezeRotation);
    body->AddImpulse({left ? -push : push, forceY});
  }
  if (skeAnim) skeAnim->GetObject().SetActive(true);
  SetAnim_FlyUp();
}

void PlaiceControl::OnAttack_Player(NuboControl& nubo) {
  if (!isFly) return;
  // Equal heights count as a stomp: with both at y 3 a rising plaice is hit, while a hero at 2.9
  // goes to the base class's attack.
  if (isFlyUp && nubo.Position().y >= Position().y)
    // A leaping plaice can be stomped whatever its pop-up cycle says, so the pop-up guard is passed by.
    EnemyControl::OnPlayer_Attack(nubo, AttackEnemyType::JumpAttack);  // NOLINT(bugprone-parent-virtual-call)
  else
    PopupCreep::OnAttack_Player(nubo);
}

void PlaiceControl::OnDie() {
  // With no start velocity given, the throw adds to the vertical speed the body has, and the
  // frozen x keeps it from drifting sideways.
  Run(FallAndVanish(this, skeAnim, animDie,
                    {.speed = kDieSpeed,
                     .gravityScale = kDieGravity,
                     .velocity = std::nullopt,
                     .constraints = engine::kFreezePositionX | engine::kFreezeRotation,
                     .impulse = kDieImpulse}));
}

}  // namespace nubo
