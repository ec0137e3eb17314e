#pragma once
/// Casing of UTF-8 text in every language, by Unicode's own case tables (no locale rules).

#include <string>
#include <string_view>

namespace engine {

/// Every letter upper-cased ("tiếng việt" gives "TIẾNG VIỆT"). Invalid bytes pass through unchanged.
std::string ToUpper(std::string_view utf8);
/// Every letter lower-cased.
std::string ToLower(std::string_view utf8);
/// The first character upper-cased, the rest unchanged ("hello World" gives "Hello World").
std::string UpperFirst(std::string_view utf8);
/// The first letter after each space (and at the start) in title case, the rest unchanged.
std::string ToTitle(std::string_view utf8);

}  // namespace engine
