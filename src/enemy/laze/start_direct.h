#pragma once
/// The two parts that point a laser gun: left or right, up or down.

#include <array>
#include <span>

#include "engine/core/object.h"

namespace nubo {

/// A left or right facing.
enum class DirectHorizontal : int { Left = 0, Right = 1 };
inline std::span<const char* const> EnumNames(DirectHorizontal) {
  static constexpr std::array<const char*, 2> kNames{"Left", "Right"};
  return kNames;
}

/// An up or down facing.
enum class DirectVertical : int { Up = 0, Down = 1 };
inline std::span<const char* const> EnumNames(DirectVertical) {
  static constexpr std::array<const char*, 2> kNames{"Up", "Down"};
  return kNames;
}

/// Mirrors its object sideways so that it points `direct`: the x scale takes the y scale's size.
class StartDirectHorizontal final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("direct", direct); }
  void Start() override { SetDirect(direct); }
  void SetDirect(DirectHorizontal value);

 private:
  DirectHorizontal direct = DirectHorizontal::Right;
};

/// Mirrors its object upside down so that it points `direct`: the y scale takes the x scale's size.
class StartDirectVertical final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("direct", direct); }
  void Start() override { SetDirect(direct); }
  void SetDirect(DirectVertical value);

 private:
  DirectVertical direct = DirectVertical::Up;
};

}  // namespace nubo
