/*
 * Flashes the skin in random colours while isDefend is set, and otherwise leaves the skeleton's
 * colour alone. SetColor_Defend paints at once and Update repaints whenever the interval runs out,
 * until SetColor_Normal ends it.
 */
#include "gameplay/hero/skin/skin_color.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace nubo {

engine::Skeleton* SkinColor::SkeAnim() const { return Find<engine::Skeleton>(); }

void SkinColor::SetColor_Defend() {
  isDefend = true;
  ChangeColorDefend();
}

void SkinColor::ChangeColorDefend() {
  timeChangeClolor = changeColorTime;
  engine::Skeleton* skeleton = SkeAnim();
  if (!skeleton) return;
  // Looks only: the flashing never changes play.
  engine::Random& random = GetEngine().CosmeticRandom();
  // The bound 3 is the length of colors and must change with it.
  auto channel = [&random] { return colors[random.Range(0, 3)]; };
  const float r = channel(), g = channel(), b = channel();
  // Keeps the current alpha, so a fade continues through the flashing.
  skeleton->SetColor({r, g, b, skeleton->GetColor().a});
}

void SkinColor::SetColor_Normal() {
  isDefend = false;
  // Restores colorNormal's alpha too, which undoes a fade.
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetColor(colorNormal);
}

float SkinColor::GetColor_Alpha() const {
  const engine::Skeleton* skeleton = SkeAnim();
  return skeleton ? skeleton->GetColor().a : colorNormal.a;
}

void SkinColor::SetColor_Alpha(float alpha) {
  if (engine::Skeleton* skeleton = SkeAnim()) skeleton->SetColor(skeleton->GetColor().WithAlpha(alpha));
}

void SkinColor::Update() {
  if (!isDefend) return;
  timeChangeClolor -= GetEngine().GetTime().deltaTime;
  if (timeChangeClolor <= 0) ChangeColorDefend();
}

}  // namespace nubo
