/*
 * Turns a value byte by byte into text that can stand in a query.
 */
#include "services/net/url.h"

#include <fmt/format.h>

namespace nubo::WexNetWork {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    // A plain char may be signed; unsigned, byte C3 formats as "%C3" and not as a negative number.
    const auto byte = static_cast<unsigned char>(c);
    if (Unreserved(byte))
      out += c;
    else
      out += fmt::format("%{:02X}", byte);
  }
  return out;
}

}  // namespace nubo::WexNetWork
