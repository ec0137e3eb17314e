#pragma once
/// The snail's two states.

namespace nubo {

/// Walking, or inside its shell.
enum class SnailState : int { Normal = 0, Protect = 1 };

}  // namespace nubo
