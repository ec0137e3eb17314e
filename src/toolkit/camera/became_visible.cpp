/*
 * Switches a sprite renderer on or off by whether the sprite's rectangle touches the view of the
 * current CameraRect. Start and Update both go to UpdateVisible, which asks CheckVisible and
 * writes to the renderer only on a change. Without a view or a renderer it leaves things as they
 * are.
 */
#include "toolkit/camera/became_visible.h"

#include <algorithm>

#include "toolkit/camera/camera_rect.h"

namespace nubo {

void BecameVisible::OnCreate() {
  // Margins below zero would cull what is still on screen.
  arena = {std::max(arena.x, 0.f), std::max(arena.y, 0.f)};
}

engine::SpriteRenderer* BecameVisible::Render() const {
  if (!renderLooked) {
    render = Find<engine::SpriteRenderer>();
    // Set even when nothing was found, so the search is not repeated each frame.
    renderLooked = true;
  }
  return render.Get();
}

void BecameVisible::SetIsEnableRender(bool value) {
  isEnableRender = value;
  if (!value)
    if (auto* r = Render()) r->SetEnabled(false);
}

void BecameVisible::UpdateVisible() {
  // Leaving here while isEnableRender is false keeps a hidden sprite from being shown again next
  // frame.
  if (!isEnableRender || !isCheckVisible || !CameraRect::Instance()) return;
  auto* r = Render();
  if (!r) return;
  const bool visible = CheckVisible();
  if (r->Enabled() != visible) r->SetEnabled(visible);
}

bool BecameVisible::CheckVisible() const {
  const auto* r = Render();
  const CameraRect* view = CameraRect::Instance();
  if (!r || !view || !r->GetSprite()) return false;
  const engine::Sprite& sprite = *r->GetSprite();
  const engine::Vec2 size = r->Size();
  if (size.x == 0 || size.y == 0 || sprite.pixelSize.x == 0 || sprite.pixelSize.y == 0) return false;
  // The object's scale is left out: culled decor is drawn at its own size.
  const engine::Vec2 p = Position();
  // The pivot is a fraction of the size: at x 10, width 2 and pivot 0.5 the sprite spans 9 to 11.
  // With the view's right edge at 8 and a margin of 1 it still counts as visible, since 9 <= 9.
  const float left = p.x - size.x * sprite.pivot.x;
  const float bottom = p.y - size.y * sprite.pivot.y;
  const float right = left + size.x, top = bottom + size.y;
  return left <= view->Right() + arena.x && right >= view->Left() - arena.x &&
         bottom <= view->Top() + arena.y && top >= view->Bot() - arena.y;
}

}  // namespace nubo
