/*
 * Runs the advert from start to close: Play freezes the game and starts the countdown, whose end
 * reports the reward, and closing restores the game and reports the advert hidden.
 */
#include "services/ads/house_advert.h"

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "services/ads/advertising.h"
#include "toolkit/sound/sound_manager.h"

namespace nubo::ads {

void HouseAdvert::Play(std::string unit) {
  unit_ = std::move(unit);
  engine::Engine& engine = GetEngine();
  timeScaleBefore_ = engine.TimeScale();
  engine.SetTimeScale(0);
  engine.Input().SetKeysTaken(true);
  suspended_ = true;
  SoundManager* sound = SoundManager::Instance();
  musicPaused_ = sound && sound->IsMusicPlay();
  if (musicPaused_) sound->Background_Pause();
  if (musicAdvert) {
    musicAdvert->SetMute(!GameSetting::IsMusic());
    musicAdvert->Play();
  }
  Run(Countdown());
}

engine::Routine HouseAdvert::Countdown() {
  for (int left = countdown; left > 0; --left) {
    if (txtCountdown) txtCountdown->SetText(std::to_string(left));
    // Real time is needed because Play has set the time scale to 0.
    co_await engine::RealSeconds(1);
  }
  if (txtCountdown) txtCountdown->GetObject().SetActive(false);
  if (objEarned) objEarned->SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clipEarned);
  Advertising::Get().Rewarded().rewardReceived(unit_);
}

void HouseAdvert::OnClick_Close() {
  if (closed_) return;
  closed_ = true;
  // Stops a countdown still running, so no reward can follow an early close.
  StopAllRoutines();
  // The game is running again before the hidden handler is called.
  ResumeGame();
  GetObject().Root()->Destroy();
  Advertising::Get().Rewarded().hidden(unit_);
}

void HouseAdvert::ResumeGame() {
  // Both closing and destruction come here; the flag keeps the second call from restoring an old
  // time scale over a newer one.
  if (!suspended_) return;
  suspended_ = false;
  GetEngine().SetTimeScale(timeScaleBefore_);
  GetEngine().Input().SetKeysTaken(false);
  if (musicAdvert) musicAdvert->Stop();
  if (SoundManager* sound = SoundManager::Instance(); sound && musicPaused_) sound->Background_Unpause();
  musicPaused_ = false;
}

}  // namespace nubo::ads
