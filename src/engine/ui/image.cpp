#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// A sprite's texture coordinates for a point given as fractions of its rectangle (y down).
struct UvMap {
  Rect uv;  // the sprite's region of its page, y down
  Vec2 At(float fx, float fy) const { return {uv.x + fx * uv.w, uv.y + fy * uv.h}; }
};

UvMap UvOf(const Sprite* sprite) { return {sprite ? sprite->uv : Rect{0, 0, 1, 1}}; }

/// A quad over `r` showing the fractions `f` (x0, y0, x1, y1) of the sprite.
void QuadPart(DrawList& out, TextureId texture, const Rect& r, const UvMap& uv, float fx0, float fy0,
              float fx1, float fy1, Color c) {
  if (r.w <= 0 || r.h <= 0) return;
  // Corners bottom-left, bottom-right, top-right, top-left; y runs down on a canvas.
  const Vertex corners[4] = {{{r.x, r.YMax()}, c, uv.At(fx0, fy1)},
                             {{r.XMax(), r.YMax()}, c, uv.At(fx1, fy1)},
                             {{r.XMax(), r.y}, c, uv.At(fx1, fy0)},
                             {{r.x, r.y}, c, uv.At(fx0, fy0)}};
  out.Quad(texture, corners);
}

}  // namespace

Rect Image::DrawnRect(const Rect& rect) const {
  const Sprite* s = sprite.Get();
  if (!preserveAspect || !s || s->pixelSize.x <= 0 || s->pixelSize.y <= 0 || rect.w <= 0 || rect.h <= 0 ||
      (type != ImageType::Simple && type != ImageType::Filled))
    return rect;
  const float aspect = s->pixelSize.x / s->pixelSize.y;
  Vec2 size{rect.w, rect.w / aspect};
  if (size.y > rect.h) size = {rect.h * aspect, rect.h};
  return Rect::FromCenter(rect.Center(), size);
}

void Image::EmitGraphic(DrawList& out, const Rect& rect, Color tint) {
  const Color c = color * tint;
  if (c.a <= 0) return;
  const Rect r = DrawnRect(rect);
  const Sprite* s = sprite.Get();
  switch (type) {
    case ImageType::Simple:
      QuadPart(out, s ? s->texture : 0, r, UvOf(s), 0, 0, 1, 1, c);
      break;
    case ImageType::Sliced:
      EmitSliced(out, r, c);
      break;
    case ImageType::Tiled:
      EmitTiled(out, r, c);
      break;
    case ImageType::Filled:
      EmitFilled(out, r, c);
      break;
  }
}

void Image::EmitSliced(DrawList& out, const Rect& r, Color c) const {
  const Sprite* s = sprite.Get();
  if (!s || s->pixelSize.x <= 0 || s->pixelSize.y <= 0) {
    QuadPart(out, s ? s->texture : 0, r, UvOf(s), 0, 0, 1, 1, c);
    return;
  }
  // Borders in sprite pixels: left, bottom, right, top. Drawn one canvas pixel per sprite pixel,
  // shrunk together when the rectangle is too small for both.
  float left = s->border[0], bottom = s->border[1], right = s->border[2], top = s->border[3];
  FitInsets(left, right, r.w);
  FitInsets(top, bottom, r.h);
  const float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
  const float ys[4] = {r.y, r.y + top, r.YMax() - bottom, r.YMax()};
  const float us[4] = {0, s->border[0] / s->pixelSize.x, 1 - s->border[2] / s->pixelSize.x, 1};
  const float vs[4] = {0, s->border[3] / s->pixelSize.y, 1 - s->border[1] / s->pixelSize.y, 1};
  const UvMap uv = UvOf(s);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      QuadPart(out, s->texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, uv, us[col],
               vs[row], us[col + 1], vs[row + 1], c);
}

void Image::EmitTiled(DrawList& out, const Rect& r, Color c) const {
  const Sprite* s = sprite.Get();
  if (!s || s->pixelSize.x < 1 || s->pixelSize.y < 1) {
    QuadPart(out, s ? s->texture : 0, r, UvOf(s), 0, 0, 1, 1, c);
    return;
  }
  // Whole tiles from the top-left; the last row and column are cut, showing part of the sprite.
  constexpr int kMaxTiles = 4096;  // a guard against a huge rectangle of a tiny sprite
  const Vec2 tile = s->pixelSize;
  const UvMap uv = UvOf(s);
  int count = 0;
  for (float y = r.y; y < r.YMax() - 1e-3f; y += tile.y)
    for (float x = r.x; x < r.XMax() - 1e-3f; x += tile.x) {
      if (++count > kMaxTiles) return;
      const float w = std::min(tile.x, r.XMax() - x), h = std::min(tile.y, r.YMax() - y);
      QuadPart(out, s->texture, {x, y, w, h}, uv, 0, 0, w / tile.x, h / tile.y, c);
    }
}

void Image::EmitFilled(DrawList& out, const Rect& r, Color c) const {
  const Sprite* s = sprite.Get();
  const TextureId texture = s ? s->texture : 0;
  const UvMap uv = UvOf(s);
  const float f = Clamp01(fillAmount);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    const bool fromRight = fillOrigin == FillOrigin::Right;
    const float w = r.w * f;
    const Rect part{fromRight ? r.XMax() - w : r.x, r.y, w, r.h};
    QuadPart(out, texture, part, uv, fromRight ? 1 - f : 0, 0, fromRight ? 1 : f, 1, c);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    const bool fromTop = fillOrigin == FillOrigin::Top;
    const float h = r.h * f;
    const Rect part{r.x, fromTop ? r.y : r.YMax() - h, r.w, h};
    QuadPart(out, texture, part, uv, 0, fromTop ? 0 : 1 - f, 1, fromTop ? f : 1, c);
    return;
  }
  // Radial: a fan from the centre, from the middle of the origin's side, swept by the amount.
  // Angles are taken on the rectangle squashed to a square (as the sprite's own circle is), on
  // screen and counter-clockwise from the right; corners split the fan so that each triangle's
  // outer edge lies on one side of the rectangle, and every eighth of a turn is an eighth of it.
  float start = 270;  // bottom
  switch (fillOrigin) {
    case FillOrigin::Left:
      start = 180;
      break;
    case FillOrigin::Right:
      start = 0;
      break;
    case FillOrigin::Bottom:
      start = 270;
      break;
    case FillOrigin::Top:
      start = 90;
      break;
  }
  const float sweep = 360 * f * (fillClockwise ? -1.f : 1.f);
  const Vec2 centre = r.Center();
  const Vec2 half{r.w / 2, r.h / 2};
  auto onEdge = [&](float degrees) {
    const Vec2 d{std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)};  // y down
    const float reach = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
    return centre + d * reach * half;
  };
  std::vector<float> angles{start};
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  std::vector<float> inner;
  for (int turn = -1; turn <= 2; ++turn)
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
      const float a = corner + 360.f * static_cast<float>(turn);
      if (a > lo && a < hi) inner.push_back(a);
    }
  std::sort(inner.begin(), inner.end());
  if (sweep < 0) std::reverse(inner.begin(), inner.end());
  angles.insert(angles.end(), inner.begin(), inner.end());
  angles.push_back(start + sweep);
  auto vertexAt = [&](Vec2 p) {
    const float fx = r.w > 0 ? (p.x - r.x) / r.w : 0, fy = r.h > 0 ? (p.y - r.y) / r.h : 0;
    return Vertex{p, c, uv.At(fx, fy)};
  };
  std::vector<Vertex> vertices{vertexAt(centre)};
  for (float a : angles) vertices.push_back(vertexAt(onEdge(a)));
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  out.Triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

}  // namespace engine
