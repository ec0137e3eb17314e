#pragma once
/// The boss health bar.

#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "gameplay/i_boss_proccess_ui.h"

namespace nubo {

/// A filled bar with its percentage; it glides towards its target at `velocity` fill a second.
class BossProccess final : public engine::Component, public IBossProccessUI {
 public:
  const engine::LifeToken& Life() const override { return Component::Life(); }
  static constexpr const char* FORMAT_PROCCESS = "{0}%";

  void Describe(engine::Fields& fields) override {
    fields("imgProccess", imgProccess);
    fields("txtProccess", txtProccess);
    fields("velocity", velocity);
  }
  void Update() override;

  void SetValue(float value) override;
  float Value() const override;
  void Active(float value) override;
  void Deactive() override;
  void Set_TagetValue(float value) override;

 private:
  engine::Ref<engine::Image> imgProccess;
  engine::Ref<engine::UiText> txtProccess;
  float velocity = 0.5f;  // fill per second
  float tagetValue = 0;   // 0..1
};

}  // namespace nubo
