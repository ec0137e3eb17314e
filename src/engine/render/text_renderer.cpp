/*
 * Draws a laid-out text in the world by mapping the layout's box onto its object's transform.
 * Bounds and Emit both take the layout from Current and the mapping from Axes, so the area
 * reported matches the glyphs drawn.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

TextRenderer::TextRenderer() { style.size = kDefaultSize; }

TextRenderer::~TextRenderer() {
  if (registered_) GetEngine().Renderer().Remove(*this);
}

void TextRenderer::Describe(Fields& fields) {
  fields("text", text);
  DescribeTextStyle(fields, style);
  fields("box", box);
  DescribeSorting(fields, *this);
}

void TextRenderer::OnEnable() {
  GetEngine().Renderer().Add(*this);
  registered_ = true;
}

void TextRenderer::OnDisable() {
  GetEngine().Renderer().Remove(*this);
  registered_ = false;
}

// Uses the same pixels per unit as Current; another scale would prepare glyph images of the wrong
// size.
void TextRenderer::PrepareGlyphs() { GetEngine().Text().Prepare(text, style, Text::kWorldPixelsPerUnit); }

const TextLayout& TextRenderer::Current() const {
  return Laid(GetEngine().Text(), box, Text::kWorldPixelsPerUnit);
}

// The axes carry the object's rotation and scale. A 4 x 2 box on an unrotated, unscaled object at
// (0, 0) gives axes (1, 0) and (0, -1) and origin (-2, 1), its top-left corner.
void TextRenderer::Axes(Vec2& origin, Vec2& xAxis, Vec2& yAxis) const {
  const Object& o = GetObject();
  const Vec2 centre = o.Position();
  xAxis = o.TransformPoint({1, 0}) - centre;
  yAxis = centre - o.TransformPoint({0, 1});  // the layout runs down
  origin = centre - xAxis * (box.x / 2) - yAxis * (box.y / 2);
}

Rect TextRenderer::Bounds() const {
  const TextLayout& layout = Current();
  if (layout.quads.empty()) return Rect{GetObject().Position().x, GetObject().Position().y, 0, 0};
  Vec2 origin, xAxis, yAxis;
  Axes(origin, xAxis, yAxis);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // All four corners are needed, since under rotation any of them can be the outermost.
  for (const GlyphQuad& q : layout.quads)
    for (const Vec2 corner : {Vec2{q.rect.x, q.rect.y}, Vec2{q.rect.XMax(), q.rect.y},
                              Vec2{q.rect.x, q.rect.YMax()}, Vec2{q.rect.XMax(), q.rect.YMax()}}) {
      const Vec2 p = origin + xAxis * corner.x + yAxis * corner.y;
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

void TextRenderer::Emit(DrawList& out) {
  Vec2 origin, xAxis, yAxis;
  Axes(origin, xAxis, yAxis);
  GetEngine().Text().Emit(out, Current(), origin, xAxis, yAxis);
}

}  // namespace engine
