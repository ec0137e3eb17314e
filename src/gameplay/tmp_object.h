#pragma once
/// The base of the trick objects, which a room initialises and asks to reset after a rescue.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// A trick object of a room. Each kind decides whether it resets when the hero is rescued.
class TmpObject : public engine::Component {
 public:
  bool IsInit() const { return isInit; }
  MapControl* Map() const { return map.Get(); }
  /// The hero of the play, through the room's level and its game control.
  NuboControl* Nubo() const;

  void Init(MapControl& room);
  void Start() override { OnStart(); }
  void Update() override { OnUpdate(); }
  virtual void OnRecuse_Nubo() {}

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void Init_Child() = 0;

 private:
  engine::Ref<MapControl> map;
  bool isInit = false;
};

}  // namespace nubo
