/*
 * Drives a bar whose current value is the image's own fill amount, with the percentage text
 * rewritten from it. Set_TagetValue only moves the target and Update glides there; Active sets
 * target and fill together, so the bar appears without a glide.
 */
#include "ui/gameplay/boss_proccess.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "toolkit/localized/localized_manager.h"
#include "ui/frame/percent_text.h"

namespace nubo {

void BossProccess::Update() {
  const float fill = Value();
  if (fill != tagetValue)
    SetValue(engine::MoveTowards(fill, tagetValue, velocity * GetEngine().GetTime().deltaTime));
}

// Leaves the target alone, so after a direct call Update glides back towards it. At velocity 0.5,
// going from 1 to 0.6 takes 0.8 seconds.
void BossProccess::SetValue(float value) {
  const float fill = engine::Clamp01(value);
  if (imgProccess) imgProccess->SetFillAmount(fill);
  if (txtProccess) txtProccess->SetText(LocalizedManager::Format(FORMAT_PROCCESS, {PercentText(fill)}));
}

float BossProccess::Value() const { return imgProccess ? imgProccess->FillAmount() : 0; }

void BossProccess::Active(float value) {
  tagetValue = engine::Clamp01(value);
  SetValue(value);
  GetObject().SetActive(true);
}

void BossProccess::Deactive() { GetObject().SetActive(false); }

void BossProccess::Set_TagetValue(float value) { tagetValue = engine::Clamp01(value); }

}  // namespace nubo
