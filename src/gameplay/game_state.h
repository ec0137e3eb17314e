#pragma once
/// Whether a play is running.

#include <array>
#include <span>

namespace nubo {

/// Active from a level's start until its victory or game over; Deactive otherwise.
enum class GameState { Active = 0, Deactive = 1 };

inline std::span<const char* const> EnumNames(GameState) {
  static constexpr std::array<const char*, 2> kNames{"Active", "Deactive"};
  return kNames;
}

}  // namespace nubo
