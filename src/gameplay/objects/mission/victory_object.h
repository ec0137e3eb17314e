#pragma once
/// The object that ends a level when the hero reaches it.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class MissionControl;

/// The object that ends a level when the hero reaches it.
class VictoryObject : public engine::Component {
 public:
  virtual void Init(MapControl& room, MissionControl* building) {
    map = &room;
    mission = building;
  }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
  engine::Ref<MissionControl> mission;
};

}  // namespace nubo
