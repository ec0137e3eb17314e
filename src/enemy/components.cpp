#include "enemy/components.h"

#include "enemy/enemy_trigger.h"
#include "enemy/ladybug/ladybug_control.h"

namespace nubo {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
  registry.Add<EnemyTrigger>("EnemyTrigger");
  registry.Add<LadybugControl>("LadybugControl");
}

}  // namespace nubo
