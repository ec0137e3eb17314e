/*
 * Keeps play counts in the engine's settings; a missing key reads 0, so the step then counts from
 * play 0.
 */
#include "ui/popups/play_count_rule.h"

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"

namespace nubo {

int StoredPlayCount(const char* key) { return engine::Engine::Current().Settings().GetInt(key, 0); }

void StorePlayCount(const char* key, int count) {
  engine::SettingsStore& store = engine::Engine::Current().Settings();
  store.SetInt(key, count);
  store.Flush();
}

}  // namespace nubo
