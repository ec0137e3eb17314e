#pragma once
/// Patrol movers: what a creep, an item or a trap asks each step about how far to go and where to face.

#include <array>
#include <span>

#include "engine/core/object.h"

namespace nubo {

/// A facing: of the hero, creeps, bosses, movers and the input panel.
enum class DirectionState : int { Left = 0, Right = 1 };
inline std::span<const char* const> EnumNames(DirectionState) {
  static constexpr std::array<const char*, 2> kNames{"Left", "Right"};
  return kNames;
}
inline DirectionState Opposite(DirectionState d) {
  return d == DirectionState::Left ? DirectionState::Right : DirectionState::Left;
}

/// Whether a step moved its owner.
enum class MoveState : int { None = 0, Moving = 1 };

/// A vertical flyer's way.
enum class FlyState : int { Up = 0, Down = 1 };
inline std::span<const char* const> EnumNames(FlyState) {
  static constexpr std::array<const char*, 2> kNames{"Up", "Down"};
  return kNames;
}

/// Which way a flyer patrols.
enum class FlyType : int { Hozirontal = 0, Vertical = 1 };
inline std::span<const char* const> EnumNames(FlyType) {
  static constexpr std::array<const char*, 2> kNames{"Hozirontal", "Vertical"};
  return kNames;
}

/// What a mover's owner tells it each step.
class IMoveData {
 public:
  virtual ~IMoveData() = default;
  /// Units per second.
  virtual float Velocity() const = 0;
  /// The owner's centre.
  virtual engine::Vec2 Position() const = 0;
  /// The owner's width and height.
  virtual engine::Vec2 Size() const = 0;
  virtual DirectionState Direction() const = 0;
};

/// One step's answer: the displacement, whether it moved, and the facing to take.
struct MoveResult {
  float deltaX = 0, deltaY = 0;
  MoveState moveState = MoveState::None;
  DirectionState directionState = DirectionState::Right;
};

/// The base of the patrol movers. It never moves anything: its owner applies each result.
class Move : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("startDirect", startDirect); }

  /// The IMoveData on the same object, looked up once.
  IMoveData* Data() const;
  DirectionState StartDirect() const { return startDirect; }
  float Velocity() const { return Data() ? Data()->Velocity() : 0.f; }
  engine::Vec2 Position() const { return Data() ? Data()->Position() : GetObject().Position(); }
  engine::Vec2 Size() const { return Data() ? Data()->Size() : engine::Vec2{}; }
  DirectionState Direction() const { return Data() ? Data()->Direction() : startDirect; }

  virtual MoveResult Moving() = 0;

 protected:
  /// The parent object's world position, against which patrol points are kept; zero without a parent.
  engine::Vec2 PositionOffset() const;

 private:
  DirectionState startDirect = DirectionState::Right;
  mutable IMoveData* data = nullptr;
  mutable engine::Ref<engine::Component> dataOwner;
  mutable bool dataLooked = false;
};

}  // namespace nubo
