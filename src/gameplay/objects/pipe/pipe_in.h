#pragma once
/// Entry pipes, which the hero takes with the change-room input, and the trigger he stands in.

#include "engine/core/object.h"

namespace nubo {

class MapControl;
class NuboControl;
class PipeOut;

/// An entry pipe. Usable while it has an exit and no trip is under way.
class PipeIn : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// An exit is set and the entry is not in use.
  virtual bool IsActive() const { return static_cast<bool>(pipeOut) && isActive; }
  MapControl* Map() const { return map.Get(); }
  nubo::PipeOut* PipeOut() const;
  void SetPipeOut(nubo::PipeOut* exit);
  /// Called by the room's initialisation.
  void Init(MapControl& room);
  void SetMap(MapControl* room);

  virtual void Pipe_Select() = 0;
  virtual void Pipe_Unselect() = 0;
  virtual void Pipe_Action(NuboControl& nubo) = 0;

 protected:
  void SetIsActive(bool on) { isActive = on; }

 private:
  engine::Ref<nubo::PipeOut> pipeOut;
  bool isActive = true;
  engine::Ref<MapControl> map;
};

/// On the child that carries the entry's trigger: names the entry on its parent object.
class PipeInCollider final : public engine::Component {
 public:
  /// The entry on the parent object, looked up once.
  PipeIn* GetPipeIn() const;
  /// What the hero's selection calls it.
  PipeIn* Pipe() const { return GetPipeIn(); }

 private:
  mutable engine::Ref<PipeIn> pipeIn;
  mutable bool looked = false;
};

}  // namespace nubo
