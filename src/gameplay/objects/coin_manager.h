#pragma once
/// The coin pool.

#include "engine/core/object.h"

namespace nubo {

class GameControl;

/// The coin pool: in play from Startup until ToDefault.
class CoinManager final : public engine::Component {
 public:
  void Startup(GameControl* control);
  void ToDefault();
  bool IsGamePlaying() const { return isGamePlaying; }

 private:
  engine::Ref<GameControl> gameControl;
  bool isGamePlaying = false;
};

}  // namespace nubo
