/*
 * Registers the five component classes of the data layer with the registry, each under its own
 * string name, as one step of RegisterAllComponents.
 */
#include "data/components.h"

#include "data/daily_challenge_data.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/user_data.h"

namespace nubo {

void RegisterDataComponents(engine::ComponentRegistry& registry) {
  registry.Add<DataManager>("DataManager");
  registry.Add<GameData>("GameData");
  registry.Add<GameSetting>("GameSetting");
  registry.Add<UserData>("UserData");
  registry.Add<DailyChallengeData>("DailyChallengeData");
}

}  // namespace nubo
