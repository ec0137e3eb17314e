/*
 * Shows and edits the coin count and the touch-button switch. Both paths end in OnShow, which puts
 * the held values back on the widgets, so text that is no number is replaced by the current count.
 */
#include "toolkit/hack/hack_user.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/hack_settings.h"
#include "data/user_data.h"

namespace nubo {

void HackUser::OnShow() {
  if (inputCoin) inputCoin->SetTextWithoutNotify(std::to_string(UserData::Coin()));
  ShowCheck(imgButtonControl.Get(), showBbuttonControl);
}

void HackUser::LoadSetting_ButtonControl() { showBbuttonControl = HackSettings::ShowButtonControl(); }

void HackUser::OnEndInput_Coin() {
  if (!inputCoin) return;
  if (const std::optional<int> typed = ParseWhole(inputCoin->GetText())) {
    const int coin = std::max(0, *typed);
    // The wallet is changed by a difference: holding 30, typing 100 adds 70, and typing -5 counts
    // as 0 and adds -30. The subtraction is done in long long because a negative balance could
    // push it past int; the clamp then limits it.
    const int held = UserData::Coin();
    if (coin != held)
      UserData::AddCoin(
          static_cast<int>(std::clamp<long long>(static_cast<long long>(coin) - held, INT_MIN, INT_MAX)));
  }
  OnShow();
}

void HackUser::OnClick_ButtonControl() {
  PlayClick();
  HackSettings::SetShowButtonControl(!showBbuttonControl);
  LoadSetting_ButtonControl();
  OnShow();
}

}  // namespace nubo
