#pragma once
/// The loading bar as the level loader drives it.

#include "engine/core/ref.h"

namespace nubo {

/// A loading bar. Implemented by a component, whose life it reports so that loads can hold a Ref to it.
class ILoadingUI {
 public:
  virtual ~ILoadingUI() = default;
  virtual const engine::LifeToken& Life() const = 0;
  /// The fraction shown, 0 to 1.
  virtual float LoadProcess() const = 0;
  virtual void SetLoadProcess(float fraction) = 0;
  /// Shows the bar at once.
  virtual void Set_Show() = 0;
  /// Shows the bar with its animation.
  virtual void Show() = 0;
  /// Hides the bar with its animation.
  virtual void Hide() = 0;
};

}  // namespace nubo
