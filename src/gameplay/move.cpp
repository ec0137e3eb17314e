/*
 * Finds the IMoveData component beside a mover and the origin its patrol points are measured from.
 */
#include "gameplay/move.h"

#include "engine/core/engine.h"

namespace nubo {

IMoveData* Move::Data() const {
  if (!dataLooked) {
    // Set before the search, so a failed search is remembered too and not repeated.
    dataLooked = true;
    for (const auto& c : GetObject().Components())
      if (auto* d = dynamic_cast<IMoveData*>(c.get())) {
        data = d;
        dataOwner = c.get();
        break;
      }
  }
  return dataOwner ? data : nullptr;
}

engine::Vec2 Move::PositionOffset() const {
  const engine::Object* parent = GetObject().Parent();
  return parent ? parent->Position() : engine::Vec2{};
}

}  // namespace nubo
