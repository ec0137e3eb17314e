#pragma once
/// The frame time a UI animation runs by: game time, or unscaled time so that it also runs while the
/// game is stopped (pause, shop).

#include "engine/core/engine.h"

namespace nubo {

inline float UiDeltaTime(bool unScaleTime) {
  const engine::Time& time = engine::Engine::Current().GetTime();
  return unScaleTime ? time.unscaledDeltaTime : time.deltaTime;
}

}  // namespace nubo
