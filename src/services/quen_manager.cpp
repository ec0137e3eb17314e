/*
 * Answers screens through static methods that read the settings store, the remote configuration
 * and the advert and bridge components, with fallbacks when a component is absent. The promoted
 * game is run by a routine begun in Start: it copies the configuration into a shared offer record,
 * fetches the icon and opens the offer. It then sleeps until User_PushGame closes that offer.
 * Taken links are saved, which keeps them from being offered in later runs.
 */
#include "services/quen_manager.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "data/hack_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/platform/settings_store.h"
#include "services/log_manager.h"
#include "services/picture_download.h"
#include "services/quen_ads.h"
#include "services/quen_interface.h"
#include "services/quen_push_more_games.h"
#include "services/remote_config_manager.h"

namespace nubo::Tolvik {

namespace {

/// The current promoted-game offer.
struct PushGameOffer {
  bool done = true;  // no offer open
  std::string name, link, iconLink;
  int rewardCoin = 0;
  const engine::Sprite* icon = nullptr;
};

PushGameOffer& Offer() { return engine::Engine::Current().State<PushGameOffer>(); }
engine::SettingsStore& Store() { return engine::Engine::Current().Settings(); }

// Index 2 gives "Quen_Manager.PushGame.List[2]".
std::string ListKey(int index) { return fmt::format(fmt::runtime(Quen_Manager::KEY_PUSH_GAME_LIST), index); }

/// The promoted game's icon is centred on its position.
constexpr engine::Vec2 kPushGameIconPivot{0.5f, 0.5f};

}  // namespace

Quen_Manager* Quen_Manager::Instance() { return engine::Singleton<Quen_Manager>::Get(); }

void Quen_Manager::OnCreate() {
  // Only the instance that wins the claim makes its object persistent; a duplicate's object must
  // not outlive the scene.
  if (engine::Singleton<Quen_Manager>::ClaimFirst(*this)) GetObject().SetPersistent(true);
}

// A duplicate being destroyed must not clear the claim of the living instance.
void Quen_Manager::OnDestroy() { engine::Singleton<Quen_Manager>::ReleaseIfSelf(*this); }

void Quen_Manager::Start() { Run(PushGame_DownloadGameIcon()); }

bool Quen_Manager::Rate() { return Store().GetInt(KEY_RATE, 0) == 1; }

void Quen_Manager::SetRate(bool rated) {
  Store().SetInt(KEY_RATE, rated ? 1 : 0);
  Store().Flush();
}

void Quen_Manager::RateGame() { SetRate(true); }

void Quen_Manager::RateGame5() {
  SetRate(true);
  // The rating is already saved by now, so it stands even when there is no bridge to open the
  // page.
  if (Quen_Interface* bridge = Quen_Interface::Current()) bridge->RateInApp();
}

bool Quen_Manager::JoinGroup() { return Store().GetInt(KEY_JOIN_GROUP, 0) == 1; }

void Quen_Manager::SetJoinGroup(bool joined) {
  Store().SetInt(KEY_JOIN_GROUP, joined ? 1 : 0);
  Store().Flush();
}

void Quen_Manager::Set_JoinGroup(const engine::OwnedCallback<bool>& onComplete) {
  if (Quen_Interface* bridge = Quen_Interface::Current()) bridge->JoinGroup();
  // Read before the flag is set below; afterwards it would be false on every call and no reward
  // would be due.
  const bool first = !JoinGroup();
  SetJoinGroup(true);
  onComplete(first);
}

bool Quen_Manager::AdsReward_Ready() {
  const Quen_Ads* advert = Quen_Ads::Current();
  return advert && advert->IsRewardAdsIsReady();
}

void Quen_Manager::ShowRewarded(const std::string& where, int level, engine::OwnedCallback<bool> onComplete) {
  if (HackSettings::NoAdsReward()) {
    onComplete(true);
  } else if (Quen_Interface* bridge = Quen_Interface::Current()) {
    bridge->ShowRewardAds(where, level, std::move(onComplete));
  } else {
    onComplete(false);
  }
  // Logged for each request, whichever branch ran and whether or not an advert was shown.
  LogManager::LogAds(AdsType::RewardedVideo, where, level);
}

std::string Quen_Manager::PushGame_GameName() {
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_GameName, "");
}

std::string Quen_Manager::PushGame_GameLink() {
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_GameLink, "");
}

std::string Quen_Manager::PushGame_GameIconLink() {
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_GameIconLink, "");
}

int Quen_Manager::PushGame_RewardCoin() {
  // The pointer to member picks the field to read; the last argument is the fallback value.
  return RemoteConfigManager::Value(&DataRemote::Android_PushGame_Reward, kPushGameRewardFallback);
}

bool Quen_Manager::PushGame_CurrentDone() { return Offer().done; }
std::string Quen_Manager::PushGame_CurrentGameName() { return Offer().name; }
std::string Quen_Manager::PushGame_CurrentGameLink() { return Offer().link; }
std::string Quen_Manager::PushGame_CurrentGameIconLink() { return Offer().iconLink; }
int Quen_Manager::PushGame_CurrentRewardCoin() { return Offer().rewardCoin; }
const engine::Sprite* Quen_Manager::PushGame_CurrentGameIcon() { return Offer().icon; }

int Quen_Manager::PushGame_Count() { return Store().GetInt(KEY_PUSH_GAME_COUNT, 0); }

std::string Quen_Manager::PushGame_List(int index) { return Store().GetString(ListKey(index), ""); }

bool Quen_Manager::PushGame_Check(const std::string& gameLink) {
  // An empty link counts as taken, so a configuration that names no game cannot become an offer.
  if (gameLink.empty()) return true;
  const int count = PushGame_Count();
  for (int i = 0; i < count; ++i)
    if (PushGame_List(i) == gameLink) return true;
  return false;
}

void Quen_Manager::User_PushGame() {
  PushGameOffer& offer = Offer();
  // With no offer open there is nothing to take, so a repeated call cannot save the same link
  // twice.
  if (offer.done) return;
  const int count = PushGame_Count();
  // Entries run from 0 to count - 1, so the count is also the next free index: with 2 saved, this
  // writes entry 2 and the count becomes 3. PushGame_Check relies on that gapless order.
  Store().SetString(ListKey(count), offer.link);
  Store().SetInt(KEY_PUSH_GAME_COUNT, count + 1);
  Store().Flush();
  // Closing the offer is what wakes the waiting download routine.
  offer.done = true;
}

engine::Routine Quen_Manager::PushGame_DownloadGameIcon() {
  PushGameOffer& offer = Offer();
  std::string remembered;  // the link offered last in this run
  auto taken = [&offer] { return offer.done; };
  while (true) {
    // The record is replaced as a whole and starts closed, so no offer is open while its icon
    // loads. Name, link and reward then stay as copied here until the offer is taken, even if the
    // configuration changes meanwhile.
    offer = {true,   PushGame_GameName(), PushGame_GameLink(), PushGame_GameIconLink(), PushGame_RewardCoin(),
             nullptr};
    if (offer.link.empty() || offer.iconLink.empty() || offer.link == remembered) {
      co_await engine::Seconds(kPushGameCheckTime);
      continue;
    }
    // Taken in an earlier run or earlier in this one; remembering the link spares the next rounds
    // the search through the saved list.
    if (PushGame_Check(offer.link)) {
      remembered = offer.link;
      co_await engine::Seconds(kPushGameCheckTime);
      continue;
    }
    // The outer optional tells whether the download has ended, the pointer inside whether it
    // succeeded. The routine and the callback share it, so it lives as long as either needs it.
    auto icon = std::make_shared<std::optional<const engine::Sprite*>>();
    DownloadPicture(*this, offer.iconLink, PUSH_GAME_GAME_ICON_NAME, kPushGameIconPivot,
                    [this, icon](const engine::Sprite* sprite, const std::string& error) {
                      if (!sprite) GetEngine().Log().Info("PushGame icon: " + error);
                      *icon = sprite;
                    });
    auto downloaded = [icon] { return icon->has_value(); };
    co_await engine::Until(downloaded);
    // Ended without a sprite: the first star reaches the optional, the second the pointer in it.
    if (!**icon) {
      // The link is not remembered, so the same game is tried again after the wait.
      co_await engine::Seconds(kPushGameCheckTime);
      continue;
    }
    remembered = offer.link;
    // Set before the offer opens, so a reader that sees an open offer also finds its icon.
    offer.icon = **icon;
    offer.done = false;
    // No further look at the configuration happens until the player takes this offer, however long
    // that is.
    co_await engine::Until(taken);
    offer.icon = nullptr;
  }
}

void Quen_Manager::MoreGame_LoadImage(engine::Image& image, engine::OwnedCallback<> onComplete) {
  if (Quen_Manager* manager = Instance())
    manager->Run(manager->LoadMoreGameImage(&image, std::move(onComplete)));
}

// The image is held by a reference that can turn empty, because its screen may go away during the
// wait. Without a list or an image the routine ends at once and the callback is not called.
engine::Routine Quen_Manager::LoadMoreGameImage(engine::Ref<engine::Image> image,
                                                engine::OwnedCallback<> onComplete) {
  Quen_PushMoreGames* list = Quen_PushMoreGames::Current();
  if (!list || !image) co_return;
  list->RandomIconMoregame(*image);
  // A vanished image also ends the wait; otherwise the routine would wait for a sprite that can no
  // longer appear.
  auto shown = [image] { return !image || image->GetSprite() != nullptr; };
  co_await engine::Until(shown);
  // Checked again because the wait may have ended through the image's disappearance, in which case
  // nobody is told.
  if (image) onComplete();
}

void Quen_Manager::MoreGame() {
  const Quen_PushMoreGames* list = Quen_PushMoreGames::Current();
  engine::Engine::Current().Links().Open(list ? list->UrlMoregames() : std::string());
}

}  // namespace nubo::Tolvik
