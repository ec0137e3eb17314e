#pragma once
/// A point where a rescued hero comes back.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// A point where a rescued hero comes back, once the hero has passed it.
class CheckPointControl : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }
  /// Hands this checkpoint to the holder and marks it passed.
  void OnActive_CheckPoint();
  /// The hero has passed it (not the component's own activity).
  bool IsActiveCheckPoint() const { return isActive; }
  /// Puts the hero at the rescue point, in the checkpoint's room.
  virtual void CheckPoint_Action(NuboControl* nubo);

 private:
  engine::Ref<MapControl> map;
  bool isActive = false;
};

}  // namespace nubo
