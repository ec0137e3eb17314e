#pragma once
/// The mark of solid ground.

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace nubo {

/// Marks what the hero's head, his bullets and enemy shots treat as solid ground.
class IGround {
 public:
  virtual ~IGround() = default;
};

/// Whether `other` is ground: marked itself, or on a body that is.
bool IsGround(const engine::Collider& other);
/// Whether the other side of `hit` is ground.
bool IsGround(const engine::Collision& hit);

}  // namespace nubo
