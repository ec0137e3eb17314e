#pragma once
/// The daily challenge: a level for each weekday, the day of the last free play, the extra play
/// for an advert, and the best coins of each daily level.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/core/object.h"

namespace nubo {

class DailyChallengeData final : public engine::Component {
 public:
  static constexpr const char* KEY_YEAR = "DailyChallenge.Year";
  static constexpr const char* KEY_DAY_OF_YEAR = "DailyChallenge.DayOfYear";
  static constexpr const char* KEY_PLAY_ADS = "DailyChallenge.PlayAds";
  static constexpr const char* KEY_HIGH_COIN = "DailyChallenge.HighCoin[{}]";
  static constexpr const char* RESOURCE_FOLDER_LEVEL = "Zandrel/DailyChallenge";
  static constexpr const char* DEFAULT_LEVEL = "1_TheForest";
  static constexpr int kDays = 7;

  void Describe(engine::Fields& f) override { f("levels", levels); }

  static int Year();
  static void SetYear(int year);
  static int DayOfYear();
  static void SetDayOfYear(int day);
  static bool PlayAds();
  static void SetPlayAds(bool open);
  /// The day number the daily screens show, 1 to 7.
  static int Level();
  static int IndexLevel();
  /// True on a new day (a clock set back is not one); a new day opens the advert play again.
  static bool CheckDailyChallenge();
  void Update_DailyChallenge();
  int GetLevelIndex() const;
  /// The free play of the day.
  static std::shared_ptr<engine::ResourceRequest> LoadLevel();
  /// Every other play, after an advert.
  static std::shared_ptr<engine::ResourceRequest> LoadLevel_Ads();
  static int GetHighCoin();
  static void OnComplete_Challenge(int coin);

  std::vector<std::string> levels;  // Sunday first
};

}  // namespace nubo
