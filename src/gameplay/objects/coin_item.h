#pragma once
/// A coin placed in a room.

#include "engine/core/object.h"

namespace nubo {

class CameraFollow;
class CoinAnimation;
class MapControl;

/// A placed coin: a trigger and a place. Its spinning body is borrowed from the coin pool only while
/// the room camera is near, so a room of many coins animates only the few in view.
class CoinItem final : public engine::Component {
 public:
  /// From the coin's corner to where its body is shown: half a tile.
  static constexpr engine::Vec2 kBodyOffset{0.34f, 0.34f};
  /// Beyond half the view, how far off the camera may be and still show the body (units).
  static constexpr float kCameraMargin = 1;

  void Describe(engine::Fields& fields) override { fields("rewardScore", rewardScore); }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Init(MapControl& map);

  static constexpr int RewardCoin() { return 1; }
  int RewardScore() const { return rewardScore; }
  bool IsEnable() const { return isEnable; }
  /// The room it was placed in.
  MapControl* Map() const;
  CoinAnimation* CoinAnim() const { return coinAnim.Get(); }
  float CamMinPosX() const { return camMinPosX; }
  float CamMaxPosX() const { return camMaxPosX; }

 private:
  int rewardScore = 100;
  engine::Ref<MapControl> mapControl;
  engine::Ref<engine::Object> tfCam;
  engine::Ref<CameraFollow> camera;
  engine::Ref<CoinAnimation> coinAnim;
  engine::Vec2 position{};
  float camMinPosX = 0, camMaxPosX = 0;
  float fittedWidth = 0;  // the view width that camMinPosX and camMaxPosX were laid out for
  bool isEnable = false;

  /// The camera window for a view this wide: a resized window shows as far as it reaches.
  void FitView(float width);
};

}  // namespace nubo
