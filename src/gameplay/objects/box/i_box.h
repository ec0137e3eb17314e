#pragma once
/// A box that the hero bumps from below.

namespace nubo {

class NuboControl;

/// Reacts when the walking hero bumps it with his head.
class IBox {
 public:
  virtual ~IBox() = default;
  virtual void OnPlayer_Collide(NuboControl& nubo) = 0;
};

}  // namespace nubo
