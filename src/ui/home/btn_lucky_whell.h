#pragma once
/// The home screen's lucky-wheel button, whose little wheel keeps turning.

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/home/home_ui.h"

namespace nubo {

/// Turns `imgWhell` about its own centre while the home screen is shown.
class BtnLuckyWhell final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("homeUI", homeUI);
    fields("imgWhell", imgWhell);
    fields("angleVelocity", angleVelocity);
  }
  void Update() override {
    if (!imgWhell || !homeUI || !homeUI->IsShow()) return;
    engine::Object& wheel = imgWhell->GetObject();
    wheel.SetLocalRotation(wheel.LocalRotation() + angleVelocity * GetEngine().GetTime().deltaTime);
  }

 private:
  engine::Ref<HomeUI> homeUI;
  engine::Ref<engine::Image> imgWhell;
  float angleVelocity = 0;  // degrees per second
};

}  // namespace nubo
