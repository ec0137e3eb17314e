#pragma once
/// JSON values for the services' records and answers: read with defaults, built and written compactly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value. Members keep their written order; reading a member of the wrong type gives the default.
class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  /// Values (and XML elements) nested deeper than this are refused: far more than any record or list
  /// needs, and little enough that reading them never runs out of stack.
  static constexpr int kMaxDepth = 100;

  Json() = default;
  Json(std::nullptr_t) {}                        // NOLINT(google-explicit-constructor)
  Json(bool b) : type_(Type::Bool), bool_(b) {}  // NOLINT(google-explicit-constructor)
  Json(int n)
      : type_(Type::Number),
        number_(n),
        integer_(n),
        integral_(true) {}  // NOLINT(google-explicit-constructor)
  Json(std::int64_t n)      // NOLINT(google-explicit-constructor)
      : type_(Type::Number), number_(static_cast<double>(n)), integer_(n), integral_(true) {}
  Json(double n) : type_(Type::Number), number_(n) {}                  // NOLINT(google-explicit-constructor)
  Json(float n) : Json(static_cast<double>(n)) {}                      // NOLINT(google-explicit-constructor)
  Json(std::string s) : type_(Type::String), string_(std::move(s)) {}  // NOLINT(google-explicit-constructor)
  Json(const char* s) : Json(std::string(s)) {}                        // NOLINT(google-explicit-constructor)
  static Json Array() { return Json(Type::Array); }
  static Json Object() { return Json(Type::Object); }

  /// Parses text; nullopt (and `error`) when it is not JSON or is nested deeper than kMaxDepth.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact text.
  std::string Dump() const;

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsObject() const { return type_ == Type::Object; }
  bool IsArray() const { return type_ == Type::Array; }

  bool AsBool(bool fallback = false) const { return type_ == Type::Bool ? bool_ : fallback; }
  double AsNumber(double fallback = 0) const { return type_ == Type::Number ? number_ : fallback; }
  /// A whole number; a fractional or out-of-range number gives the default.
  std::int64_t AsInt(std::int64_t fallback = 0) const;
  std::string AsString(const std::string& fallback = {}) const {
    return type_ == Type::String ? string_ : fallback;
  }

  /// A member of an object, or null when absent (or this is not an object).
  const Json* Find(std::string_view key) const;
  const std::vector<std::pair<std::string, Json>>& Members() const { return members_; }
  const std::vector<Json>& Items() const { return items_; }

  /// Sets a member (an object is made of a null value first).
  Json& Set(const std::string& key, Json value);
  /// Appends to an array (an array is made of a null value first).
  Json& Push(Json value);

 private:
  explicit Json(Type type) : type_(type) {}
  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0;
  std::int64_t integer_ = 0;
  bool integral_ = false;
  std::string string_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

/// An XML element copied out of a document: its name, text, attributes and children.
struct XmlElement {
  std::string name;
  std::string text;  // the element's own text, trimmed
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  /// An attribute's value, or `fallback`.
  std::string Attribute(std::string_view key, const std::string& fallback = {}) const;
  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

/// Reads XML text and answers path queries ("/games/game", "//item[@id='3']").
class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;
  /// False (and `error`) when the text is not well-formed XML or nests elements deeper than
  /// Json::kMaxDepth.
  bool Parse(std::string_view text, std::string& error);
  /// The elements a path selects, in document order; empty for a path that does not parse.
  std::vector<XmlElement> Select(std::string_view path) const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
