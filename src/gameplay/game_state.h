#pragma once
/// Whether a level is being played.

namespace nubo {

/// `Deactive` from the start until the first level runs, and between plays.
enum class GameState { Active = 0, Deactive = 1 };

}  // namespace nubo
