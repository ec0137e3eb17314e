/*
 * Keeps the configuration record in the engine's state and mirrors it as JSON text in the settings
 * store. Config looks in memory, then in the store, and failing both lets SetConfig put an empty
 * record in each.
 */
#include "services/remote_config_manager.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"

namespace nubo {

namespace {

struct RemoteConfigState {
  std::optional<RemoteConfigData> cached;
};

RemoteConfigState& RemoteState() { return engine::Engine::Current().State<RemoteConfigState>(); }

}  // namespace

const RemoteConfigData& RemoteConfigManager::Config() {
  RemoteConfigState& state = RemoteState();
  if (state.cached) return *state.cached;
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  if (store.HasKey(REMOTE_CONFIG_KEY)) {
    if (auto stored = RemoteConfigData::Parse(store.GetString(REMOTE_CONFIG_KEY))) {
      state.cached = std::move(stored);
      return *state.cached;
    }
  }
  // Nothing stored, or a text that no longer reads: start over from an empty record.
  SetConfig(RemoteConfigData{});
  return *state.cached;
}

void RemoteConfigManager::SetConfig(RemoteConfigData config) {
  RemoteConfigState& state = RemoteState();
  // The argument is moved from here, so the stored text is made from the cached record.
  state.cached = std::move(config);
  engine::Engine::Current().Settings().SetString(REMOTE_CONFIG_KEY, state.cached->ToJson());
}

}  // namespace nubo
