#pragma once
/// Scrolls the level select's map strip so that a chosen map button sits in its middle.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_group.h"

namespace nubo {

class MapItem;

/// On the strip's viewport (its own rectangle); `mapLayout` is the row of map buttons inside it.
class AutoLayout final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("mapLayout", mapLayout); }

  /// Waits for the end of the frame, when the row has its sizes, then centres the button, keeping the
  /// row inside the viewport at both ends.
  engine::Routine IE_AutoLayout(engine::Ref<MapItem> mapItem);

 private:
  engine::Ref<engine::HorizontalLayoutGroup> mapLayout;
};

}  // namespace nubo
