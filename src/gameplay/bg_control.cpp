/*
 * Keeps rows of sprite copies wide enough to cover the camera's view while they scroll at
 * different speeds. SortingLayer comes first: it takes one scale from the main layer, then gives
 * each layer its number of copies, its size and its place. UpdatePosition afterwards shifts the
 * rows by their share of the camera's move and carries copies from the trailing end to the leading
 * one. Both rely on each list running from left to right, with the first copy as the anchor of its
 * row.
 */
#include "gameplay/bg_control.h"

#include <cmath>

#include "gameplay/camera_follow.h"

namespace nubo {

namespace {

/// A sprite's size in world units before any scale; zero without a sprite.
engine::Vec2 UnscaledSize(const engine::SpriteRenderer& renderer) {
  const engine::Sprite* sprite = renderer.GetSprite();
  return sprite ? sprite->Size() : engine::Vec2{};
}

// Gives the y of the sprite's centre, not of its edge. For a view 10 high centred on 0 and a
// sprite 4 high, Top gives 3, Bot gives -3 and Mid gives 0.
float DockY(AlignmentType alignment, float camY, float camHeight, float spriteHeight) {
  switch (alignment) {
    case AlignmentType::Top:
      return camY + camHeight / 2 - spriteHeight / 2;
    case AlignmentType::Bot:
      return camY - camHeight / 2 + spriteHeight / 2;
    case AlignmentType::Mid:
      break;
  }
  return camY;
}

}  // namespace

engine::SpriteRenderer* BgLayer::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return sprites[static_cast<std::size_t>(index)].Get();
}

int BgLayer::OrderLayer() const {
  const engine::SpriteRenderer* first = Item(0);
  return first ? first->SortingOrder() : 0;
}

void BgLayer::SacelSprite(float scale) {
  const engine::SpriteRenderer* first = Item(0);
  // The wrap step reads this stored width, so it must change together with the copies' scale. An
  // empty layer keeps its old value.
  spriteWidth = first ? UnscaledSize(*first).x * scale : spriteWidth;
  for (const auto& copy : sprites)
    if (copy) copy->GetObject().SetLocalScale({scale, scale});
}

void BgLayer::Add_Sprite(engine::SpriteRenderer* sprite) {
  if (sprite) sprites.emplace_back(sprite);
}

void BgLayer::InsertS_Sprite(int index, engine::SpriteRenderer* sprite) {
  if (!sprite) return;
  // Clamping to Count() rather than to the last index lets an insert at the end append.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, Count()));
  sprites.insert(sprites.begin() + static_cast<std::ptrdiff_t>(at),
                 engine::Ref<engine::SpriteRenderer>(sprite));
}

engine::SpriteRenderer* BgLayer::Remove_Sprite(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  engine::SpriteRenderer* removed = sprites[static_cast<std::size_t>(index)].Get();
  // Only the list entry goes; the object itself lives on, so the caller either destroys it or puts
  // it back.
  sprites.erase(sprites.begin() + index);
  return removed;
}

engine::SpriteRenderer* BgLayer::Remove_Sprite(engine::SpriteRenderer* sprite) {
  for (int i = 0; i < Count(); ++i)
    if (sprites[static_cast<std::size_t>(i)].Get() == sprite) return Remove_Sprite(i);
  return nullptr;
}

void BgControl::SortingLayer(CameraFollow& camera) {
  const CameraRect* view = camera.CamRect();
  if (!view) return;
  SortingLayer(view->Position(), view->Width(), view->Height());
}

void BgControl::SortingLayer(engine::Vec2 camPos, float camWidth, float camHeight) {
  const engine::SpriteRenderer* main = mainLayer.Item(0);
  if (!main) return;
  const float mainHeight = UnscaledSize(*main).y;
  if (mainHeight <= 0) return;
  // One scale serves every layer, which keeps their sizes in proportion: a view 10 high over a
  // main sprite 5 high doubles the content sprites too.
  const float scale = camHeight / mainHeight;
  ScaleLayer(camPos, camWidth, camHeight, mainLayer, scale);
  for (BgLayer& layer : contentLayers) ScaleLayer(camPos, camWidth, camHeight, layer, scale);
}

engine::SpriteRenderer* BgControl::CopyOf(const engine::SpriteRenderer& sprite) {
  engine::Object& copy = GetEngine().CreateObject(sprite.GetObject().Name(), &GetObject());
  auto& renderer = copy.Add<engine::SpriteRenderer>();
  renderer.SetSprite(sprite.GetSprite());
  renderer.SetColor(sprite.GetColor());
  renderer.SetSortingLayer(sprite.GetSortingLayer());
  renderer.SetSortingOrder(sprite.SortingOrder());
  // The scale is not copied here; ScaleLayer sets it on the whole row once the copies are there.
  copy.SetPosition(sprite.GetObject().Position());
  return &renderer;
}

void BgControl::ScaleLayer(engine::Vec2 camPos, float camWidth, float camHeight, BgLayer& layer,
                           float scale) {
  engine::SpriteRenderer* first = layer.Item(0);
  if (!first) return;
  const engine::Vec2 size = UnscaledSize(*first);
  if (size.x <= 0) return;
  // Enough copies to cover the view, and one more to slide in from the side.
  const int wanted = static_cast<int>(std::ceil(camWidth / (size.x * scale))) + 1;
  // A view 16 wide with copies 10 wide wants ceil(1.6) + 1 = 3. The sprite's size was read before
  // this loop because the first copy may be destroyed in it.
  while (layer.Count() > wanted) {
    if (engine::SpriteRenderer* gone = layer.Remove_Sprite(0)) gone->GetObject().DestroyImmediate();
  }
  while (layer.Count() < wanted) layer.Add_Sprite(CopyOf(*layer.Item(0)));
  layer.SacelSprite(scale);
  DockingLayer(camPos, camHeight, layer, size.x * scale, size.y * scale);
}

void BgControl::DockingLayer(engine::Vec2 camPos, float camHeight, BgLayer& layer, float spriteWidth,
                             float spriteHeight) {
  const float y = DockY(layer.Alignment(), camPos.y, camHeight, spriteHeight);
  // Centres the row on the camera: three copies 10 wide around x = 0 stand at -10, 0 and 10.
  const float left = camPos.x - static_cast<float>(layer.Count()) * spriteWidth / 2 + spriteWidth / 2;
  for (int i = 0; i < layer.Count(); ++i)
    if (auto* copy = layer.Item(i))
      copy->GetObject().SetPosition({left + static_cast<float>(i) * spriteWidth, y});
}

void BgControl::UpdatePosition(CameraFollow& camera, float deltaX) {
  const CameraRect* view = camera.CamRect();
  if (!view) return;
  const engine::Vec2 camPos = view->Position();
  const float w = view->Width(), h = view->Height();
  Layer_UpdatePosition(camPos, w, h, deltaX, mainLayer);
  for (BgLayer& layer : contentLayers) Layer_UpdatePosition(camPos, w, h, deltaX, layer);
}

// Needs a first copy, which Layer_UpdatePosition checks before calling. The others are placed
// again from its x on every move, so spacing errors do not build up. With a share of 0.5, a camera
// move of 2 shifts the row by 1. The height follows the camera in full, whatever the share.
void BgControl::Layer_Move(float camY, float camHeight, float deltaX, BgLayer& layer) {
  const engine::SpriteRenderer* first = layer.Item(0);
  const engine::Vec2 size = UnscaledSize(*first);
  const engine::Vec2 scale = first->GetObject().LocalScale();
  const float y = DockY(layer.Alignment(), camY, camHeight, size.y * scale.y);
  const float x0 = first->GetObject().Position().x + layer.ScaleVelocity() * deltaX;
  for (int i = 0; i < layer.Count(); ++i)
    if (auto* copy = layer.Item(i))
      copy->GetObject().SetPosition({x0 + size.x * scale.x * static_cast<float>(i), y});
}

void BgControl::Layer_UpdatePosition(engine::Vec2 camPos, float camWidth, float camHeight, float deltaX,
                                     BgLayer& layer) {
  if (layer.Count() == 0 || !layer.Item(0)) return;
  Layer_Move(camPos.y, camHeight, deltaX, layer);
  const float half = layer.SpriteWidth() / 2;
  // A row that moves no faster than the camera can only run short on the side the camera moves
  // towards, so one end is tested.
  if (deltaX > 0) {
    const float viewRight = camPos.x + camWidth / 2;
    // One long move may need several wraps. Take copies 10 wide at -10, 0 and 10 with a share of
    // 0, and a view 16 wide moved to x = 8: its right edge, 16, is past 15, so the copy at -10
    // goes to 19.99 and the loop ends.
    for (int guard = kMaxWrapsPerMove; guard > 0; --guard) {
      const engine::SpriteRenderer* last = layer.Item(layer.Count() - 1);
      const float lastRight = last->GetObject().Position().x + half;
      if (viewRight <= lastRight) break;
      engine::SpriteRenderer* moved = layer.Remove_Sprite(0);
      // Appending keeps the list in left-to-right order after the copy has jumped to the right
      // end.
      layer.Add_Sprite(moved);
      const engine::Vec2 p = moved->GetObject().Position();
      moved->GetObject().SetPosition({lastRight + half - kWrapOverlap, p.y});
    }
  } else if (deltaX < 0) {
    const float viewLeft = camPos.x - camWidth / 2;
    for (int guard = kMaxWrapsPerMove; guard > 0; --guard) {
      const engine::SpriteRenderer* first = layer.Item(0);
      const float firstLeft = first->GetObject().Position().x - half;
      if (viewLeft >= firstLeft) break;
      engine::SpriteRenderer* moved = layer.Remove_Sprite(layer.Count() - 1);
      // The moved copy becomes the first, and with that the anchor from which the next Layer_Move
      // spaces the row.
      layer.InsertS_Sprite(0, moved);
      const engine::Vec2 p = moved->GetObject().Position();
      moved->GetObject().SetPosition({firstLeft - half + kWrapOverlap, p.y});
    }
  }
}

}  // namespace nubo
