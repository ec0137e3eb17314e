#pragma once
/// Whether a level is being played.

namespace nubo {

/// Whether a level is being played.
enum class GameState : int { Active = 0, Deactive = 1 };

}  // namespace nubo
