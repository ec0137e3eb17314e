#pragma once
/// A pipe the hero goes into, out of its room, and the trigger through which he selects it.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;

/// A pipe the hero goes into, out of its room, with the change-room input.
class PipeIn : public engine::Component {
 public:
  void SetMap(MapControl* room) { map = room; }
  MapControl* Map() const { return map.Get(); }

  virtual bool IsActive() const { return true; }
  virtual void Pipe_Select() {}
  virtual void Pipe_Unselect() {}
  virtual void Pipe_Action(NuboControl& /*nubo*/) {}

 private:
  engine::Ref<MapControl> map;
};

/// The trigger of an entry pipe; names its pipe.
class PipeInCollider final : public engine::Component {
 public:
  void Describe(engine::Fields& f) override { f("pipe", pipe); }
  PipeIn* Pipe() const { return pipe.Get(); }
  void SetPipe(PipeIn* value) { pipe = value; }

 private:
  engine::Ref<PipeIn> pipe;
};

}  // namespace nubo
