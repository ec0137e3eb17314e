#pragma once
/// The boss health bar as bosses drive it.

#include "engine/core/ref.h"

namespace nubo {

/// A boss health bar, as fractions 0 to 1. Implemented by a component, whose life it reports.
class IBossProccessUI {
 public:
  virtual ~IBossProccessUI() = default;
  virtual const engine::LifeToken& Life() const = 0;
  virtual float Value() const = 0;
  /// Shown at once.
  virtual void SetValue(float value) = 0;
  /// Shows the bar at this fraction.
  virtual void Active(float value) = 0;
  virtual void Deactive() = 0;
  /// The bar glides toward this fraction.
  virtual void Set_TagetValue(float tagetValue) = 0;
};

}  // namespace nubo
