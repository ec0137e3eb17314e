/*
 * Shows a tile's sprite only while the camera is near enough, if the grid has that saving switched
 * on. Init measures the sprite once and SetCamWidthDiv turns the result into the range of camera x
 * values that show it; Update_Render then compares the camera with that range. Separately, Moved
 * tells the tile grid the first time the object moves.
 */
#include "gameplay/map_item.h"

#include <cmath>

#include "gameplay/camera_follow.h"
#include "gameplay/tiled_control.h"
#include "toolkit/camera/camera_rect.h"

namespace nubo::Map {

Item::~Item() {
  // Items without a sprite never registered as listeners, hence the flag.
  if (listening) GetObject().RemoveListener(*this);
}

void Item::Moved(engine::Object& /*object*/) {
  if (moved) return;
  moved = true;
  if (TiledControl* tiled = tiledControl.Get()) tiled->ItemMoved(*this);
}

engine::SpriteRenderer* Item::Render() const {
  if (!renderLooked) {
    render = Find<engine::SpriteRenderer>();
    renderLooked = true;
  }
  return render.Get();
}

engine::Vec2 Item::TitlePos() const {
  const engine::Vec2 p = Position();
  // By default nearbyint rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
  return {std::nearbyint(p.x / TiledControl::SIZE_WIDTH), std::nearbyint(p.y / TiledControl::SIZE_HEIGHT)};
}

void Item::Init(TiledControl& tiled, CameraFollow* camera, float camWidthDiv) {
  if (isInit) return;
  // Set even when there is no sprite, so one given later is not picked up.
  isInit = true;
  tiledControl = &tiled;
  engine::SpriteRenderer* r = Render();
  if (!r || !r->GetSprite()) {
    isRender = false;
    return;
  }
  isRender = true;
  renderEnable = r->Enabled();
  camFollow = camera;
  defaultPos = Position();
  defaultRect = GetRectRender();
  SetCamWidthDiv(camWidthDiv);
  GetObject().AddListener(*this);
  listening = true;
}

void Item::SetCamWidthDiv(float camWidthDiv) {
  if (!isRender) return;
  const engine::Rect& rect = defaultRect;
  const engine::SpriteRenderer* r = Render();
  const bool mirrored = r && (r->FlipX() || GetObject().WorldScale().x < 0);
  if (mirrored) {
    minCamPosX = rect.x - rect.w - camWidthDiv - kCullMargin;
    maxCamPosX = rect.x + camWidthDiv + kCullMargin;
  } else {
    // With x 10, width 1 and camWidthDiv 9 the camera range is 1 to 20, widened by kCullMargin at
    // both ends.
    minCamPosX = rect.x - camWidthDiv - kCullMargin;
    maxCamPosX = rect.x + rect.w + camWidthDiv + kCullMargin;
  }
}

engine::Rect Item::GetRectRender() const {
  const engine::Vec2 p = Position();
  const engine::SpriteRenderer* r = Render();
  if (!r || !r->GetSprite()) return {p.x, p.y, 0, 0};
  const engine::Sprite& sprite = *r->GetSprite();
  const bool fills = r->GetDrawMode() != engine::DrawMode::Simple;
  const engine::Vec2 size = fills ? r->Size() : sprite.Size();
  // A 2 by 1 sprite with a centred pivot at (10, 4) gives {9, 3.5, 2, 1}.
  return {p.x - sprite.pivot.x * size.x, p.y - sprite.pivot.y * size.y, size.x, size.y};
}

void Item::Update_Render() {
  if (!isInit || !isRender) return;
  engine::SpriteRenderer* r = Render();
  if (!r) return;
  bool show = true;
  const TiledControl* tiled = tiledControl.Get();
  const CameraFollow* camera = camFollow.Get();
  if (tiled && tiled->PerformanceRender() && camera && camera->CamRect()) {
    // The window moves with the object, so a tile on a moving platform stays drawn.
    const float x = Position().x;
    const float c = camera->CamRect()->Position().x;
    show = !(c < x - defaultPos.x + minCamPosX || c > x - defaultPos.x + maxCamPosX);
  }
  // The second test also catches a renderer that other code switched since the last update.
  if (show != renderEnable || r->Enabled() != show) {
    renderEnable = show;
    r->SetEnabled(show);
  }
}

}  // namespace nubo::Map
