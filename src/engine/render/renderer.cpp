#include "engine/render/renderer.h"

namespace engine {

Renderer::Renderer(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Renderer::~Renderer() = default;
void Renderer::Draw() {}

}  // namespace engine
