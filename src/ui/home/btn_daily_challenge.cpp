/*
 * One number, the seconds left, decides what the button does: above zero a click asks for a
 * rewarded advert, otherwise it goes straight to the challenge through home. Start sets it from
 * the clock, Update runs it down while home is shown, and a successful advert ends in the same
 * call to home as the free play.
 */
#include "ui/home/btn_daily_challenge.h"

#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/platform/clock.h"
#include "services/quen_manager.h"
#include "toolkit/sound/sound_ui.h"
#include "ui/gameplay/game_play_ui.h"
#include "ui/home/home_ui.h"

namespace nubo {

void BtnDailyChallenge::Start() {
  if (DailyChallengeData::CheckDailyChallenge()) {
    SetOpen();
    return;
  }
  const bool playAds = DailyChallengeData::PlayAds();
  // While the countdown runs, PlayAds decides both whether the button answers and whether the
  // badge shows; SetOpen later enables it either way.
  if (btnDaillyChallenge) btnDaillyChallenge->SetInteractable(playAds);
  if (skeAds) skeAds->SetActive(playAds);
  const engine::DateTime now = DataManager::DateTimeNow();
  // The next midnight less the present moment: at 22:30 this gives 5400 seconds.
  timeTicks = static_cast<float>(now.Date().AddDays(1).SecondsSince(now));
  if (txtTimeCountdown) txtTimeCountdown->SetText(UI::GamePlayUI::TimeText(timeTicks));
}

void BtnDailyChallenge::SetOpen() {
  if (btnDaillyChallenge) btnDaillyChallenge->SetInteractable(true);
  if (skeAds) skeAds->SetActive(false);
  if (txtTimeCountdown) txtTimeCountdown->SetText("");
  timeTicks = 0;
}

bool BtnDailyChallenge::HomeShown() const { return homeUI && homeUI->IsShow(); }

void BtnDailyChallenge::Update() {
  if (timeTicks <= 0 || !HomeShown()) return;
  timeTicks -= GetEngine().GetTime().deltaTime;
  if (timeTicks <= 0) {
    // SetOpen also puts the time back to exactly 0, so the first test ends this method early on
    // later frames.
    SetOpen();
    return;
  }
  if (txtTimeCountdown) txtTimeCountdown->SetText(UI::GamePlayUI::TimeText(timeTicks));
}

void BtnDailyChallenge::OnClick_DailyChallenge() {
  if (!HomeShown()) return;
  if (SoundUI* click = SoundUI::Instance()) click->PlaySound_ButtonClick();
  if (timeTicks <= 0) {
    homeUI->OnAcceptDailyChallenge();
    return;
  }
  Tolvik::Quen_Manager::ShowRewarded(LOG_WHERE, GameData::LevelSelect() + 1,
                                     {*this, [this](bool isSuccess) { OnComplete_Ads(isSuccess); }});
}

void BtnDailyChallenge::OnComplete_Ads(bool isSuccess) {
  if (isSuccess && homeUI) homeUI->OnAcceptDailyChallenge();
}

}  // namespace nubo
