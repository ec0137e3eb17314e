#pragma once
/// What the CSV reader throws: malformed text, and rows or headers that do not fit their type.

#include <stdexcept>
#include <string>

namespace nubo {

/// The text itself is malformed: a quoted field that never closes or runs into the next character.
class CsvFormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A header or row that does not fit the target type; `Inner` holds the conversion's own complaint.
class CsvDeserializeException : public std::runtime_error {
 public:
  explicit CsvDeserializeException(const std::string& message, std::string inner = {})
      : std::runtime_error(message), inner_(std::move(inner)) {}
  const std::string& Inner() const { return inner_; }

 private:
  std::string inner_;
};

}  // namespace nubo
