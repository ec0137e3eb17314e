#pragma once
/// The tuning page for the hero's physics.

#include <array>

#include "data/hack_settings.h"
#include "engine/ui/input_field.h"
#include "toolkit/hack/hack_function.h"

namespace nubo {

/// The hero's twelve physics values for walking and swimming, one text field each. The hero reads
/// the stored values whenever he enters a room, so a change shows in the next room.
class HackNubo final : public HackFunction {
 public:
  void Describe(engine::Fields& fields) override;
  /// Writes every stored value into its field.
  void OnShow() override;

  /// Reads a value's field and stores it; text that is no number, a number that is not finite, or a
  /// mass of 0 or less stores the value's default instead.
  void OnChange(HackSettings::NuboValue value);
  engine::InputField* Input(HackSettings::NuboValue value) const {
    return inputs[static_cast<int>(value)].Get();
  }

 private:
  std::array<engine::Ref<engine::InputField>, HackSettings::kNuboValueCount> inputs;
};

}  // namespace nubo
