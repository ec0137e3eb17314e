/*
 * Picks the daily level by weekday, starts its load and keeps its coin record. The index of the
 * level in play lives in per-engine state, while the date of the last free play, the advert flag
 * and the coin records go to the store. LoadLevel stamps the date and sets the index; GetHighCoin
 * and OnComplete_Challenge then work on that index, so a load has to come before them.
 */
#include "data/daily_challenge_data.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/data_manager.h"
#include "data/store.h"
#include "engine/assets/assets.h"

namespace nubo {

namespace {

struct DailyState {
  // -1 stands for no daily level loaded yet; Level() still shows 1 then, and GetHighCoin gives 0.
  int indexLevel = -1;
};

DailyState& DailyProgress() { return engine::Engine::Current().State<DailyState>(); }

DailyChallengeData* ManagerDaily() {
  DataManager* manager = DataManager::Instance();
  return manager ? manager->DailyGift() : nullptr;
}

bool ValidIndex(const DailyChallengeData& data, int index) {
  return index >= 0 && index < static_cast<int>(data.levels.size());
}

std::shared_ptr<engine::ResourceRequest> Load(std::string name) {
  // The name is empty without a manager, without levels or for an empty entry; index 0 then goes
  // with the default level.
  if (name.empty()) {
    DailyProgress().indexLevel = 0;
    name = DailyChallengeData::DEFAULT_LEVEL;
  }
  return engine::Engine::Current().Assets().LoadAsync(
      fmt::format("{}/{}", DailyChallengeData::RESOURCE_FOLDER_LEVEL, name));
}

}  // namespace

int DailyChallengeData::Year() { return store::GetInt(KEY_YEAR, 0); }
void DailyChallengeData::SetYear(int year) { store::SetInt(KEY_YEAR, year); }
int DailyChallengeData::DayOfYear() { return store::GetInt(KEY_DAY_OF_YEAR, 0); }
void DailyChallengeData::SetDayOfYear(int day) { store::SetInt(KEY_DAY_OF_YEAR, day); }
bool DailyChallengeData::PlayAds() { return store::GetFlag(KEY_PLAY_ADS, false); }
void DailyChallengeData::SetPlayAds(bool open) { store::SetFlag(KEY_PLAY_ADS, open); }
int DailyChallengeData::IndexLevel() { return DailyProgress().indexLevel; }
int DailyChallengeData::Level() { return std::clamp(DailyProgress().indexLevel + 1, 1, kDays); }

bool DailyChallengeData::CheckDailyChallenge() {
  const engine::DateTime now = DataManager::DateTimeNow();
  const int year = Year(), day = DayOfYear();
  // Day 1 of the next year counts as new after a stored day 365. The date is not stored here, so
  // the answer stays true until LoadLevel stamps it.
  const bool newDay = year < now.Year() || (year == now.Year() && day < now.DayOfYear());
  if (newDay) SetPlayAds(true);
  return newDay;
}

void DailyChallengeData::Update_DailyChallenge() {
  const engine::DateTime now = DataManager::DateTimeNow();
  SetYear(now.Year());
  SetDayOfYear(now.DayOfYear());
}

int DailyChallengeData::GetLevelIndex() const {
  const int day = DataManager::DateTimeNow().DayOfWeek();
  const int count = static_cast<int>(levels.size());
  // With 5 levels, days 5 and 6 both get index 4. An empty list would give -1, so callers test for
  // that first.
  return day < count ? day : count - 1;
}

std::shared_ptr<engine::ResourceRequest> DailyChallengeData::LoadLevel() {
  std::string name;
  if (DailyChallengeData* data = ManagerDaily(); data && !data->levels.empty()) {
    data->Update_DailyChallenge();
    DailyProgress().indexLevel = data->GetLevelIndex();
    name = data->levels[DailyProgress().indexLevel];
  }
  return Load(name);
}

std::shared_ptr<engine::ResourceRequest> DailyChallengeData::LoadLevel_Ads() {
  std::string name;
  if (DailyChallengeData* data = ManagerDaily(); data && !data->levels.empty()) {
    // Keeps the index of the earlier play, even past midnight, and picks by weekday only when
    // there is none.
    if (!ValidIndex(*data, DailyProgress().indexLevel)) DailyProgress().indexLevel = data->GetLevelIndex();
    SetPlayAds(false);
    name = data->levels[DailyProgress().indexLevel];
  }
  return Load(name);
}

int DailyChallengeData::GetHighCoin() {
  DailyChallengeData* data = ManagerDaily();
  if (!data || !ValidIndex(*data, DailyProgress().indexLevel)) return 0;
  return store::GetInt(fmt::format(KEY_HIGH_COIN, DailyProgress().indexLevel), 0);
}

void DailyChallengeData::OnComplete_Challenge(int coin) {
  DailyChallengeData* data = ManagerDaily();
  if (!data || !ValidIndex(*data, DailyProgress().indexLevel)) return;
  // Records belong to the position in levels, not to the level's name, so reordering the list
  // hands them to other levels.
  if (coin > GetHighCoin()) store::SetInt(fmt::format(KEY_HIGH_COIN, DailyProgress().indexLevel), coin);
}

}  // namespace nubo
