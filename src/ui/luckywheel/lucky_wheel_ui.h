#pragma once
/// The lucky wheel screen.

#include "engine/core/object.h"

namespace nubo {

/// Opened from the home screen's wheel button.
class LuckyWheelUI final : public engine::Component {
 public:
  void Show();
};

}  // namespace nubo
