#include "engine/anim/animation.h"

namespace engine {

Animation::Animation(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Animation::~Animation() = default;

}  // namespace engine
