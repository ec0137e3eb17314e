/*
 * Points an object by giving one scale axis the other's value, negated for left or down, so
 * repeating a call does not flip it back.
 */
#include "enemy/laze/start_direct.h"

namespace nubo {

void StartDirectHorizontal::SetDirect(DirectHorizontal value) {
  direct = value;
  const engine::Vec2 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({value == DirectHorizontal::Right ? scale.y : -scale.y, scale.y});
}

void StartDirectVertical::SetDirect(DirectVertical value) {
  direct = value;
  const engine::Vec2 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({scale.x, value == DirectVertical::Up ? scale.x : -scale.x});
}

}  // namespace nubo
