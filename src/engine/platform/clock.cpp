#include "engine/platform/clock.h"

namespace engine {

Clock::Clock(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Clock::~Clock() = default;

}  // namespace engine
