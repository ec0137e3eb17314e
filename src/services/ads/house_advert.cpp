#include "services/ads/house_advert.h"

#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "services/ads/advertising.h"

namespace nubo::ads {

void HouseAdvert::Play(std::string unit) {
  unit_ = std::move(unit);
  engine::Engine& engine = GetEngine();
  timeScaleBefore_ = engine.TimeScale();
  engine.SetTimeScale(0);
  engine.Input().SetKeysTaken(true);
  suspended_ = true;
  Run(Countdown());
}

engine::Routine HouseAdvert::Countdown() {
  for (int left = countdown; left > 0; --left) {
    if (txtCountdown) txtCountdown->SetText(std::to_string(left));
    co_await engine::RealSeconds(1);
  }
  if (txtCountdown) txtCountdown->GetObject().SetActive(false);
  if (objEarned) objEarned->SetActive(true);
  Advertising::Get().Rewarded().rewardReceived(unit_);
}

void HouseAdvert::OnClick_Close() {
  if (closed_) return;
  closed_ = true;
  StopAllRoutines();
  ResumeGame();
  GetObject().Root()->Destroy();
  Advertising::Get().Rewarded().hidden(unit_);
}

void HouseAdvert::ResumeGame() {
  if (!suspended_) return;
  suspended_ = false;
  GetEngine().SetTimeScale(timeScaleBefore_);
  GetEngine().Input().SetKeysTaken(false);
}

}  // namespace nubo::ads
