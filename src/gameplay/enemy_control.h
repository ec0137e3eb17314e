#pragma once
/// The base of every creep and boss, as the room sees it.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// The base of every creep and boss, as the room sees it.
class EnemyControl : public engine::Component {
 public:
  virtual void Init(MapControl& room) { map = &room; }
  MapControl* Map() const { return map.Get(); }
  bool IsDie() const { return isDie; }
  /// A box under the creep was bumped.
  virtual void OnBox_Attack() { isDie = true; }

 protected:
  bool isDie = false;

 private:
  engine::Ref<MapControl> map;
};

}  // namespace nubo
