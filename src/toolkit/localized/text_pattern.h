#pragma once
/// Texts with numbered placeholders, "YOU GET {0}": filling them in, and checking that a translation
/// keeps the placeholders of the text it translates. "{{" and "}}" stand for plain braces.

#include <initializer_list>
#include <string>
#include <string_view>

namespace nubo {

/// Fills "{0}", "{1}"... with `args`. A placeholder that is malformed or has no argument is kept as
/// written, so a broken pattern shows but never fails.
std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> args);

/// Whether both texts are well formed and use the same placeholder numbers.
bool SamePlaceholders(std::string_view a, std::string_view b);

}  // namespace nubo
