#pragma once
/// The boss health bar as the bosses see it.

namespace nubo {

/// A fraction from 0 to 1, shown at once or glided towards.
class IBossProccessUI {
 public:
  virtual ~IBossProccessUI() = default;
  virtual void SetValue(float value) = 0;
  virtual float Value() const = 0;
  virtual void Active(float value) = 0;
  virtual void Deactive() = 0;
  virtual void Set_TagetValue(float tagetValue) = 0;
};

}  // namespace nubo
