#pragma once
/// The orthographic camera that shows the world.

#include "engine/core/object.h"

namespace engine {

/// An orthographic view centred on its object. The newest enabled camera draws the world.
/// A draw offset (a shake) moves only the picture: the view that play measures stays on the object.
class Camera final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("orthographicSize", orthographicSize);
    fields("backgroundColor", backgroundColor);
  }
  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

  /// Half the visible height, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color) { backgroundColor = color; }

  /// The target's size in pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  /// Visible width over height.
  float Aspect() const;
  /// Visible size and rectangle in world units.
  Vec2 ViewSize() const;
  Rect ViewRect() const;
  /// How far the picture is drawn from the object, and the rectangle drawn.
  Vec2 DrawOffset() const { return drawOffset; }
  void SetDrawOffset(Vec2 offset) { drawOffset = offset; }
  Rect DrawnRect() const;
  /// Screen pixels for one world unit.
  float PixelsPerUnit() const;
  /// Pixels from the target's top left (y down) to world units (y up), and back, as drawn.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;

 private:
  float orthographicSize = 5;
  Color backgroundColor{0.271f, 0.690f, 0.961f, 1};  // the forest's sky
  Vec2 drawOffset;
  bool registered_ = false;
};

}  // namespace engine
