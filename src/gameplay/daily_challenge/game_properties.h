#pragma once
/// The play state of the daily challenge.

#include "gameplay/game_properties.h"

namespace nubo::DailyChallenge {

/// A daily level has no clock, and the hero always plays it big with free fire, for nothing.
class GameProperties final : public nubo::GameProperties {
 public:
  /// No timer and no time-out: the play time stays 0.
  void Update_GamePlay() override {}
  /// At the start and at every rescue; the stored boosters are not touched.
  void AutoUsingItem() override;
};

}  // namespace nubo::DailyChallenge
