/*
 * Gives the tuning pages a click sound and strict number parsing. Both parsers trim spaces and
 * tabs, then share one helper that accepts the text only when the whole of it is a number that
 * fits the type. The decimal parser also refuses infinities and NaN, which from_chars can read.
 */
#include "toolkit/hack/hack_function.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "toolkit/sound/sound_ui.h"

namespace nubo {

namespace {

// The result points into `text`, so it must not outlive that string.
std::string_view Trimmed(const std::string& text) {
  std::string_view s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

/// The whole of `s` read as a T, or nothing.
template <class T>
std::optional<T> ParseAll(std::string_view s) {
  // from_chars takes no plus sign
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // "12a" fails because parsing stops before the end; a number too large for T fails through
  // `error`.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

void HackFunction::PlayClick() {
  if (SoundUI* click = SoundUI::Instance()) click->PlaySound_ButtonClick();
}

std::optional<int> ParseWhole(const std::string& text) { return ParseAll<int>(Trimmed(text)); }

std::optional<float> ParseDecimal(const std::string& text) {
  const std::optional<float> value = ParseAll<float>(Trimmed(text));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace nubo
