#include "engine/components.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& /*registry*/) {
  // One line a class, grouped by folder.
}

}  // namespace engine
