/*
 * Keeps one configuration record in the current engine's state, so SetConfig replaces the very
 * record that references from Config point at.
 */
#include "services/net/remote_config_manager.h"

#include "engine/core/engine.h"

namespace nubo::WexNetWork {

namespace {

struct Cache {
  RemoteConfigData config;
};

}  // namespace

const RemoteConfigData& RemoteConfigManager::Config() { return engine::Engine::Current().State<Cache>().config; }

void RemoteConfigManager::SetConfig(RemoteConfigData config) {
  engine::Engine::Current().State<Cache>().config = std::move(config);
}

}  // namespace nubo::WexNetWork
