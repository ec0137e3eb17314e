#include "services/net/json_writer.h"

#include <fmt/format.h>

namespace nubo::WexNetWork {

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Other control characters have no short form; UTF-8 bytes pass through as they are.
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        else
          out += c;
    }
  }
  return out + "\"";
}

void JsonWriter::Name(std::string_view name) {
  if (body_.size() > 1) body_ += ',';
  body_ += JsonQuote(name);
  body_ += ':';
}

JsonWriter& JsonWriter::Add(std::string_view name, std::string_view text) {
  Name(name);
  body_ += JsonQuote(text);
  return *this;
}

JsonWriter& JsonWriter::Add(std::string_view name, std::int64_t number) {
  Name(name);
  body_ += std::to_string(number);
  return *this;
}

}  // namespace nubo::WexNetWork
