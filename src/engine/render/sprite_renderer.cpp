#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

constexpr const char* kDrawModeNames[] = {"Simple", "Sliced", "Tiled"};
// A tiled sprite stops repeating past this many copies in all: a wrong size should not stall a
// frame. A long room's floor, a strip of a few thousand tiles, stays whole.
constexpr long kMaxTiles = 1L << 16;
// Tiles narrower than this (world units) are left out; they would only show as seams.
constexpr float kMinTile = 1e-4f;

/// Quads between neighbouring grid lines, in the object's units, mapped to the given texture lines.
class Mesh {
 public:
  struct Line {
    float at;  // position in the object's units
    float uv;  // texture coordinate at that position
  };

  /// One cell between two column lines and two row lines; cells with no area are left out.
  void Cell(Line left, Line right, Line bottom, Line top) {
    if (right.at - left.at <= kMinTile || top.at - bottom.at <= kMinTile) return;
    const int base = static_cast<int>(local_.size());
    local_.push_back({{left.at, bottom.at}, {left.uv, bottom.uv}});
    local_.push_back({{right.at, bottom.at}, {right.uv, bottom.uv}});
    local_.push_back({{right.at, top.at}, {right.uv, top.uv}});
    local_.push_back({{left.at, top.at}, {left.uv, top.uv}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }

  void Emit(DrawList& out, TextureId texture, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color color) const {
    std::vector<Vertex> vertices;
    vertices.reserve(local_.size());
    for (const auto& v : local_)
      vertices.push_back({origin + xAxis * v.position.x + yAxis * v.position.y, color, v.uv});
    out.Triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices_.data(),
                  static_cast<int>(indices_.size()));
  }

 private:
  struct Local {
    Vec2 position;
    Vec2 uv;
  };
  std::vector<Local> local_;
  std::vector<int> indices_;
};

/// Nine cells: the corners keep their size, the edges stretch one way, the middle both ways. Borders
/// wider than the drawn size shrink in proportion so that the corners still meet.
void Sliced(Mesh& mesh, const Sprite& s, const Rect& r) {
  float left = s.border[0] / s.pixelsPerUnit, bottom = s.border[1] / s.pixelsPerUnit;
  float right = s.border[2] / s.pixelsPerUnit, top = s.border[3] / s.pixelsPerUnit;
  FitInsets(left, right, r.w);
  FitInsets(bottom, top, r.h);
  const float du = s.uv.w / s.pixelSize.x, dv = s.uv.h / s.pixelSize.y;  // per atlas pixel
  const float u0 = s.uv.x, u3 = s.uv.x + s.uv.w;
  const float vBottom = s.uv.y + s.uv.h, vTop = s.uv.y;  // v runs down the page
  const Mesh::Line cols[4] = {{r.x, u0},
                              {r.x + left, u0 + s.border[0] * du},
                              {r.XMax() - right, u3 - s.border[2] * du},
                              {r.XMax(), u3}};
  const Mesh::Line rows[4] = {{r.y, vBottom},
                              {r.y + bottom, vBottom - s.border[1] * dv},
                              {r.YMax() - top, vTop + s.border[3] * dv},
                              {r.YMax(), vTop}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) mesh.Cell(cols[x], cols[x + 1], rows[y], rows[y + 1]);
}

/// The first and past-the-last of `count` tiles of `step` from `start` (going up or down) that
/// reach into [lo, hi], with a tile to spare on each side.
std::pair<int, int> TilesWithin(float start, float step, int count, float lo, float hi, bool down) {
  const float from = down ? (start - hi) / step : (lo - start) / step;
  const float to = down ? (start - lo) / step : (hi - start) / step;
  const float first = std::clamp(std::floor(from) - 1, 0.f, static_cast<float>(count));
  const float last = std::clamp(std::ceil(to) + 1, 0.f, static_cast<float>(count));
  return {static_cast<int>(first), static_cast<int>(last)};
}

/// Copies of the sprite at its own size from the top left, cut at the right and bottom edges, so
/// that a ground's surface row stays whole. Only the tiles that reach into `shown` (the object's
/// units; empty: all) are made: a room's floor is far longer than the view.
void Tiled(Mesh& mesh, const Sprite& s, const Rect& r, const Rect& shown) {
  const Vec2 tile = s.Size();
  if (tile.x <= kMinTile || tile.y <= kMinTile) return;
  const long wanted = static_cast<long>(std::ceil(std::min(r.w / tile.x, float{kMaxTiles}) - kMinTile));
  const int columns = static_cast<int>(std::min(kMaxTiles, std::max(0L, wanted)));
  const long rowsWanted = static_cast<long>(std::ceil(std::min(r.h / tile.y, float{kMaxTiles}) - kMinTile));
  const int rows =
      static_cast<int>(std::min(columns > 0 ? kMaxTiles / columns : 0, std::max(0L, rowsWanted)));
  int firstColumn = 0, endColumn = columns, firstRow = 0, endRow = rows;
  if (shown.w > 0 && shown.h > 0) {
    std::tie(firstColumn, endColumn) = TilesWithin(r.x, tile.x, columns, shown.x, shown.XMax(), false);
    std::tie(firstRow, endRow) = TilesWithin(r.YMax(), tile.y, rows, shown.y, shown.YMax(), true);
  }
  const float vTop = s.uv.y;
  for (int row = firstRow; row < endRow; ++row) {
    const float top = r.YMax() - static_cast<float>(row) * tile.y;
    const float bottom = std::max(r.y, top - tile.y);
    const Mesh::Line t{top, vTop}, b{bottom, vTop + s.uv.h * (top - bottom) / tile.y};
    for (int column = firstColumn; column < endColumn; ++column) {
      const float left = r.x + static_cast<float>(column) * tile.x;
      const float right = std::min(r.XMax(), left + tile.x);
      mesh.Cell({left, s.uv.x}, {right, s.uv.x + s.uv.w * (right - left) / tile.x}, b, t);
    }
  }
}

/// A rectangle of the plane, as the box it covers in the units of the axes (origin, xAxis, yAxis);
/// empty when the rectangle is empty or the axes are degenerate.
Rect InAxes(const Rect& plane, Vec2 origin, Vec2 xAxis, Vec2 yAxis) {
  const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (plane.w <= 0 || plane.h <= 0 || std::fabs(det) <= kMinTile * kMinTile) return {};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (const Vec2 c : {Vec2{plane.x, plane.y}, Vec2{plane.XMax(), plane.y}, Vec2{plane.XMax(), plane.YMax()},
                       Vec2{plane.x, plane.YMax()}}) {
    const Vec2 d = c - origin;
    const float x = (d.x * yAxis.y - d.y * yAxis.x) / det, y = (xAxis.x * d.y - xAxis.y * d.x) / det;
    x0 = first ? x : std::min(x0, x);
    x1 = first ? x : std::max(x1, x);
    y0 = first ? y : std::min(y0, y);
    y1 = first ? y : std::max(y1, y);
    first = false;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::span<const char* const> EnumNames(DrawMode) { return kDrawModeNames; }

void DescribeSorting(Fields& fields, Drawable& drawable) {
  auto layer = static_cast<SortingLayer>(drawable.sortingLayer);
  fields("sortingLayer", layer);
  drawable.sortingLayer = static_cast<int>(layer);
  fields("sortingOrder", drawable.sortingOrder);
}

// ---- SpriteRenderer

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("color", color);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("drawMode", drawMode);
  fields("size", size);
  DescribeSorting(fields, *this);
}

void SpriteRenderer::OnEnable() {
  GetEngine().Renderer().Add(*this);
  registered_ = true;
}

void SpriteRenderer::OnDisable() {
  GetEngine().Renderer().Remove(*this);
  registered_ = false;
}

SpriteRenderer::~SpriteRenderer() {
  if (registered_) GetEngine().Renderer().Remove(*this);
}

bool SpriteRenderer::SetSprite(const std::string& name) {
  std::string error;
  const Sprite* found = GetEngine().Renderer().GetSprite(name, &error);
  if (!found) {
    GetEngine().Log().Errorf("{}: {}", GetObject().Path(), error);
    return false;
  }
  sprite.Set(found);
  return true;
}

Vec2 SpriteRenderer::Size() const {
  if (drawMode != DrawMode::Simple && !(size == Vec2{})) return size;
  return sprite.Get() ? sprite.Get()->Size() : Vec2{};
}

Rect SpriteRenderer::LocalBounds() const {
  const Sprite* s = sprite.Get();
  if (!s) return {};
  const Vec2 drawn = Size();
  return {-s->pivot.x * drawn.x, -s->pivot.y * drawn.y, drawn.x, drawn.y};
}

void SpriteRenderer::Axes(Vec2& origin, Vec2& xAxis, Vec2& yAxis) const {
  const Object& o = GetObject();
  const Vec2 scale = o.WorldScale();
  const float rotation = o.WorldRotation();
  origin = o.Position();
  xAxis = Rotate({flipX ? -scale.x : scale.x, 0}, rotation);
  yAxis = Rotate({0, flipY ? -scale.y : scale.y}, rotation);
}

Rect SpriteRenderer::Bounds() const {
  const Rect local = LocalBounds();
  Vec2 origin, xAxis, yAxis;
  Axes(origin, xAxis, yAxis);
  if (local.w <= 0 && local.h <= 0) return {origin.x, origin.y, 0, 0};
  Vec2 lo{}, hi{};
  bool first = true;
  for (const Vec2 c : {Vec2{local.x, local.y}, Vec2{local.XMax(), local.y}, Vec2{local.XMax(), local.YMax()},
                       Vec2{local.x, local.YMax()}}) {
    const Vec2 w = origin + xAxis * c.x + yAxis * c.y;
    lo = first ? w : Vec2{std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = first ? w : Vec2{std::max(hi.x, w.x), std::max(hi.y, w.y)};
    first = false;
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Emit(DrawList& out) {
  const Sprite* s = sprite.Get();
  if (!s) return;
  const Rect r = LocalBounds();
  Vec2 origin, xAxis, yAxis;
  Axes(origin, xAxis, yAxis);
  if (drawMode == DrawMode::Simple) {
    // Most sprites: one quad, straight into the list.
    const auto at = [&](float x, float y) { return origin + xAxis * x + yAxis * y; };
    const float u0 = s->uv.x, u1 = s->uv.x + s->uv.w, vBottom = s->uv.y + s->uv.h, vTop = s->uv.y;
    const Vertex corners[4] = {{at(r.x, r.y), color, {u0, vBottom}},
                               {at(r.XMax(), r.y), color, {u1, vBottom}},
                               {at(r.XMax(), r.YMax()), color, {u1, vTop}},
                               {at(r.x, r.YMax()), color, {u0, vTop}}};
    out.Quad(s->texture, corners);
    return;
  }
  Mesh mesh;
  switch (drawMode) {
    case DrawMode::Simple:
      break;
    case DrawMode::Sliced:
      Sliced(mesh, *s, r);
      break;
    case DrawMode::Tiled:
      Tiled(mesh, *s, r, InAxes(out.Shown(), origin, xAxis, yAxis));
      break;
  }
  mesh.Emit(out, s->texture, origin, xAxis, yAxis, color);
}

}  // namespace engine
