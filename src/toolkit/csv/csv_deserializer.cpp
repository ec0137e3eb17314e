/*
 * Folds names so that header cells and constructor parameter names compare equal despite
 * differences in case or spacing.
 */
#include "toolkit/csv/csv_deserializer.h"

#include <cctype>

namespace nubo::csv_detail {

std::string NormaliseName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    // isspace and tolower are undefined for negative values, which a plain char may hold.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isspace(byte) || c == '_') continue;
    out += static_cast<char>(std::tolower(byte));
  }
  return out;
}

}  // namespace nubo::csv_detail
