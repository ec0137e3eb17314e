#pragma once
/// Sparks that fly out of a star as it lights, drawn by the canvas above the dialog.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace nubo {

/// Each child image is one spark: Play throws them all outwards from the centre, where they shrink
/// and fade over `lifetime` seconds. Looks only: directions come from the cosmetic generator.
class StarBurst final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("lifetime", lifetime);
    fields("minSpeed", minSpeed);
    fields("maxSpeed", maxSpeed);
  }
  void OnCreate() override;
  void Update() override;

  void Play();
  bool IsPlaying() const { return age < lifetime; }

 private:
  struct Spark {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> image;
    engine::Vec2 velocity;
  };
  void ShowSparks(bool shown);

  float lifetime = 0.7f;                 // seconds
  float minSpeed = 260, maxSpeed = 520;  // canvas pixels per second
  std::vector<Spark> sparks;
  float age = 0;
};

}  // namespace nubo
