#pragma once
/// A point where a rescued hero comes back.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A point where a rescued hero comes back.
class CheckPointControl : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
