#pragma once
/// Points where a rescued hero comes back.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// A checkpoint: once reached, a rescue puts the new hero at its rescue point.
class CheckPointControl : public engine::Component {
 public:
  /// Reached, in a known room.
  bool IsActive() const { return map && isActive; }
  MapControl* Map() const { return map.Get(); }

  /// World units.
  virtual engine::Vec2 RescuePosition() const = 0;
  /// Called by the room's initialisation.
  virtual void Init(MapControl& room);
  /// Puts the hero at the rescue point, in this checkpoint's room.
  virtual void CheckPoint_Action(NuboControl& nubo);

  /// Hands this checkpoint to the holder and marks it reached.
  void OnActive_CheckPoint();

 private:
  bool isActive = false;
  engine::Ref<MapControl> map;
};

}  // namespace nubo
