#include "engine/ui/ui.h"

namespace engine {

Ui::Ui(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
Ui::~Ui() = default;

}  // namespace engine
