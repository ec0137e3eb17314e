#pragma once
/// A box that flees upward out of reach of the hero's head.

#include "engine/core/object.h"
#include "gameplay/objects/tricks/troll_object.h"

namespace nubo {

class BoxControl;

/// On a box: while the hero is under it and his head comes within a tile of it, the box rises so that
/// its bottom stays a tile above his head. A used-up box stays put.
class TrollBoxUp final : public TrollObject {
 public:
  /// The gap kept between the box and the hero's head, world units: one tile.
  static constexpr float KEEP_GAP = 0.68f;

 protected:
  void Init_Troll() override;
  void OnUpdate() override;

 private:
  engine::Ref<BoxControl> boxControl;
  engine::Vec2 boxSize;
};

}  // namespace nubo
