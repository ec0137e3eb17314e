#pragma once
/// The object that ends a level when the hero reaches it.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class MissionControl;

/// The level-end object of a room, with the room's end building it hands the hero to.
class VictoryObject : public engine::Component {
 public:
  MapControl* Map() const { return map.Get(); }
  MissionControl* Mission() const { return mission.Get(); }

  virtual int MaxRewardCoin() const = 0;
  virtual int MaxRewardScore() const = 0;

  /// Called by the room's initialisation with the room and its end building.
  void Init(MapControl& room, MissionControl* building);

 private:
  engine::Ref<MapControl> map;
  engine::Ref<MissionControl> mission;
};

}  // namespace nubo
