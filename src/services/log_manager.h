#pragma once
/// The logging façade: level results, rewarded-advert requests and coin flows, sent once each.

#include <string>

#include "services/log_types.h"

namespace nubo {

/// Builds a record and sends it to the logging endpoint. Nothing of the game's own log is sent.
class LogManager {
 public:
  static void LogAds(AdsType type, const std::string& adWhere, int level);
  /// `level` is the number players see (from 1); `duration` is whole seconds played.
  static void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                       const std::string& where);
  static void LogResource(FlowType flowType, CurrencyType currency, int amount, const std::string& where,
                          int level);
};

}  // namespace nubo
