/*
 * Keeps a displayed number apart from its target and moves it there in Update, rewriting the text
 * on each step. SetValue jumps both together; OnChangeValue sets a new target and speed.
 */
#include "ui/gameplay/change_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace nubo {

void ChangeValue::Update() {
  const float target = static_cast<float>(tagetValue);
  if (currentValue == target) return;
  currentValue = engine::MoveTowards(currentValue, target,
                                     GetEngine().GetTime().deltaTime * static_cast<float>(valueVelocity));
  ShowValue();
}

void ChangeValue::SetValue(int value) {
  currentValue = static_cast<float>(value);
  tagetValue = value;
  ShowValue();
}

void ChangeValue::OnChangeValue(int value, int delta) {
  if (delta == 0) return;
  tagetValue = value;
  // Speed follows the distance from the number on display: from 100 to 350 it is 250 a second,
  // while from 100 to 103 the minimum of 10 applies and the count takes 0.3 seconds.
  valueVelocity = std::max(minValueVelocity, std::abs(value - CurrentValue()));
}

int ChangeValue::CurrentValue() const { return static_cast<int>(std::nearbyint(currentValue)); }

void ChangeValue::ShowValue() {
  if (txtValue) txtValue->SetText(std::to_string(CurrentValue()));
}

}  // namespace nubo
