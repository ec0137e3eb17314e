#pragma once
/// A pipe the hero comes out of, into its room.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// A pipe the hero comes out of, into its room.
class PipeOut : public engine::Component {
 public:
  void SetMap(MapControl* room) { map = room; }
  MapControl* Map() const { return map.Get(); }
  /// Puts the hero at the pipe's mouth, in the pipe's room.
  virtual void PipeAction(NuboControl* nubo);

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
