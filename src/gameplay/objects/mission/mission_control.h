#pragma once
/// The building that ends a level.

#include "engine/core/object.h"

namespace nubo {

class MapControl;

/// The building that ends a level.
class MissionControl : public engine::Component {
 public:
};

}  // namespace nubo
