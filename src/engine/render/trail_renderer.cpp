/*
 * Records where a moving object has been and draws a strip through those points. Animate ages,
 * drops and adds the stored points; Bounds and Emit work on a copy from Path, which ends at the
 * object's current position while emitting. Points run from the oldest (tail) to the newest
 * (head), and a point's age sets its width and colour.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

namespace {
// Sums of frame times fall a hair short of round numbers; a point of 0.25 s lives 15 frames.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

void TrailRenderer::OnEnable() {
  GetEngine().Renderer().Add(*this);
  registered_ = true;
}

void TrailRenderer::OnDisable() {
  GetEngine().Renderer().Remove(*this);
  registered_ = false;
}

TrailRenderer::~TrailRenderer() {
  if (registered_) GetEngine().Renderer().Remove(*this);
}

void TrailRenderer::Animate(float deltaTime) {
  // Ageing comes before adding, so a new point starts at age 0.
  for (Point& p : points_) p.age += deltaTime;
  std::erase_if(points_, [this](const Point& p) { return p.age >= time - kTimeSlack; });
  if (!emitting) return;
  const Vec2 here = Position();
  // An object at rest adds nothing until its last point expires; then the list is empty and one
  // point is put down again.
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0});
}

void TrailRenderer::Path(std::vector<Point>& out) const {
  out = points_;
  if (!emitting) return;
  const Vec2 here = Position();
  // Skips a head equal to the last point, which would give a segment of no length and so no
  // direction.
  if (out.empty() || !(out.back().position == here)) out.push_back({here, 0});
}

Rect TrailRenderer::Bounds() const {
  std::vector<Point> path;
  Path(path);
  if (path.empty()) return {};
  Vec2 lo = path.front().position, hi = lo;
  for (const Point& p : path) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  // The strip reaches half its width to either side of the path, so the wider end sets the margin.
  const float pad = std::max(startWidth, endWidth) / 2;
  // Never empty, which would mean "always drawn".
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad + 1e-6f, hi.y - lo.y + 2 * pad + 1e-6f};
}

void TrailRenderer::Emit(DrawList& out) {
  std::vector<Point> path;
  Path(path);
  // Two points make the shortest strip; this also keeps the divisions by n - 1 and by time below
  // from dividing by zero.
  if (path.size() < 2 || time <= 0) return;
  const Sprite* s = sprite.Get();
  const Rect uv = s ? s->uv : Rect{0, 0, 1, 1};
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const int n = static_cast<int>(path.size());
  for (int i = 0; i < n; ++i) {
    // The strip's side at a point is square to the line through its neighbours.
    const Vec2 along =
        (path[std::min(i + 1, n - 1)].position - path[std::max(i - 1, 0)].position).Normalized();
    const Vec2 side{-along.y, along.x};
    // Clamped because time may have been shortened since Animate last dropped points.
    const float t = Clamp01(path[i].age / time);  // 0 at the head, 1 at the tail
    const float half = Lerp(startWidth, endWidth, t) / 2;
    const Color c = Color::Lerp(startColor, endColor, t);
    const float u = uv.x + uv.w * (1 - static_cast<float>(i) / static_cast<float>(n - 1));
    vertices.push_back({path[i].position + side * half, c, {u, uv.y}});
    vertices.push_back({path[i].position - side * half, c, {u, uv.y + uv.h}});
    if (i > 0) {
      // Each point adds two vertices, and each step joins four into two triangles: i = 2 gives a =
      // 2, so 2, 3, 5 and 2, 5, 4.
      const int a = 2 * (i - 1);
      for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(k);
    }
  }
  out.Triangles(s ? s->texture : 0, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

}  // namespace engine
