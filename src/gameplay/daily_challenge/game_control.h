#pragma once
/// The game control of the daily challenge.

#include "gameplay/game_control.h"

namespace nubo::DailyChallenge {

/// Plays the day's level like any other; its victory keeps only the best coins of the day's level and
/// always shows three stars. No level progress is stored.
class GameControl final : public nubo::GameControl {
 public:
  /// A daily victory always shows this many stars.
  static constexpr int kStars = 3;

  void OnNubo_Victory() override;
};

}  // namespace nubo::DailyChallenge
