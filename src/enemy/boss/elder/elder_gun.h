#pragma once
/// The elder's two guns: a volley of bouncing bombs and a volley of spinning blades.

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace nubo {

class ElderNuboControl;

/// One shot of a volley.
struct GunSetting {
  void Describe(engine::Fields& fields) {
    fields("position", position);
    fields("velocity", velocity);
    fields("bounciness", bounciness);
    fields("angle", angle);
  }
  engine::Vec2 Position() const { return position; }
  float Velocity() const { return velocity; }
  float Bounciness() const { return bounciness; }
  float Angle() const { return angle; }

  engine::Vec2 position;  // spawn point from the boss, x toward his facing, units
  float velocity = 5;     // units per second, along his facing
  float bounciness = 10;  // a bomb's upward impulse at each bounce
  float angle = 10;       // a blade's spin, degrees per second
};

/// A gun fires its whole volley at once, one bullet for each setting, from points around the boss.
/// A shot whose point lies in the ground or a wall is left out.
class Gun : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("settings", settings);
    fields("bulletTemplate", bulletTemplate);
  }
  const std::vector<GunSetting>& Settings() const { return settings; }

  /// `camLeft`, `camRight` and `camBot` are where the bullets are removed.
  void Fire(ElderNuboControl& elderNubo, float camLeft, float camRight, float camBot);

 protected:
  /// Sets one fresh bullet off; false when the object made holds no bullet of this gun's kind.
  virtual bool Launch(engine::Object& bullet, const GunSetting& setting, float velocity,
                      ElderNuboControl& elderNubo, float camLeft, float camRight, float camBot) = 0;

 private:
  std::vector<GunSetting> settings;
  std::string bulletTemplate;  // prefab of the bullet
};

/// Bombs that hop along the floor.
class GunBomb final : public Gun {
 protected:
  bool Launch(engine::Object& bullet, const GunSetting& setting, float velocity, ElderNuboControl& elderNubo,
              float camLeft, float camRight, float camBot) override;
};

/// Blades that fly level through everything but the hero.
class GunKunai final : public Gun {
 protected:
  bool Launch(engine::Object& bullet, const GunSetting& setting, float velocity, ElderNuboControl& elderNubo,
              float camLeft, float camRight, float camBot) override;
};

}  // namespace nubo
