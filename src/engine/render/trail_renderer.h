#pragma once
/// A ribbon that follows its object and fades behind it.

#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// Leaves points behind its moving object and draws a strip through them, narrowing and fading
/// from the head (start) to the tail (end). Points age by game time in the animation step.
class TrailRenderer final : public Component, public Drawable {
 public:
  void Describe(Fields& fields) override {
    fields("time", time);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("minVertexDistance", minVertexDistance);
    fields("emitting", emitting);
    fields("sprite", sprite);
    DescribeSorting(fields, *this);
  }
  void OnEnable() override;
  void OnDisable() override;
  ~TrailRenderer() override;

  /// Seconds a point lives.
  float Time() const { return time; }
  void SetTime(float seconds) { time = seconds; }
  bool Emitting() const { return emitting; }
  /// Off: no new points, and the strip no longer reaches the object; the old ones still fade.
  void SetEmitting(bool on) { emitting = on; }
  /// Forgets every point (a pooled bullet starts a new flight).
  void Clear() { points_.clear(); }
  /// Points left behind, oldest first.
  std::size_t PointCount() const { return points_.size(); }

  Rect Bounds() const override;
  void Emit(DrawList& out) override;
  void Animate(float deltaTime) override;

 private:
  struct Point {
    Vec2 position;
    float age;  // seconds
  };
  /// The points to draw through, the live head included.
  void Path(std::vector<Point>& out) const;

  float time = 0.3f;
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 0.05f;  // world units between points
  bool emitting = true;
  SpriteRef sprite;  // optional: the strip's texture, stretched along it
  std::vector<Point> points_;
  bool registered_ = false;
};

}  // namespace engine
