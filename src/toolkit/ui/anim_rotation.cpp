#include "toolkit/ui/anim_rotation.h"

#include "toolkit/ui/ui_time.h"

namespace nubo {

void AnimRotation::Update() {
  if (velocity == 0) return;
  GetObject().SetLocalRotation(GetObject().LocalRotation() + velocity * UiDeltaTime(unScaleTime));
}

}  // namespace nubo
