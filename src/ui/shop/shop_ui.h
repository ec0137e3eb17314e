#pragma once
/// The shop screen.

#include "engine/core/object.h"
#include "gameplay/game_control.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

/// Opened from home (without a running level) and from play.
class ShopUI final : public engine::Component {
 public:
  void Show(GameControl* gameControl);
};

}  // namespace nubo
