#pragma once
/// A pipe the hero goes into, out of its room.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A pipe the hero goes into, out of its room.
class PipeIn : public engine::Component {
 public:
  void SetMap(MapControl* room) { map = room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
