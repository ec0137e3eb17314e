#pragma once
/// The game-over screen of a daily play: bonus coins or a replay for an advert, or home.

#include "ui/over/game_over_ui.h"

namespace nubo::DailyChallenge {

/// The main game-over screen, but a lost daily play is replayed only for an advert, and no promoted
/// game follows.
class GameOverUI final : public nubo::GameOverUI {
 public:
  void OnClick_Replay() override;
  void OnComplete_ReplayAds(bool isSuccess);

 protected:
  void OnOffered() override {}
};

}  // namespace nubo::DailyChallenge
