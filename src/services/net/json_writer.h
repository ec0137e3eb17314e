#pragma once
/// Writes one flat JSON object, members in the order they are added.

#include <cstdint>
#include <string>
#include <string_view>

namespace nubo::WexNetWork {

/// A flat JSON object of text and whole-number members: the wire form of a record.
class JsonWriter {
 public:
  JsonWriter& Add(std::string_view name, std::string_view text);
  JsonWriter& Add(std::string_view name, std::int64_t number);
  JsonWriter& Add(std::string_view name, int number) { return Add(name, static_cast<std::int64_t>(number)); }
  /// The object so far, closed.
  std::string Text() const { return body_ + "}"; }

 private:
  void Name(std::string_view name);
  std::string body_ = "{";
};

/// `text` as a JSON string, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace nubo::WexNetWork
