/*
 * Gives the hero both power-ups directly, and does nothing while there is no hero.
 */
#include "gameplay/daily_challenge/game_properties.h"

#include "gameplay/hero/nubo_control.h"

namespace nubo::DailyChallenge {

void GameProperties::AutoUsingItem() {
  NuboControl* hero = Nubo();
  if (!hero) return;
  hero->OnItem_Super();
  hero->OnItem_Gun();
}

}  // namespace nubo::DailyChallenge
