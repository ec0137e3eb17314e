/*
 * Runs a gift whose reward is drawn at random after an advert. A tap hides the bubble and asks for
 * the advert; its answer opens the reward panel and puts the hero in a cutscene. The pick ends the
 * cutscene and starts a coroutine that closes the panel and drops an item or a stream of coins at
 * the gift point.
 */
#include "gameplay/objects/gift/girl_gift_control.h"

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/objects/coin_animation.h"
#include "gameplay/objects/coin_manager.h"
#include "gameplay/objects/item_manager.h"
#include "services/log_manager.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {

void GirlGiftControl::Describe(engine::Fields& fields) {
  fields("canvas", canvas);
  fields("btnMessage", btnMessage);
  fields("txtMessage", txtMessage);
  fields("giftReward", giftReward);
  fields("tfGiftPoint", tfGiftPoint);
  fields("isEnableGift", isEnableGift);
  fields.Handler("OnClick_Gift", [this] { OnClick_Gift(); });
}

int GirlGiftControl::MaxRewardCoin() const { return giftReward ? giftReward->MaxRewardCoin() : 0; }

void GirlGiftControl::Init(MapControl& room) {
  GiftControl::Init(room);
  BindCanvas(canvas.Get());
  if (engine::UiText* text = txtMessage.Get()) {
    // Keeps the pattern as authored, since the label is later overwritten with the translated
    // greeting.
    defaultMessage = text->GetText();
    text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
  }
}

bool GirlGiftControl::IsPrompt() const { return btnMessage && btnMessage->GetObject().ActiveSelf(); }

void GirlGiftControl::Update() {
  if (!isEnableGift || !btnMessage) return;
  UpdateBubble(btnMessage->GetObject(), txtMessage.Get(), defaultMessage, DISTANCE_ACTIVE);
}

void GirlGiftControl::OnClick_Gift() {
  // IsPrompt has to be tested before the bubble is hidden below. The flag is not set again here,
  // so each gift can be tapped once.
  if (!isEnableGift || !IsPrompt()) return;
  isEnableGift = false;
  btnMessage->GetObject().SetActive(false);
  AskAdvert(LOG_WHERE, [this](bool isSuccess) { OnComplete_Rewarded(isSuccess); });
}

// A failed advert doesn't end the gift: the draw still runs and is told the result through
// isSuccess. Without a playing hero or a reward panel nothing is drawn.
void GirlGiftControl::OnComplete_Rewarded(bool isSuccess) {
  NuboControl* nubo = PlayingNubo();
  GirlGiftReward* reward = giftReward.Get();
  if (!nubo || !reward) return;
  nubo->OnBegin_CutScenes();
  reward->GetObject().SetActive(true);
  reward->RandomReward(*nubo, isSuccess, {*this, [this](GirlGiftPick pick) { OnPicked(pick); }});
}

void GirlGiftControl::OnPicked(GirlGiftPick pick) {
  // The hero is looked up again because he may no longer be in play by the time the pick arrives.
  if (NuboControl* nubo = PlayingNubo()) nubo->OnEnd_CutScenes();
  if (pick.type == GirlGiftRewardType::Coin)
    Run(PayCoin(pick.coin));
  else
    Run(PayItem(pick.type));
}

engine::Vec2 GirlGiftControl::GiftPoint() const { return tfGiftPoint ? tfGiftPoint->Position() : Position(); }

void GirlGiftControl::HidePanel() {
  if (GirlGiftReward* reward = giftReward.Get()) reward->GetObject().SetActive(false);
}

engine::Routine GirlGiftControl::PayItem(GirlGiftRewardType type) {
  // Keeps the panel on screen for a while so that the pick can be seen before the item appears.
  co_await engine::Seconds(SHOW_REWARD_TIME);
  HidePanel();
  switch (type) {
    case GirlGiftRewardType::Super:
      ItemManager::OnCreate_ItemSuper(GiftPoint(), true);
      break;
    case GirlGiftRewardType::Gun:
      ItemManager::OnCreate_ItemGun(GiftPoint());
      break;
    case GirlGiftRewardType::Mega:
      ItemManager::OnCreate_ItemMega(GiftPoint());
      break;
    // OnPicked sends coins to PayCoin, so nothing is left to do here.
    case GirlGiftRewardType::Coin:
      break;
  }
}

// Splits the sum into packs of at most COIN_PACK, each a single body that is collected at once. If
// COIN_PACK were 10, a sum of 25 would go out as 10, 10 and 5.
engine::Routine GirlGiftControl::PayCoin(int coin) {
  co_await engine::Seconds(SHOW_REWARD_TIME);
  HidePanel();
  co_await engine::Seconds(COIN_PACK_DELAY);
  for (int left = coin; left > 0;) {
    const int pack = std::min(left, COIN_PACK);
    // The score is 0, so these bodies add coins only.
    if (CoinAnimation* reward = CoinManager::OnCreate_Coin(pack, 0, GiftPoint()))
      reward->SetAnimationReward();
    left -= pack;
    // Waits between packs but not after the last one.
    if (left > 0) co_await engine::Seconds(COIN_PACK_DELAY);
  }
  // Logs the whole sum once rather than pack by pack.
  LogManager::LogResource(FlowType::source, CurrencyType::Coin, coin, LOG_WHERE, GameData::LevelSelect() + 1);
}

}  // namespace nubo
