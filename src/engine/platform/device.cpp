#include "engine/platform/device.h"

namespace engine {

Device::Device(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Device::~Device() = default;

}  // namespace engine
