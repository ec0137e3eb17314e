#pragma once
/// Exits, which put the hero into their room: out of a pipe, or at a point.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// An exit. Entries lead to it, and the level's start pipe is one.
class PipeOut : public engine::Component {
 public:
  MapControl* Map() const { return map.Get(); }
  /// Called by the room's initialisation.
  void Init(MapControl& room);
  void SetMap(MapControl* room);

  /// Where the hero comes in, world units: the object's position.
  virtual engine::Vec2 Position() const { return Component::Position(); }
  virtual void PipeAction(NuboControl& nubo) = 0;

 private:
  engine::Ref<MapControl> map;
};

/// An exit without a pipe: the hero is placed at its point at once.
class PipeOutPoint final : public PipeOut {
 public:
  void PipeAction(NuboControl& nubo) override;
};

}  // namespace nubo
