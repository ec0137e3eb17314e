// The remote configuration service's answer as the client takes it, and the stored copy that the next
// launch starts from: an answer taken must be stored as text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/settings_store.h"
#include "fuzz_engine.h"
#include "services/net/cs_remote_config.h"
#include "services/remote_config_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<engine::Engine> game = fuzzing::MakeQuietEngine();
  const std::string answer = fuzzing::Text(data, size);
  if (!nubo::WexNetWork::CSRemoteConfig().OnData(answer)) return 0;
  const std::string stored = game->Settings().GetString(nubo::RemoteConfigManager::REMOTE_CONFIG_KEY);
  const std::optional<nubo::RemoteConfigData> again = nubo::RemoteConfigData::Parse(stored);
  if (!again || !again->data || again->ToJson() != stored) {
    std::fprintf(stderr, "the stored configuration does not read back: %s\n", stored.c_str());
    std::abort();
  }
  // What the readers ask of it.
  nubo::RemoteConfigManager::Value(&nubo::DataRemote::Android_PushGame_Reward, 100);
  nubo::RemoteConfigManager::Value(&nubo::DataRemote::Android_Version, "");
  return 0;
}
