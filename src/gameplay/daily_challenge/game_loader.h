#pragma once
/// The level loader of the daily challenge.

#include "gameplay/game_loader.h"

namespace nubo::DailyChallenge {

/// Loads the day's level: the free play on a new day, else the extra play granted for an advert.
class GameLoader final : public nubo::GameLoader {
 protected:
  std::shared_ptr<engine::ResourceRequest> GetRequest_Level() override;
};

}  // namespace nubo::DailyChallenge
