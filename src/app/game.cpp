#include "app/game.h"

#include "data/components.h"
#include "enemy/components.h"
#include "engine/assets/assets.h"
#include "engine/components.h"
#include "gameplay/components.h"
#include "gameplay/level/level_builder.h"
#include "services/components.h"
#include "toolkit/components.h"
#include "ui/components.h"

namespace nubo {

void RegisterAllComponents(engine::ComponentRegistry& registry) {
  engine::RegisterEngineComponents(registry);
  RegisterDataComponents(registry);
  RegisterToolkitComponents(registry);
  RegisterServicesComponents(registry);
  RegisterGameplayComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterUiComponents(registry);
}

void PrepareEngine(engine::Engine& engine) { RegisterLevelLoader(engine); }

std::unique_ptr<engine::Engine> MakeEngine(engine::EngineConfig config) {
  auto engine = std::make_unique<engine::Engine>(std::move(config), RegisterAllComponents);
  PrepareEngine(*engine);
  return engine;
}

void StartGame(engine::Engine& engine) {
  engine.Assets().Prefabs().Instantiate(kFirstScene);
  // While the title and the home screen show, the prefabs and rigs that levels are built of are
  // parsed on a worker. Only with graphics: a game without them is one thread, which the solver forks.
  if (engine.Config().graphics) engine.Assets().StartReadAhead({"prefabs", "scenes", "rigs"});
  // Behind the title, what every level is played among (its screens, their art and sounds) is made
  // ready, a piece a frame, so that a level that is chosen builds only itself.
  engine.Assets().WarmAhead(kPlayScene);
}

}  // namespace nubo
