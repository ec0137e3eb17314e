/*
 * Scales the picture by the larger of the two view-to-sprite ratios, so that neither direction
 * leaves a gap; without a camera or sprite it stays as placed.
 */
#include "ui/home/scale_background.h"

#include "engine/render/sprite_renderer.h"

namespace nubo {

void ScaleBackground::Start() {
  auto* renderer = Find<engine::SpriteRenderer>();
  const engine::Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
  if (!cam || !sprite) return;
  const engine::Vec2 camera = cam->Position();
  SetPosition(camera);
  const engine::Vec2 size = sprite->Size();
  const float viewHeight = 2 * cam->OrthographicSize();
  const float viewWidth = viewHeight * cam->Aspect();
  const float sx = viewWidth / size.x;
  const float sy = viewHeight / size.y;
  // A 4 by 10 sprite in a 5 by 10 view has ratios 1.25 and 1: it becomes 12.5 high and moves up by
  // a quarter of the extra 2.5, or 0.625.
  if (sx > sy) {
    GetObject().SetLocalScale({sx, sx});
    SetPosition({camera.x, camera.y + (size.y * sx - viewHeight) * kOverflowUp});
  } else {
    GetObject().SetLocalScale({sy, sy});
  }
}

}  // namespace nubo
