#pragma once
/// The remote configuration's answer: a code, a message and, when the service has one, the values.

#include <optional>
#include <string>

#include "engine/platform/json.h"

namespace nubo {

/// The tuning values that the remote configuration service hands out. A member missing from an answer,
/// or of the wrong type, keeps the default given here; members the game does not know are ignored.
struct DataRemote {
  std::string Android_PushGame_GameName;
  std::string Android_PushGame_GameLink;
  std::string Android_PushGame_GameIconLink;
  int Android_PushGame_Level = 4;      // plays before the first promoted-game popup
  int Android_PushGame_LevelStep = 4;  // plays between promoted-game popups
  int Android_PushGame_Reward = 1;     // coins for taking the promoted game
  int Android_RateGame_Level = 1;      // plays before the first rating popup
  int Android_RateGame_LevelStep = 2;  // plays between rating popups
  int Android_ADS_Reward_Free_Coin_Min = 80;
  int Android_ADS_Reward_Free_Coin_Max = 120;  // exclusive upper bound of the free coins
  int Android_Join_Group_Reward = 200;
  int Android_UnlockSkin_Nubo_Level = 1;
  int Android_UnlockSkin_Mommy_Level = 6;
  std::string Android_Version = "0.1";  // the newest published version
  std::string Android_Update_Message_New;
  int Android_LuckyWheel_Ads_Delay = 180;  // seconds between advert spins of the wheel
  std::string Android_Update_Message;
  std::string IOS_PushGame_GameName;
  std::string IOS_PushGame_GameLink;
  std::string IOS_PushGame_GameIconLink;

  /// Reads the members of a JSON object over the defaults.
  static DataRemote FromJson(const engine::Json& json);
  engine::Json ToJson() const;

  /// Calls `visit(name, member)` for every member, in the service's order: the one list of the names.
  template <class Self, class Visit>
  static void Each(Self& self, Visit&& visit) {
    visit("Android_PushGame_GameName", self.Android_PushGame_GameName);
    visit("Android_PushGame_GameLink", self.Android_PushGame_GameLink);
    visit("Android_PushGame_GameIconLink", self.Android_PushGame_GameIconLink);
    visit("Android_PushGame_Level", self.Android_PushGame_Level);
    visit("Android_PushGame_LevelStep", self.Android_PushGame_LevelStep);
    visit("Android_PushGame_Reward", self.Android_PushGame_Reward);
    visit("Android_RateGame_Level", self.Android_RateGame_Level);
    visit("Android_RateGame_LevelStep", self.Android_RateGame_LevelStep);
    visit("Android_ADS_Reward_Free_Coin_Min", self.Android_ADS_Reward_Free_Coin_Min);
    visit("Android_ADS_Reward_Free_Coin_Max", self.Android_ADS_Reward_Free_Coin_Max);
    visit("Android_Join_Group_Reward", self.Android_Join_Group_Reward);
    visit("Android_UnlockSkin_Nubo_Level", self.Android_UnlockSkin_Nubo_Level);
    visit("Android_UnlockSkin_Mommy_Level", self.Android_UnlockSkin_Mommy_Level);
    visit("Android_Version", self.Android_Version);
    visit("Android_Update_Message_New", self.Android_Update_Message_New);
    visit("Android_LuckyWheel_Ads_Delay", self.Android_LuckyWheel_Ads_Delay);
    visit("Android_Update_Message", self.Android_Update_Message);
    visit("IOS_PushGame_GameName", self.IOS_PushGame_GameName);
    visit("IOS_PushGame_GameLink", self.IOS_PushGame_GameLink);
    visit("IOS_PushGame_GameIconLink", self.IOS_PushGame_GameIconLink);
  }
};

/// One answer of the remote configuration service, as it is held and stored.
struct RemoteConfigData {
  std::string code;
  std::string msg;
  std::optional<DataRemote> data;  // absent when the service had no values

  /// The record of a JSON text; nullopt when the text is not a JSON object.
  static std::optional<RemoteConfigData> Parse(const std::string& text);
  /// Compact JSON; a record without values writes no "data" member and reads back without one.
  std::string ToJson() const;
};

}  // namespace nubo
