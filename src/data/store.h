#pragma once
/// Small helpers over the settings store for the data classes: every setter writes and flushes at once.

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"

namespace nubo::store {

inline engine::SettingsStore& Settings() { return engine::Engine::Current().Settings(); }
inline int GetInt(const std::string& key, int fallback) { return Settings().GetInt(key, fallback); }
inline float GetFloat(const std::string& key, float fallback) { return Settings().GetFloat(key, fallback); }
/// A stored switch is on exactly when it holds 1.
inline bool GetFlag(const std::string& key, bool fallback) {
  return Settings().GetInt(key, fallback ? 1 : 0) == 1;
}
inline void SetInt(const std::string& key, int value, bool flush = true) {
  Settings().SetInt(key, value);
  if (flush) Settings().Flush();
}
inline void SetFloat(const std::string& key, float value) {
  Settings().SetFloat(key, value);
  Settings().Flush();
}
inline void SetFlag(const std::string& key, bool on) { SetInt(key, on ? 1 : 0); }
inline void Flush() { Settings().Flush(); }

}  // namespace nubo::store
