/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by texture and clip.
 * SpriteQuad goes through Quad, and Quad through Triangles, which alone appends geometry and
 * batches. Popped clip rectangles stay stored until Clear, because batches refer to them by index.
 */
#include "engine/render/draw_list.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {
// Listed in the order of the enum's values, so the two must change together.
constexpr const char* kSortingLayerNames[] = {"Background", "Default", "Foreground", "Effects"};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

std::span<const char* const> EnumNames(SortingLayer) { return kSortingLayerNames; }

void DrawList::Triangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Shifts the caller's indices to the shared array: with 8 vertices already stored, index 2
  // becomes 10.
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  const int clip = clipStack_.empty() ? -1 : clipStack_.back();
  // A batch lasts while the texture and the clip stay the same.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
    batches_.push_back({texture, static_cast<int>(indices_.size()), 0, clip});
  for (int i = 0; i < indexCount; ++i) {
    assert(indices[i] >= 0 && indices[i] < vertexCount);
    indices_.push_back(base + indices[i]);
  }
  batches_.back().indexCount += indexCount;
}

void DrawList::Quad(TextureId texture, const Vertex (&corners)[4]) {
  Triangles(texture, corners, 4, kQuadIndices, 6);
}

void DrawList::SpriteQuad(const Sprite& sprite, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color color, bool flipX,
                          bool flipY) {
  const Vec2 size = sprite.Size();
  // Puts the pivot at the local origin: a sprite 2 units wide with pivot.x 0.25 runs from -0.5 to
  // 1.5.
  const float left = -sprite.pivot.x * size.x, right = left + size.x;
  const float bottom = -sprite.pivot.y * size.y, top = bottom + size.y;
  const auto at = [&](float x, float y) { return origin + xAxis * x + yAxis * y; };
  // Atlas v runs down the page, so the sprite's bottom edge is the rectangle's larger v.
  float u0 = sprite.uv.x, u1 = sprite.uv.x + sprite.uv.w;
  float v0 = sprite.uv.y + sprite.uv.h, v1 = sprite.uv.y;
  // Only the texture coordinates swap, so the image mirrors inside its rectangle and the corners
  // stay where the pivot put them.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vertex corners[4] = {{at(left, bottom), color, {u0, v0}},
                             {at(right, bottom), color, {u1, v0}},
                             {at(right, top), color, {u1, v1}},
                             {at(left, top), color, {u0, v1}}};
  Quad(sprite.texture, corners);
}

// The newest rectangle applies alone; it is not intersected here with those below it on the stack.
void DrawList::PushClip(const Rect& rect) {
  clips_.push_back(rect);
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

// The vectors keep their capacity, so a list refilled each frame soon stops allocating.
void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  clipStack_.clear();
  shown_ = {};
}

}  // namespace engine
