#pragma once
/// The kinds and states of boxes.

#include <array>
#include <span>

namespace nubo {

/// What a box gives: nothing (a plain box, which a grown hero breaks), coins, or an item.
enum class BoxType : int { Normal = 0, Coin = 1, Item = 2 };
inline std::span<const char* const> EnumNames(BoxType) {
  static constexpr std::array<const char*, 3> kNames{"Normal", "Coin", "Item"};
  return kNames;
}

/// Used up, ready to be bumped, or moving after a bump (or breaking).
enum class BoxState : int { None = 0, Normal = 1, Vibrant = 2 };
inline std::span<const char* const> EnumNames(BoxState) {
  static constexpr std::array<const char*, 3> kNames{"None", "Normal", "Vibrant"};
  return kNames;
}

}  // namespace nubo
