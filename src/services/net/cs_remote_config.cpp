#include "services/net/cs_remote_config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/remote_config_manager.h"

namespace nubo::WexNetWork {

bool CSRemoteConfig::OnData(const std::string& json) {
  std::optional<RemoteConfigData> answer = RemoteConfigData::Parse(json);
  if (!answer || !answer->data) return false;
  engine::Engine::Current().Log().Info("---------------callback true");
  RemoteConfigManager::SetConfig(std::move(*answer));
  return true;
}

}  // namespace nubo::WexNetWork
