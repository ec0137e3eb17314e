#pragma once
/// Something the hero bumps from below.

#include "engine/core/math.h"

namespace nubo {

class NuboControl;

/// Reacts when the walking hero bumps it with his head; the nearest one hit in a step is bumped.
class IBox {
 public:
  virtual ~IBox() = default;
  virtual engine::Vec2 Position() const = 0;
  virtual void OnPlayer_Collide(NuboControl& nubo) = 0;
  virtual int RewardCoin() const = 0;
  virtual int RewardScore() const = 0;
};

}  // namespace nubo
