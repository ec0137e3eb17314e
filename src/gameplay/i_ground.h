#pragma once
/// The mark of solid ground.

namespace nubo {

/// Marks what the hero's head, his bullets and enemy shots treat as solid ground.
class IGround {
 public:
  virtual ~IGround() = default;
};

}  // namespace nubo
