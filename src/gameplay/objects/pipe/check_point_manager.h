#pragma once
/// The holder of the level's active checkpoint.

#include "engine/core/object.h"

namespace nubo {

class CheckPointControl;
class NuboControl;

/// One per scene (the first wins). Holds the checkpoint most recently reached for the first time.
class CheckPointManager final : public engine::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  static CheckPointManager* Instance();

  CheckPointControl* CheckPoint() const { return checkPoint.Get(); }
  /// A checkpoint is held and has been reached.
  bool EnableRescue() const;
  /// Forgets the active checkpoint (a new play).
  void ToDefault() { checkPoint.Reset(); }
  /// Puts the rebuilt hero at the held checkpoint.
  void OnNubo_Rescue(NuboControl& nubo);
  /// Makes `point` the active checkpoint of the scene's holder; nothing without one.
  static void OnActive_CheckPoint(CheckPointControl& point);

 private:
  engine::Ref<CheckPointControl> checkPoint;
};

}  // namespace nubo
