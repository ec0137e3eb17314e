#pragma once
/// The one door from screens and gifts to the services: rewarded adverts, rating, the player group,
/// the store page, the other games' icon and the promoted game.

#include <string>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace nubo::Tolvik {

/// Lives on the persistent services object; the first instance is `Instance` and survives scene
/// changes, a later one destroys its own object. When started it watches for a promoted game.
class Quen_Manager final : public engine::Component {
 public:
  static constexpr const char* KEY_Quen_MANAGER = "Quen_Manager";
  static constexpr const char* KEY_RATE = "Quen_Manager.Rate";
  static constexpr const char* KEY_JOIN_GROUP = "Quen_Manager.JoinGroup";
  static constexpr const char* KEY_PUSH_GAME_COUNT = "Quen_Manager.PushGame.Count";
  static constexpr const char* KEY_PUSH_GAME_LIST = "Quen_Manager.PushGame.List[{0}]";
  static constexpr const char* PUSH_GAME_GAME_ICON_NAME = "PushGame GameIcon download form server";
  /// Seconds between looks at the remote configuration, and before a failed icon is tried again.
  static constexpr float kPushGameCheckTime = 10;
  /// Coins for taking the promoted game while the configuration has no data.
  static constexpr int kPushGameRewardFallback = 100;

  static Quen_Manager* Instance();

  void OnCreate() override;
  void OnDestroy() override;
  void Start() override;

  // Rating and the player group, stored as 0 and 1.
  static bool Rate();
  static void SetRate(bool rated);
  static void RateGame();
  /// Rated, and off to the store page.
  static void RateGame5();
  static bool JoinGroup();
  static void SetJoinGroup(bool joined);
  /// Opens the group; `onComplete` hears true only the first time, when the reward is due.
  static void Set_JoinGroup(const engine::OwnedCallback<bool>& onComplete);

  /// A rewarded advert is loaded and can be shown.
  static bool AdsReward_Ready();
  /// Asks for a rewarded advert; `onComplete` hears once whether the reward was earned. `where` and
  /// `level` (the number players see) go to the advert log only.
  static void ShowRewarded(const std::string& where, int level, engine::OwnedCallback<bool> onComplete);

  // The promoted game as the remote configuration names it.
  static std::string PushGame_GameName();
  static std::string PushGame_GameLink();
  static std::string PushGame_GameIconLink();
  static int PushGame_RewardCoin();
  // The open offer.
  static bool PushGame_CurrentDone();
  static std::string PushGame_CurrentGameName();
  static std::string PushGame_CurrentGameLink();
  static std::string PushGame_CurrentGameIconLink();
  static int PushGame_CurrentRewardCoin();
  static const engine::Sprite* PushGame_CurrentGameIcon();
  /// Promoted games taken so far, and the store link of each.
  static int PushGame_Count();
  static std::string PushGame_List(int index);
  /// Taken already, or no link at all.
  static bool PushGame_Check(const std::string& gameLink);
  /// Takes the open offer: its link is remembered and it is never offered again.
  static void User_PushGame();

  /// Starts the other games' rotating icon in `image`; `onComplete` hears once it shows a picture.
  static void MoreGame_LoadImage(engine::Image& image, engine::OwnedCallback<> onComplete);
  /// Opens the store link of the game whose icon showed last.
  static void MoreGame();

  engine::Routine PushGame_DownloadGameIcon();

 private:
  engine::Routine LoadMoreGameImage(engine::Ref<engine::Image> image, engine::OwnedCallback<> onComplete);
};

}  // namespace nubo::Tolvik
