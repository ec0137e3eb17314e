/*
 * Moves a projectile by its current speed and answers the speed for its next step.
 */
#include "enemy/boss/gorrila/gorrila_gun.h"

#include <algorithm>

namespace nubo {

float GorrilaFlightStep(engine::Object& object, float velocity, float velocityAcceleration, float velocityMax,
                        float dt) {
  object.Translate({velocity * dt, 0});  // along its own heading
  // The cap holds both ways: with a maximum of 8, speeds end at 8 or -8.
  if (velocity >= 0) return std::min(velocity + velocityAcceleration * dt, velocityMax);
  return std::max(-velocityMax, velocity - velocityAcceleration * dt);
}

}  // namespace nubo
