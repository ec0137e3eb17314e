#include "engine/platform/window.h"

namespace engine {

Window::Window(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Window::~Window() = default;

}  // namespace engine
