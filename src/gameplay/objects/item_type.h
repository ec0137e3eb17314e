#pragma once
/// The kinds of power-up item.

#include <array>
#include <span>

namespace nubo {

/// Grow, mega (a timed invincible state) and free shots.
enum class ItemType : int { Super = 0, Mega = 1, Gun = 2 };
inline std::span<const char* const> EnumNames(ItemType) {
  static constexpr std::array<const char*, 3> kNames{"Super", "Mega", "Gun"};
  return kNames;
}

}  // namespace nubo
