#pragma once
/// Conversions between the game's vectors and the simulation's, for the physics sources only.

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
