#pragma once
/// The popup that asks for a rating.

#include "engine/core/object.h"

namespace nubo {

/// Opened from the settings' rate button.
class RateUI final : public engine::Component {
 public:
  void Show();
};

}  // namespace nubo
