#pragma once
/// An endlessly spinning decoration.

#include "engine/core/object.h"

namespace nubo {

/// Turns its object about z by `velocity` degrees a second (counter-clockwise when positive).
class AnimRotation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("velocity", velocity);
    fields("unScaleTime", unScaleTime);
  }
  void Update() override;

 private:
  float velocity = 0;
  bool unScaleTime = false;
};

}  // namespace nubo
