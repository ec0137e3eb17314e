#pragma once
/// The remote configuration as the game reads it: the last usable answer, kept for the next launch.

#include <optional>
#include <string>
#include <type_traits>

#include "services/remote_config_data.h"

namespace nubo {

/// Holds the current answer of the remote configuration service (per engine, so per launch). The first
/// read takes the stored copy of the previous launch, or an empty record when there is none.
class RemoteConfigManager {
 public:
  static constexpr const char* REMOTE_CONFIG_KEY = "sc_remote_config";

  /// The current record, never none.
  static const RemoteConfigData& Config();
  /// Replaces the record and stores its JSON text; the next flush of the store writes it.
  static void SetConfig(RemoteConfigData config);

  /// A reader's value: the member of the current values, or the reader's own `fallback` when there are
  /// no values at all.
  template <class T>
  static T Value(T DataRemote::*member, std::type_identity_t<T> fallback) {
    const std::optional<DataRemote>& data = Config().data;
    return data ? (*data).*member : fallback;
  }
};

}  // namespace nubo
