#pragma once
/// The way home from wherever play stopped, as a player finds it: close buttons, "no thanks", home
/// buttons and, in a level, pause and then home, each tapped through the real hit test once it is
/// at rest and nothing lies over it.

#include <functional>
#include <string>

#include "engine/core/engine.h"

namespace nubo {

/// Taps the way home, running frames with `frame`. True once the home screen takes a tap on Play;
/// false with `error` naming where the way ran out.
bool TapWayHome(engine::Engine& game, const std::function<void()>& frame, std::string& error);

}  // namespace nubo
