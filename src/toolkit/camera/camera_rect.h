#pragma once
/// The world rectangle an orthographic camera sees.

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace nubo {

/// Sits on a camera and answers the visible world rectangle: size, centre, edges and corners.
/// The newest camera rectangle is the instance, and so is one whenever it is activated, so that the
/// instance follows the room the hero is in.
class CameraRect final : public engine::Component {
 public:
  static CameraRect* Instance();

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// The camera on the same object, looked up once; null without one.
  engine::Camera* Cam() const;
  /// Half the visible height; 0 without a camera.
  float OrthographicSize() const;
  float Height() const { return 2 * OrthographicSize(); }
  float Width() const;
  engine::Vec2 Position() const { return GetObject().Position(); }
  float Top() const { return Position().y + OrthographicSize(); }
  float Bot() const { return Position().y - OrthographicSize(); }
  float Left() const { return Position().x - Width() / 2; }
  float Right() const { return Position().x + Width() / 2; }
  engine::Vec2 TopLeft() const { return {Left(), Top()}; }
  engine::Vec2 TopRight() const { return {Right(), Top()}; }
  engine::Vec2 BotLeft() const { return {Left(), Bot()}; }
  engine::Vec2 BotRight() const { return {Right(), Bot()}; }

 private:
  mutable engine::Ref<engine::Camera> cam;
  mutable bool camLooked = false;
};

}  // namespace nubo
