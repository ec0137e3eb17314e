#pragma once
/// Runs a play of a level.

#include "engine/core/object.h"
#include "gameplay/game_properties.h"

namespace nubo {

/// Runs a play of a level.
class GameControl : public engine::Component {
 public:
  GameProperties* GetGameProperties() const { return gameProperties.Get(); }
  void SetGameProperties(GameProperties* properties) { gameProperties = properties; }

 private:
  engine::Ref<GameProperties> gameProperties;
};

}  // namespace nubo
