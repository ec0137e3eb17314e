#pragma once
/// Switches a decorative sprite's drawing off while it lies outside the view.

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace nubo {

/// Culls its sprite against the current camera rectangle grown by `arena` on each side.
class BecameVisible final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("isEnableRender", isEnableRender);
    fields("isCheckVisible", isCheckVisible);
    fields("arena", arena);
  }
  void OnCreate() override;
  void Start() override { UpdateVisible(); }
  void Update() override { UpdateVisible(); }

  bool IsEnableRender() const { return isEnableRender; }
  /// Off hides the sprite at once; on lets the next test show it.
  void SetIsEnableRender(bool value);
  bool IsCheckVisible() const { return isCheckVisible; }
  void SetIsCheckVisible(bool value) { isCheckVisible = value; }
  engine::SpriteRenderer* Render() const;
  engine::Vec2 Position() const { return GetObject().Position(); }

  void UpdateVisible();
  bool CheckVisible() const;
  static bool CheckClamp(float value, float min, float max) { return min <= value && value <= max; }

 private:
  bool isEnableRender = true;
  bool isCheckVisible = true;
  engine::Vec2 arena{1, 1};  // world units added to each side of the view
  mutable engine::Ref<engine::SpriteRenderer> render;
  mutable bool renderLooked = false;
};

}  // namespace nubo
