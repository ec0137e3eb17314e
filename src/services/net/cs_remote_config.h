#pragma once
/// The handler of the remote configuration service's answer.

#include <string>

namespace nubo::WexNetWork {

/// Reads an answer and, when it is usable, makes it the game's configuration.
class CSRemoteConfig {
 public:
  /// An answer that is not a JSON object, or has no "data" object, changes nothing and gives false: a
  /// failing service ("database down") must not wipe the values of the last good answer.
  bool OnData(const std::string& json);
};

}  // namespace nubo::WexNetWork
