#include "engine/platform/settings_store.h"

namespace engine {

SettingsStore::SettingsStore(Engine& engine, const EngineConfig& /*config*/) : engine_(engine) {}
SettingsStore::~SettingsStore() = default;

}  // namespace engine
