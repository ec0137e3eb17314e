#include "gameplay/move.h"

#include "engine/core/engine.h"

namespace nubo {

IMoveData* Move::Data() const {
  if (!dataLooked) {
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

bool Move::Update_Turning(float& timeTurning, bool isDelayTurning, float delayTurningTime, float& time,
                          bool& turnNow) {
  turnNow = false;
  time = GetEngine().GetTime().deltaTime;
  if (timeTurning <= 0) return false;
  const float t = timeTurning;
  timeTurning = t - time;
  if (t - time > 0 && isDelayTurning) {
    // The owner turns in the middle of the pause, or at once when the pause has no length.
    const float half = delayTurningTime * 0.5f;
    turnNow = delayTurningTime <= 0 || (t > half && half >= t - time);
    return true;
  }
  // The pause ended in this step: what was left of it is this step's time to move.
  time = t;
  return false;
}

}  // namespace nubo
