#pragma once
/// A number text that counts towards its new value (the score and coin counters).

#include "engine/ui/ui_text.h"

namespace nubo {

/// Counts at least `minValueVelocity` a second, and fast enough to finish any change within a second.
class ChangeValue final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("txtValue", txtValue);
    fields("minValueVelocity", minValueVelocity);
  }
  void Update() override;

  /// Shows `value` at once.
  void SetValue(int value);
  /// Counts towards `value`; nothing when `delta` is 0.
  void OnChangeValue(int value, int delta);
  /// The value on display, halves to the even neighbour.
  int CurrentValue() const;

 private:
  void ShowValue();

  engine::Ref<engine::UiText> txtValue;
  int minValueVelocity = 10;  // counts per second
  float currentValue = 0;
  int tagetValue = 0;
  int valueVelocity = 0;  // counts per second
};

}  // namespace nubo
