#pragma once
/// Images: a sprite (or a plain colour) drawn in a UI rectangle.

#include <span>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Tiled, Filled };
inline std::span<const char* const> EnumNames(ImageType) {
  static constexpr const char* kNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
  return kNames;
}

/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline std::span<const char* const> EnumNames(FillMethod) {
  static constexpr const char* kNames[] = {"Horizontal", "Vertical", "Radial360"};
  return kNames;
}

/// Where filling starts: left or right for horizontal fills, bottom or top for vertical ones, and
/// for radial fills the side of the rectangle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };
inline std::span<const char* const> EnumNames(FillOrigin) {
  static constexpr const char* kNames[] = {"Left", "Right", "Bottom", "Top"};
  return kNames;
}

/// A sprite stretched, nine-sliced, tiled or partly filled over its rectangle. Without a sprite it
/// is a block of its colour (dim layers, bars).
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override {
    fields("sprite", sprite);
    fields("color", color);
    fields("type", type);
    fields("preserveAspect", preserveAspect);
    fields("fillMethod", fillMethod);
    fields("fillOrigin", fillOrigin);
    fields("fillAmount", fillAmount);
    fields("fillClockwise", fillClockwise);
    fields("raycastTarget", raycastTarget_);
  }
  void EmitGraphic(DrawList& out, const Rect& rect, Color tint) override;

  const Sprite* GetSprite() const { return sprite.Get(); }
  void SetSprite(const Sprite* s) { sprite.Set(s); }
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  ImageType Type() const { return type; }
  void SetType(ImageType t) { type = t; }
  /// Simple and filled images keep the sprite's shape, centred in the rectangle.
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool on) { preserveAspect = on; }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod m) { fillMethod = m; }
  FillOrigin GetFillOrigin() const { return fillOrigin; }
  void SetFillOrigin(FillOrigin o) { fillOrigin = o; }
  /// 0..1: how much of a filled image shows.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  bool FillClockwise() const { return fillClockwise; }
  void SetFillClockwise(bool on) { fillClockwise = on; }

  /// The rectangle the sprite actually covers inside `rect` (smaller when keeping the aspect).
  Rect DrawnRect(const Rect& rect) const;

 private:
  void EmitSliced(DrawList& out, const Rect& rect, Color c) const;
  void EmitTiled(DrawList& out, const Rect& rect, Color c) const;
  void EmitFilled(DrawList& out, const Rect& rect, Color c) const;

  SpriteRef sprite;
  Color color;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;
};

}  // namespace engine
