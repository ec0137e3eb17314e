#pragma once
/// The loading bar as the game control and the loader see it.

namespace nubo {

/// A bar filled from 0 to 1 while something loads.
class ILoadingUI {
 public:
  virtual ~ILoadingUI() = default;
  virtual void SetLoadProcess(float value) = 0;
  virtual float LoadProcess() const = 0;
  /// Shown at once, without animation.
  virtual void Set_Show() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace nubo
