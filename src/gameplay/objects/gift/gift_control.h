#pragma once
/// A rewarded gift placed in a room.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A rewarded gift placed in a room.
class GiftControl : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
