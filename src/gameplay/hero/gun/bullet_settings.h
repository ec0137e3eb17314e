#pragma once
/// One record for each bullet of a shot, by gun kind.

#include "engine/core/fields.h"

namespace nubo {

/// A bomb: offset from the gun point, horizontal speed and bounce.
struct BulletBombSetting {
  engine::Vec2 point;
  float velocity = 5;
  float bounciness = 10;
  void Describe(engine::Fields& f) {
    f("point", point);
    f("velocity", velocity);
    f("bounciness", bounciness);
  }
};

/// A heart: offset, spawn angle in degrees, horizontal speed and bounce.
struct BulletHeartSetting {
  engine::Vec2 point;
  float angle = 0;
  float velocity = 5;
  float bounciness = 10;
  void Describe(engine::Fields& f) {
    f("point", point);
    f("angle", angle);
    f("velocity", velocity);
    f("bounciness", bounciness);
  }
};

/// A kunai: offset, flight angle in degrees and speed.
struct BulletKunaiSetting {
  engine::Vec2 point;
  float angle = 0;
  float velocity = 8;
  void Describe(engine::Fields& f) {
    f("point", point);
    f("angle", angle);
    f("velocity", velocity);
  }
};

/// A wrench: offset, horizontal speed and spin in degrees per second.
struct BulletWrenchSetting {
  engine::Vec2 point;
  float velocity = 6;
  float angleVelocity = 720;
  void Describe(engine::Fields& f) {
    f("point", point);
    f("velocity", velocity);
    f("angleVelocity", angleVelocity);
  }
};

}  // namespace nubo
