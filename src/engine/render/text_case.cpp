#include "engine/render/text_case.h"

#include <utf8proc.h>

namespace engine {

namespace {

// Maps the code points chosen by `pick` (given the previous code point, -1 at the start) and copies
// the rest, so that text the decoder rejects keeps its bytes.
template <class Pick, class Map>
std::string MapCodePoints(std::string_view utf8, Pick pick, Map map) {
  std::string out;
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t at = 0;
  const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
  utf8proc_int32_t previous = -1;
  while (at < size) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
    if (n <= 0) {
      out += utf8[static_cast<std::size_t>(at)];
      at += 1;
      previous = 0xFFFD;  // a replacement character: not a start, not a space
      continue;
    }
    if (pick(previous)) {
      utf8proc_uint8_t encoded[4];
      const utf8proc_ssize_t written = utf8proc_encode_char(map(cp), encoded);
      out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
    } else {
      out.append(utf8.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
    }
    previous = cp;
    at += n;
  }
  return out;
}

}  // namespace

std::string ToUpper(std::string_view utf8) {
  return MapCodePoints(
      utf8, [](utf8proc_int32_t) { return true; }, utf8proc_toupper);
}

std::string ToLower(std::string_view utf8) {
  return MapCodePoints(
      utf8, [](utf8proc_int32_t) { return true; }, utf8proc_tolower);
}

std::string UpperFirst(std::string_view utf8) {
  return MapCodePoints(
      utf8, [](utf8proc_int32_t previous) { return previous == -1; }, utf8proc_toupper);
}

std::string ToTitle(std::string_view utf8) {
  return MapCodePoints(
      utf8, [](utf8proc_int32_t previous) { return previous == -1 || previous == ' '; }, utf8proc_totitle);
}

}  // namespace engine
