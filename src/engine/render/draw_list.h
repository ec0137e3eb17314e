#pragma once
/// What every drawable hands the renderer: textured triangles in sort order, batched by texture.
///
/// Sprites come from baked atlases, named "art/<file>#<part>" (the SVG under assets/art/ and the
/// `<g id>` of the part). Colours are straight alpha here; the renderer premultiplies.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A texture owned by the renderer; 0 is none (solid white).
using TextureId = std::uint32_t;

/// A region of an atlas page with its pivot, in the units the bake wrote.
struct Sprite {
  std::string name;
  TextureId texture = 0;
  Rect uv;                         // normalised, y down from the page's top-left
  Vec2 pixelSize;                  // trimmed size in atlas pixels
  Vec2 pivot{0.5f, 0.5f};          // normalised within the trimmed rectangle, y up from the bottom
  float pixelsPerUnit = 188.235f;  // 128 px per tile of 0.68 units
  float border[4] = {0, 0, 0, 0};  // nine-slice insets in pixels: left, bottom, right, top
  /// Size in world units.
  Vec2 Size() const { return pixelSize / pixelsPerUnit; }
  /// The pivot in atlas pixels from the trimmed rectangle's bottom left.
  Vec2 PivotPixels() const { return pivot * pixelSize; }
};

/// Two nine-slice insets that do not fit their span shrink together, so that the corners still meet.
inline void FitInsets(float& a, float& b, float span) {
  if (a + b > span && a + b > 0) {
    const float k = span / (a + b);
    a *= k;
    b *= k;
  }
}

struct Vertex {
  Vec2 position;  // world units (world passes) or target pixels, y down (screen passes)
  Color color;
  Vec2 uv;
};

/// One frame's triangles, in the order drawn.
class DrawList {
 public:
  /// Appends triangles; indices refer to the given vertices.
  void Triangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                 int indexCount);
  /// A quad with corners in order bottom-left, bottom-right, top-right, top-left.
  void Quad(TextureId texture, const Vertex (&corners)[4]);
  /// A sprite placed by a 2x3 transform (columns: x axis, y axis, origin) around its pivot.
  void SpriteQuad(const Sprite& sprite, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color color, bool flipX = false,
                  bool flipY = false);
  /// Clip following draws to a rectangle in the pass's units (UI masks); PopClip restores.
  void PushClip(const Rect& rect);
  void PopClip();

  struct Batch {
    TextureId texture;
    int firstIndex;
    int indexCount;
    int clip;  // index into Clips(), -1 none
  };
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  const std::vector<Rect>& Clips() const { return clips_; }
  /// The part of the pass's plane that shows (the camera's view, for the world): a drawable made
  /// of many pieces, a tiled floor, leaves out those wholly outside it. Empty: all of it shows.
  void SetShown(const Rect& rect) { shown_ = rect; }
  const Rect& Shown() const { return shown_; }
  /// Empties the list and forgets what shows.
  void Clear();

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
  std::vector<int> clipStack_;
  Rect shown_;
};

/// Sorting layers, back to front. A drawable sorts by layer, then order, then creation.
enum class SortingLayer : int { Background = 0, Default = 1, Foreground = 2, Effects = 3 };
std::span<const char* const> EnumNames(SortingLayer);

/// A world-space drawable. Register it with Renderer::Add on enable and Remove on disable.
class Drawable {
 public:
  virtual ~Drawable() = default;
  /// World bounds for culling; an empty rectangle is always drawn.
  virtual Rect Bounds() const = 0;
  virtual void Emit(DrawList& out) = 0;
  /// Called once a frame in the animation step, on or off screen, in creation order (trails, particles).
  virtual void Animate(float /*deltaTime*/) {}
  int sortingLayer = static_cast<int>(SortingLayer::Default);
  int sortingOrder = 0;
  std::uint64_t serial = 0;  // set by the renderer: creation order breaks ties
};

}  // namespace engine
