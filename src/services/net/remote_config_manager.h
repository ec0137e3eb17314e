#pragma once
/// The remote configuration: tuning values from the server, kept for the next launch.

#include <optional>
#include <string>

namespace nubo::WexNetWork {

/// The values of an answer's data part.
struct DataRemote {
  std::string Android_PushGame_GameName;
  std::string Android_PushGame_GameLink;
  std::string Android_PushGame_GameIconLink;
  int Android_PushGame_Reward = 1;
};

/// An answer of the service; `data` is absent when the answer had none.
struct RemoteConfigData {
  std::string code;
  std::string msg;
  std::optional<DataRemote> data;
};

/// Holds the current configuration for its readers.
class RemoteConfigManager {
 public:
  /// The current record, never none.
  static const RemoteConfigData& Config();
  static void SetConfig(RemoteConfigData config);
};

}  // namespace nubo::WexNetWork
