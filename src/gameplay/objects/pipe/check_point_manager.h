#pragma once
/// Holds the active checkpoint of the level being played and performs the rescue.

#include "engine/core/object.h"

namespace nubo {

class CheckPointControl;
class NuboControl;

/// One per scene; the first keeps the instance.
class CheckPointManager final : public engine::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  static CheckPointManager* Instance();
  /// Nothing without a holder.
  static void OnActive_CheckPoint(CheckPointControl* checkPoint);

  CheckPointControl* CheckPoint() const { return checkPoint.Get(); }
  /// A checkpoint is held and active.
  bool EnableRescue() const;
  void ToDefault() { checkPoint.Reset(); }
  void OnNubo_Rescue(NuboControl* nubo);

 private:
  engine::Ref<CheckPointControl> checkPoint;
};

}  // namespace nubo
