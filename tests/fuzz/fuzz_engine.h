#pragma once
/// What the fuzz targets share: a quiet logic engine, and the input as text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fuzzing {

/// A launch without window, sound or save, with the component classes `registration` adds (none when
/// empty); `assetDir` empty means the shipped assets.
inline std::unique_ptr<engine::Engine> MakeQuietEngine(
    const std::function<void(engine::ComponentRegistry&)>& registration = {},
    const std::string& assetDir = {}) {
  engine::EngineConfig config;
  config.graphics = false;
  config.audio = false;
  config.assetDir = assetDir;
  auto e = std::make_unique<engine::Engine>(config, registration);
  e->Log().SetEcho(false);
  return e;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
