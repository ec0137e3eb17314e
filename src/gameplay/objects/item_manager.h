#pragma once
/// The power-up pool.

#include "engine/core/object.h"

namespace nubo {

class GameControl;

/// The power-up pool: in play from Startup until ToDefault.
class ItemManager final : public engine::Component {
 public:
  void Startup(GameControl* control);
  void ToDefault();
  bool IsGamePlaying() const { return isGamePlaying; }

 private:
  engine::Ref<GameControl> gameControl;
  bool isGamePlaying = false;
};

}  // namespace nubo
