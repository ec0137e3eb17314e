/*
 * Turns JSON and XML text into plain value types that other code can hold without touching
 * nlohmann or pugixml. JSON text goes through the library's parser and is then copied member by
 * member into Json; dumping makes the opposite copy. An XML document stays in pugixml's tree, and
 * a path query copies out the elements it hits. These copies are recursive, so both parsers
 * measure nesting against kMaxDepth before anything is copied.
 */
#include "engine/platform/json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

namespace {

template <class J>
Json FromLibrary(const J& j) {
  switch (j.type()) {
    case J::value_t::boolean:
      return Json(j.template get<bool>());
    case J::value_t::number_integer:
      return Json(j.template get<std::int64_t>());
    case J::value_t::number_unsigned:
      // The library reads a non-negative literal as unsigned, so a plain 5 arrives here. Values up
      // to INT64_MAX stay exact; 9223372036854775808 is one too large and becomes a double.
      return j.template get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)
                 ? Json(j.template get<std::int64_t>())
                 : Json(j.template get<double>());
    case J::value_t::number_float:
      return Json(j.template get<double>());
    case J::value_t::string:
      return Json(j.template get<std::string>());
    case J::value_t::array: {
      Json out = Json::Array();
      for (const auto& item : j) out.Push(FromLibrary(item));
      return out;
    }
    case J::value_t::object: {
      Json out = Json::Object();
      for (auto it = j.begin(); it != j.end(); ++it) out.Set(it.key(), FromLibrary(it.value()));
      return out;
    }
    default:
      return Json();
  }
}

nlohmann::ordered_json ToLibrary(const Json& v) {
  switch (v.GetType()) {
    case Json::Type::Null:
      return nullptr;
    case Json::Type::Bool:
      return v.AsBool();
    case Json::Type::Number: {
      const double n = v.AsNumber();
      // Whole numbers go out without a fraction, so 3.0 is written as 3. The bound lies just under
      // 2^53 (about 9.007e15), up to which a double holds each integer exactly. NaN fails the
      // floor test and infinity the bound; both go on as doubles, which the library writes as
      // null.
      if (std::floor(n) == n && std::fabs(n) < 9.0e15) return v.AsInt();
      return n;
    }
    case Json::Type::String:
      return v.AsString();
    case Json::Type::Array: {
      auto out = nlohmann::ordered_json::array();
      for (const auto& item : v.Items()) out.push_back(ToLibrary(item));
      return out;
    }
    case Json::Type::Object: {
      auto out = nlohmann::ordered_json::object();
      for (const auto& [key, value] : v.Members()) out[key] = ToLibrary(value);
      return out;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  // The copy into our own values recurses, so a value nested deeper than any record is refused before
  // it is made; the library skips what lies below the limit.
  bool tooDeep = false;
  // The outermost value has depth 0. Once one value is too deep the flag stays set, so the rest is
  // dropped as well.
  const auto limit = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  // ordered parsing keeps the members' written order
  const auto parsed = nlohmann::ordered_json::parse(text, limit, false);
  // This test has to come first: dropping values through the callback is no parse error to the
  // library, so the result would pass the check for discarded text.
  if (tooDeep) {
    if (error) *error = fmt::format("nested deeper than {}", kMaxDepth);
    return std::nullopt;
  }
  if (parsed.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  return FromLibrary(parsed);
}

// Strings must hold valid UTF-8, as the library's default dump throws on other bytes.
std::string Json::Dump() const { return ToLibrary(*this).dump(); }

std::int64_t Json::AsInt(std::int64_t fallback) const {
  if (type_ != Type::Number) return fallback;
  // A value built from an integer is returned exactly, also where its double would have been
  // rounded.
  if (integral_) return integer_;
  // 2.5 and NaN fail the floor test, infinity the range test. The limit of 9.0e18 stays below 2^63
  // (about 9.22e18), so the cast cannot overflow.
  if (std::floor(number_) != number_ || std::fabs(number_) > 9.0e18) return fallback;
  return static_cast<std::int64_t>(number_);
}

// A linear scan; the pointer is good only until the members change.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [k, v] : members_)
    if (k == key) return &v;
  return nullptr;
}

// A value that is not an object loses its content and becomes one. An existing key keeps its place
// and gets the new value. The returned reference may dangle after a later Set adds a member.
Json& Json::Set(const std::string& key, Json value) {
  if (type_ != Type::Object) *this = Object();
  for (auto& [k, v] : members_)
    if (k == key) return v = std::move(value);
  members_.emplace_back(key, std::move(value));
  return members_.back().second;
}

// Replaces any value that is not an array by an empty one first. A later Push may invalidate the
// returned reference.
Json& Json::Push(Json value) {
  if (type_ != Type::Array) *this = Array();
  items_.push_back(std::move(value));
  return items_.back();
}

// ---- XML

std::string XmlElement::Attribute(std::string_view key, const std::string& fallback) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return v;
  return fallback;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  for (const auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(new Impl) {}
XmlDocument::~XmlDocument() { delete impl_; }

namespace {

/// How deep the elements of a document nest, found without recursing.
class DepthWalker final : public pugi::xml_tree_walker {
 public:
  // The root element has depth 0 in pugixml, hence the added 1: a lone root counts as 1. Returning
  // false would end the walk early.
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element) deepest = std::max(deepest, depth() + 1);
    return true;
  }
  int deepest = 0;
};

}  // namespace

// Replaces the document held before. Both failures empty it again, so a later Select finds nothing
// rather than part of a refused text.
bool XmlDocument::Parse(std::string_view text, std::string& error) {
  const pugi::xml_parse_result result = impl_->doc.load_buffer(text.data(), text.size());
  if (!result) {
    error = std::string("not XML: ") + result.description() + " at byte " + std::to_string(result.offset);
    impl_->doc.reset();
    return false;
  }
  // Selected elements are copied out recursively, so a document nested deeper than any list is refused.
  DepthWalker walker;
  impl_->doc.traverse(walker);
  if (walker.deepest > Json::kMaxDepth) {
    error = fmt::format("elements nested deeper than {}", Json::kMaxDepth);
    impl_->doc.reset();
    return false;
  }
  return true;
}

namespace {
std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// Recurses once per element level, which Parse has bounded. The text is that of the first text
// child only: for an element holding "x", a child and "y" it is "x".
XmlElement Copy(const pugi::xml_node& node) {
  XmlElement out;
  out.name = node.name();
  out.text = Trim(node.text().get());
  for (const auto& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
  for (const auto& c : node.children())
    if (c.type() == pugi::node_element) out.children.push_back(Copy(c));
  return out;
}
}  // namespace

std::vector<XmlElement> XmlDocument::Select(std::string_view path) const {
  std::vector<XmlElement> out;
  try {
    const pugi::xpath_query query(std::string(path).c_str());
    // Covers a pugixml built without exceptions, where a bad path gives an empty query instead of
    // throwing.
    if (!query) return out;
    for (const auto& hit : query.evaluate_node_set(impl_->doc))
      if (hit.node()) out.push_back(Copy(hit.node()));
  } catch (const pugi::xpath_exception&) {
    out.clear();
  }
  return out;
}

}  // namespace engine
