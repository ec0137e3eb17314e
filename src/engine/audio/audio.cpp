#include "engine/audio/audio.h"

namespace engine {

Audio::Audio(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Audio::~Audio() = default;

}  // namespace engine
