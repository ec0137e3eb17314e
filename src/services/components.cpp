#include "services/components.h"

#include "services/net/net_monobehavior.h"

namespace nubo {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Add<WexNetWork::NetMonobehavior>("NetMonobehavior");
}

}  // namespace nubo
