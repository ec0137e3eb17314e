#pragma once
/// The bridge to the platform's services: store page, review, the player group, rewarded adverts.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace nubo::Tolvik {

/// The first instance is `current`; a later one destroys its own object. Links come from the
/// application's settings and are opened only when they are web links.
class Quen_Interface final : public engine::Component {
 public:
  static constexpr const char* kStoreLinkSetting = "storeLink";
  static constexpr const char* kDeveloperLinkSetting = "developerLink";
  static constexpr const char* kGroupIdSetting = "groupId";
  static constexpr const char* kGroupAppLinkSetting = "groupAppLink";
  static constexpr const char* kGroupLinkSetting = "groupLink";
  static constexpr const char* kWinEvent = "Win_Level_";
  static constexpr const char* kLoseEvent = "Lose_Level_";

  static Quen_Interface* Current();

  void Describe(engine::Fields& fields) override {
    // Open to bindings in a scene; no code of the game calls them.
    fields.Handler("RateInApp", [this] { RateInApp(); });
    fields.Handler("ShowReviewInApp", [this] { ShowReviewInApp(); });
    fields.Handler("InitReviewAndroid", [this] { InitReviewAndroid(); });
  }
  void OnCreate() override;

  void ShowRewardAds(const std::string& where, int level, engine::OwnedCallback<bool> callback);
  /// The store page of this game.
  void OpenUpdate();
  void RateInApp();
  void ShowReviewInApp();
  void InitReviewAndroid();
  /// The group in the social network's app, then its web page.
  void JoinGroup();
  /// The developer's page in the store.
  void OpenMoreGame();
  void LogWinLevel(int level);
  void LogLoseLevel(int level);

 private:
  /// Sends the player to the store page to rate the game.
  void Review();
  std::string Setting(const char* key);
};

}  // namespace nubo::Tolvik
