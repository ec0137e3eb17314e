#pragma once
/// A trap that hurts the hero while he stays in it.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// A trap that hurts the hero while he stays in it.
class TrapControl : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
