#pragma once
/// Small value types shared by every layer: vectors, colours, rectangles and the helpers around them.

#include <algorithm>
#include <cmath>

namespace engine {

/// A 2D vector in world units (y up) or pixels (y down), as the caller says.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
  Vec2 Normalized() const {
    const float l = Length();
    return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

/// Linear RGBA, each channel 0..1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
  static bool Parse(const char* text, Color& out);
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

/// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr float XMax() const { return x + w; }
  constexpr float YMax() const { return y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
  static constexpr Rect FromCenter(Vec2 c, Vec2 size) {
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
  }
};

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Sign(float v) { return v < 0 ? -1.f : 1.f; }

/// Steps `current` toward `target` by at most `maxDelta`, landing exactly on it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
  const Vec2 d = target - current;
  const float dist = d.Length();
  if (dist <= maxDelta || dist == 0) return target;
  return current + d / dist * maxDelta;
}

inline Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
