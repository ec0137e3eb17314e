/*
 * Runs the screen with its three ways to a spin: the daily free one, coins and an advert. Each way
 * first books its cost or starts its wait, then hands over to the same wheel, whose callback pays
 * the prize. Show works the waits out from the stored dates, and Update counts them down in memory
 * while the screen is shown.
 */
#include "ui/luckywheel/lucky_wheel_ui.h"

#include <string>

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/store.h"
#include "data/user_data.h"
#include "services/log_manager.h"
#include "services/quen_manager.h"
#include "services/remote_config_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/sound/sound_ui.h"
#include "ui/frame/screen_menu.h"

namespace nubo {
namespace {

constexpr double kSecondsPerHour = 3600;

/// Seconds from `now` to the next local midnight.
float SecondsToMidnight(engine::DateTime now) {
  // At 22:30 this gives 5400 seconds.
  return static_cast<float>(now.Date().AddDays(1).SecondsSince(now));
}

// A wheel that is not set counts as standing still.
bool Spinning(const engine::Ref<LuckyWheelControl>& wheel) { return wheel && wheel->IsPlay(); }

void PlayClick() {
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
}

}  // namespace

void LuckyWheelUI::Describe(engine::Fields& fields) {
  fields("messageUI", messageUI);
  fields("luckyWheelControl", luckyWheelControl);
  fields("animNubo", animNubo);
  fields("btnFree", btnFree);
  fields("btnCoin", btnCoin);
  fields("btnAds", btnAds);
  fields("txtTimeFree", txtTimeFree);
  fields("txtTimeAds", txtTimeAds);
  fields("txtPriceCoin", txtPriceCoin);
  fields("clipHappy", clipHappy);
  fields("priceCoin", priceCoin);
  fields.Handler("OnClick_Play", [this] { OnClick_Play(); });
  fields.Handler("OnClick_PlayCoin", [this] { OnClick_PlayCoin(); });
  fields.Handler("OnClick_PlayAds", [this] { OnClick_PlayAds(); });
  fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
}

bool LuckyWheelUI::IsShow() { return ScreenShown(*this, menuAnim); }

int LuckyWheelUI::Ads_Delay() {
  return RemoteConfigManager::Value(&DataRemote::Android_LuckyWheel_Ads_Delay, kAdsDelayFallback);
}

std::string LuckyWheelUI::TimeText(float seconds) {
  // 3599 seconds still read 59:59; from 3600 on the hours appear, as 01:00:00.
  if (seconds <= 0) return {};
  return engine::FormatDuration(seconds, seconds < kSecondsPerHour ? FORMAT_TIME_MS : FORMAT_TIME_HMS);
}

// Keeps the wait, the button and the label in step, so a wait should be changed through here. A
// negative rest is cut to 0: with 0.01 seconds left and a frame of 0.02, the wait ends at exactly
// 0, the button opens and the label empties.
void LuckyWheelUI::SetOpen(engine::Button* button, engine::UiText* text, float& ticks, float seconds) {
  ticks = seconds > 0 ? seconds : 0;
  if (button) button->SetInteractable(ticks <= 0);
  if (text) text->SetText(TimeText(ticks));
}

void LuckyWheelUI::Show() {
  if (IsShow()) return;
  // The countdowns stand still while the screen is hidden, so the waits are worked out afresh from
  // the stored dates at each opening.
  Free_Init();
  Coin_Init();
  Ads_Init();
  if (luckyWheelControl) luckyWheelControl->Init();
  if (txtPriceCoin) txtPriceCoin->SetText(std::to_string(priceCoin));
  if (animNubo) {
    animNubo->SetDirect_Right();
    animNubo->SetAnim_Move();
  }
  // The callback holds its own reference to the hero and tests it when the menu calls back.
  engine::Ref<AnimNuboControl> hero = animNubo;
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) {
    menu->Changing_Show(0, [hero] {
      if (hero) hero->SetAnim_Idle();
    });
  }
}

void LuckyWheelUI::Hide() {
  if (animNubo) {
    animNubo->SetDirect_Left();
    animNubo->SetAnim_Move();
  }
  if (MenuControl* menu = ScreenMenu(*this, menuAnim)) menu->Changing_Hide(0);
}

void LuckyWheelUI::Free_Init() {
  const engine::DateTime now = DataManager::DateTimeNow();
  const int year = store::GetInt(KEY_FREE_YEAR, 0);
  const int day = store::GetInt(KEY_FREE_DAY_OF_YEAR, 0);
  // The year is compared first: day 1 of a new year is due although 1 is below a stored 365. With
  // nothing stored the year is 0, so a first visit gets its free spin.
  const bool due = year < now.Year() || (year == now.Year() && day < now.DayOfYear());
  SetOpen(btnFree.Get(), txtTimeFree.Get(), timeTicks_Free, due ? 0 : SecondsToMidnight(now));
}

void LuckyWheelUI::Free_UpdateDay() {
  const engine::DateTime now = DataManager::DateTimeNow();
  store::SetInt(KEY_FREE_YEAR, now.Year(), false);
  store::SetInt(KEY_FREE_DAY_OF_YEAR, now.DayOfYear());
  SetOpen(btnFree.Get(), txtTimeFree.Get(), timeTicks_Free, SecondsToMidnight(now));
}

void LuckyWheelUI::Coin_Init() { Coin_Update(); }

void LuckyWheelUI::Coin_Update() {
  // Must run after each change of the coins on this screen, since Update does not look at the
  // balance.
  if (btnCoin) btnCoin->SetInteractable(UserData::Coin() >= priceCoin);
}

void LuckyWheelUI::Ads_Init() {
  const std::string stored = store::Settings().GetString(KEY_ADS_DATE_TIME);
  // A missing or unreadable time becomes the earliest one, which makes the elapsed time huge and
  // opens the advert spin.
  const engine::DateTime last = engine::DateTime::Parse(stored).value_or(engine::DateTime::MinValue());
  const double elapsed = DataManager::DateTimeNow().SecondsSince(last);
  const double delay = Ads_Delay();
  // With a delay of 180 seconds and 50 elapsed, 130 are left to wait.
  SetOpen(btnAds.Get(), txtTimeAds.Get(), timeTicks_Ads,
          delay <= elapsed ? 0 : static_cast<float>(delay - elapsed));
}

void LuckyWheelUI::Ads_UpdateDay() {
  store::Settings().SetString(KEY_ADS_DATE_TIME, DataManager::DateTimeNow().ToString());
  store::Flush();
  SetOpen(btnAds.Get(), txtTimeAds.Get(), timeTicks_Ads, static_cast<float>(Ads_Delay()));
}

void LuckyWheelUI::Update() {
  if (!IsShow()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  Tick(timeTicks_Free, btnFree.Get(), txtTimeFree.Get(), dt);
  Tick(timeTicks_Ads, btnAds.Get(), txtTimeAds.Get(), dt);
}

void LuckyWheelUI::Tick(float& ticks, engine::Button* button, engine::UiText* text, float dt) {
  // An open spin stops here, so its button and label are not written again each frame.
  if (ticks <= 0) return;
  SetOpen(button, text, ticks, ticks - dt);
}

void LuckyWheelUI::OnClick_Play() {
  if (!IsShow()) return;
  PlayClick();
  if (Spinning(luckyWheelControl) || timeTicks_Free > 0) return;
  // The day is marked as used before the wheel turns, so leaving in the middle of a spin does not
  // bring the free spin back.
  Free_UpdateDay();
  PlayLuckyWheel();
}

void LuckyWheelUI::OnClick_PlayCoin() {
  if (!IsShow()) return;
  PlayClick();
  if (Spinning(luckyWheelControl)) return;
  // Checked again at the tap, whatever state the button was left in.
  if (UserData::Coin() < priceCoin) {
    if (messageUI) messageUI->Show_NotEnoughCoin();
    return;
  }
  UserData::AddCoin(-priceCoin);
  // The price may have taken the balance below the cost of another spin.
  Coin_Update();
  PlayLuckyWheel();
  LogManager::LogResource(FlowType::sink, CurrencyType::Coin, priceCoin, LOG_WHERE,
                          GameData::LevelSelect() + 1);
}

void LuckyWheelUI::OnClick_PlayAds() {
  if (!IsShow()) return;
  PlayClick();
  if (Spinning(luckyWheelControl) || timeTicks_Ads > 0) return;
  Tolvik::Quen_Manager::ShowRewarded(
      LOG_WHERE, GameData::LevelSelect() + 1,
      engine::OwnedCallback<bool>(*this, [this](bool isSuccess) { OnComplete_FreeCoin(isSuccess); }));
}

void LuckyWheelUI::OnComplete_FreeCoin(bool isSuccess) {
  // An advert that fails leaves the wait untouched, so the player can try again at once.
  if (!isSuccess) return;
  Ads_UpdateDay();
  PlayLuckyWheel();
}

void LuckyWheelUI::OnClick_Close() {
  if (!IsShow()) return;
  PlayClick();
  // The screen stays open until the wheel stops, as the prize is paid only in the wheel's
  // callback.
  if (Spinning(luckyWheelControl)) return;
  Hide();
}

void LuckyWheelUI::PlayLuckyWheel() {
  if (!luckyWheelControl) return;
  luckyWheelControl->Play([this](const LuckyWheel::ItemData& data) { OnComplete_LuckyWheel(data); });
}

void LuckyWheelUI::OnComplete_LuckyWheel(const LuckyWheel::ItemData& data) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipHappy, 1);
  if (animNubo) animNubo->SetAnim_Happy();
  // The fraction is dropped: a prize of 2.7 pays 2.
  const int amount = static_cast<int>(data.Value());
  switch (data.Type()) {
    case LuckyWheel::ItemType::Coin:
      if (messageUI) messageUI->Show_GetCoin(amount);
      UserData::AddCoin(amount);
      // The prize record carries the selected level's own index; the spend record its number.
      LogManager::LogResource(FlowType::source, CurrencyType::Coin, amount, LOG_WHERE,
                              GameData::LevelSelect());
      // A coin prize can lift the balance back to the price; the other prizes leave the coins
      // alone.
      Coin_Update();
      break;
    case LuckyWheel::ItemType::Nubo:
      UserData::AddItemSuper(amount);
      if (messageUI) messageUI->Show_GetNubo(amount);
      break;
    case LuckyWheel::ItemType::Weapon:
      UserData::AddItemGun(amount);
      if (messageUI) messageUI->Show_GetWeapon(amount);
      break;
  }
}

}  // namespace nubo
