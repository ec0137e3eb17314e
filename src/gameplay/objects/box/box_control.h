#pragma once
/// A box the hero bumps from below.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A box the hero bumps from below.
class BoxControl : public engine::Component {
 public:
  void SetMap(MapControl* room) { map = room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
