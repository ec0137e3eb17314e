#pragma once
/// A coin placed in a room.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A coin placed in a room.
class CoinItem : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
