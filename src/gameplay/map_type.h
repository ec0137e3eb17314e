#pragma once
/// What kind of room the hero is in.

#include <array>
#include <span>

namespace nubo {

/// How the hero moves in a room: he walks on the mainland and swims in the profound.
enum class MapType : int { Mainland = 0, Profound = 1 };
inline std::span<const char* const> EnumNames(MapType) {
  static constexpr std::array<const char*, 2> kNames{"Mainland", "Profound"};
  return kNames;
}

}  // namespace nubo
