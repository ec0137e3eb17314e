#pragma once
/// The persistent root of the game's data: the first one wins and lives across scene changes.

#include "engine/core/object.h"
#include "engine/platform/clock.h"

namespace nubo {

class GameData;
class GameSetting;
class UserData;
class DailyChallengeData;

class DataManager final : public engine::Component {
 public:
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnDestroy() override;

  static DataManager* Instance();
  GameData* GetGameData() const { return gameData.Get(); }
  GameSetting* GetGameSetting() const { return gameSetting.Get(); }
  UserData* GetUserData() const { return userData.Get(); }
  DailyChallengeData* DailyGift() const { return dailyGift.Get(); }
  /// The one clock of the day-based features: the device's local date and time.
  static engine::DateTime DateTimeNow();

  engine::Ref<GameData> gameData;
  engine::Ref<GameSetting> gameSetting;
  engine::Ref<UserData> userData;
  engine::Ref<DailyChallengeData> dailyGift;
};

/// The stored sound and music switches.
class GameSetting final : public engine::Component {
 public:
  static constexpr const char* KEY_Sound = "GameSetting.Sound";
  static constexpr const char* KEY_MUSIC = "GameSetting.Music";
  static bool IsSound();
  static void SetIsSound(bool on);
  static bool IsMusic();
  static void SetIsMusic(bool on);
};

}  // namespace nubo
