#pragma once
/// The kinds that logging records carry, each sent by its name.

#include <array>
#include <span>
#include <string>

namespace nubo {

/// The kind of an advert; the game shows only rewarded ones.
enum class AdsType { RewardedVideo = 0, Interstitial = 1 };
/// How hard a level was played; the game has one difficulty and sends Normal.
enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2, Hell = 3, God = 4 };
/// How a play of a level ended, against the level's record.
enum class PassLevelStatus { None = 0, Fail = 1, Pass = 2, FailAfterPassed = 3, Repass = 4 };
/// Whether coins came in (source) or went out (sink).
enum class FlowType { source = 0, sink = 1 };
/// The currency of a flow; the game has only coins.
enum class CurrencyType { Coin = 0, Gem = 1 };
/// Which remote configuration the game reads.
enum class Evironment { RELEASED = 0, DEV = 1 };

inline std::span<const char* const> EnumNames(AdsType) {
  static constexpr std::array<const char*, 2> kNames{"RewardedVideo", "Interstitial"};
  return kNames;
}
inline std::span<const char* const> EnumNames(LevelDifficulty) {
  static constexpr std::array<const char*, 5> kNames{"Easy", "Normal", "Hard", "Hell", "God"};
  return kNames;
}
inline std::span<const char* const> EnumNames(PassLevelStatus) {
  static constexpr std::array<const char*, 5> kNames{"None", "Fail", "Pass", "FailAfterPassed", "Repass"};
  return kNames;
}
inline std::span<const char* const> EnumNames(FlowType) {
  static constexpr std::array<const char*, 2> kNames{"source", "sink"};
  return kNames;
}
inline std::span<const char* const> EnumNames(CurrencyType) {
  static constexpr std::array<const char*, 2> kNames{"Coin", "Gem"};
  return kNames;
}
inline std::span<const char* const> EnumNames(Evironment) {
  static constexpr std::array<const char*, 2> kNames{"RELEASED", "DEV"};
  return kNames;
}

/// The name of a value as records send it; empty for a value outside the enumeration.
template <class E>
std::string NameOf(E value) {
  const auto names = EnumNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string();
}

}  // namespace nubo
