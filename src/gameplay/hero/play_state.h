#pragma once
/// The hero's states: how a play stands, how it ended badly, the body's size, and how an enemy was hit.

#include <array>
#include <span>

namespace nubo {

/// Playing until the hero dies or wins; neither is ever left again.
enum class PlayState { Playing = 0, Die = 1, Win = 2 };
/// How a play ended badly.
enum class OverState { Die = 0, TimeOut = 1 };
/// The hero's size.
enum class BodyState { Mini = 0, Super = 1 };
/// How the hero hit an enemy: a stomp, or a touch while mega.
enum class AttackEnemyType { JumpAttack = 0, MegaAttack = 1 };

inline std::span<const char* const> EnumNames(BodyState) {
  static constexpr std::array<const char*, 2> kNames{"Mini", "Super"};
  return kNames;
}

}  // namespace nubo
