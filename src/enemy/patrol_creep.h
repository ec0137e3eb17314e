#pragma once
/// What the moving creep kinds share: their animations, patrol speed, body box and mover, the patrol
/// step, and the fall-and-vanish death.

#include <optional>
#include <string>

#include "enemy/creep_control.h"
#include "engine/core/routine.h"
#include "gameplay/move.h"

namespace engine {
class BoxCollider;
class Skeleton;
}  // namespace engine

namespace nubo {

/// Seconds a dead creep falls before its object goes.
inline constexpr float kFallTime = 1;

/// How a creep's fall-and-vanish death goes: its die animation played `speed` times as fast (by the
/// skeleton's own speed, or by its tracks' where `onTracks`), a rest of `rest` seconds lying still,
/// then a fall through the ground under
/// `gravityScale`, from `velocity` where one is given, thrown by `impulse`, and held by the extra
/// `constraints` (engine::RigidbodyConstraints) on the way down.
struct FallDeath {
  float speed = 1;
  bool onTracks = false;
  float rest = 0;  // seconds
  float gravityScale = 5;
  std::optional<engine::Vec2> velocity = engine::Vec2{0, -1};
  int constraints = 0;
  engine::Vec2 impulse{};  // newton seconds
};

/// The fall-and-vanish death of any creep with a skeleton, walking or not: the die animation, the
/// rest and the fall `fall` tells, then a second later the creep's object goes.
engine::Routine FallAndVanish(engine::Ref<CreepControl> creep, engine::Ref<engine::Skeleton> skeleton,
                              std::string animDie, FallDeath fall);
/// The end of such a death: the fall through the ground, a second, and the object goes.
engine::Routine Fall(engine::Ref<CreepControl> creep, FallDeath fall);

/// A creep that patrols with a mover: one mover step each physics step while it is awake and alive,
/// turning to the mover's facing and switching between its idle and move animations. Unless its kind
/// dies otherwise, it dies by falling away as its `FallDeath` says.
class PatrolCreep : public CreepControl, public IMoveData {
 public:
  /// `speed` is the patrol speed a kind has unless its designer sets another.
  explicit PatrolCreep(FallDeath fall = {}, float speed = 1) : velocity(speed), fallDeath(fall) {}

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void FixedUpdate() override { Update_Move(); }
  /// One patrol step; a kind with its own step replaces it.
  virtual void Update_Move();

  engine::BoxCollider* GetBoxCollider() const;
  Move* MoveControl() const;
  engine::Collider* BodyCollider() const override;
  nubo::MoveState MoveState() const { return moveState; }
  void SetMoveState(nubo::MoveState state) { moveState = state; }
  engine::Skeleton* SkeAnim() const { return skeAnim.Get(); }

  // What the mover reads.
  float Velocity() const override { return velocity; }
  engine::Vec2 Position() const override { return CreepControl::Position(); }
  /// The body box with its edge radius, both sides scaled by the vertical scale (the horizontal one
  /// carries the facing).
  engine::Vec2 Size() const override;
  DirectionState Direction() const override { return CreepControl::Direction(); }

 protected:
  /// A kind's extra reason to stand still this step.
  virtual bool CanMove() const { return true; }
  /// Asks the mover for this step and turns to the facing it gives.
  MoveResult StepMover();
  /// Moves the object by a step's deltas.
  void Translate(const MoveResult& step);
  void SetAnim_Idle();
  void SetAnim_Move();
  /// The animations of the patrol and of the death; a kind with states of its own picks by state.
  virtual const std::string& AnimIdle() const { return animIdle; }
  virtual const std::string& AnimMove() const { return animMove; }
  virtual const std::string& AnimDie() const { return animDie; }
  /// A wait before the first move: counts `countdown` down by the step's time, true while it runs.
  bool WaitingToStart(float& countdown) const;
  void OnDie() override { SetAnim_Die(); }
  void SetAnim_Die() { Run(FallAndVanish(fallDeath)); }
  engine::Routine FallAndVanish(FallDeath fall) {
    return nubo::FallAndVanish(this, skeAnim, AnimDie(), fall);
  }
  engine::Routine Fall(FallDeath fall) { return nubo::Fall(this, fall); }

 private:
  engine::Ref<engine::Skeleton> skeAnim;
  std::string animIdle = "idle", animMove = "move", animDie = "die";
  float velocity;  // units per second
  mutable engine::Ref<engine::BoxCollider> boxCollider;
  mutable engine::Ref<Move> moveControl;
  nubo::MoveState moveState = nubo::MoveState::None;
  FallDeath fallDeath;
};

}  // namespace nubo
