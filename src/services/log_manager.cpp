#include "services/log_manager.h"

#include "services/net/cs_message.h"

namespace nubo {

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

void LogManager::LogAds(AdsType type, const std::string& adWhere, int level) {
  WexNetWork::CSAdLog log;
  log.type = NameOf(type);
  log.adWhere = adWhere;
  log.level = level;
  log.Send(false);
}

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          const std::string& where) {
  WexNetWork::CSLevelLog log;
  log.level = level;
  log.difficulty = Lower(NameOf(difficulty));
  log.duration = duration;
  log.status = Lower(NameOf(status));
  log.where = where;
  log.Send(false);
}

void LogManager::LogResource(FlowType flowType, CurrencyType currency, int amount, const std::string& where,
                             int level) {
  WexNetWork::CSResourceLog log;
  log.flowType = NameOf(flowType);
  log.itemType = where;
  log.currency = NameOf(currency);
  log.amount = amount;
  log.level = level;
  log.Send(false);
}

}  // namespace nubo
