#pragma once
/// Turns CSV rows into objects by calling the one constructor a type marks for the reader.
///
/// A type marks its constructor with a `Csv` alias naming the parameter types in order, the names a
/// header gives them, and the type's full name for messages:
///
///   struct Row {
///     using Csv = CsvConstructor<std::string, int>;
///     static constexpr std::array<const char*, 2> kCsvNames = {"name", "count"};
///     static constexpr const char* kCsvTypeName = "nubo::Row";
///     Row(std::string name, int count);
///   };

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "toolkit/csv/csv_errors.h"
#include "toolkit/csv/csv_parser.h"

namespace nubo {

/// Marks the constructor the reader calls, by its parameter types.
template <class... Params>
struct CsvConstructor {
  using Values = std::tuple<Params...>;
  static constexpr std::size_t kCount = sizeof...(Params);
};

/// A type the reader can build: it marks exactly one constructor, and names its parameters.
template <class T>
concept CsvConstructible = requires {
  typename T::Csv;
  { T::kCsvTypeName } -> std::convertible_to<const char*>;
  requires T::kCsvNames.size() == T::Csv::kCount;
};

namespace csv_detail {

/// Lower case, with every run of white space or underscores removed: "Chinese Traditional" and
/// "chinese_traditional" both read "chinesetraditional".
std::string NormaliseName(std::string_view name);

/// Converts one cell; false with `why` set when it does not read as the type.
template <class V>
bool Convert(const std::string& cell, V& out, std::string& why) {
  if constexpr (std::is_same_v<V, std::string>) {
    out = cell;
    return true;
  } else if constexpr (std::is_enum_v<V>) {
    const auto names = EnumNames(V{});
    for (std::size_t i = 0; i < names.size(); ++i)
      if (cell == names[i]) {
        out = static_cast<V>(i);
        return true;
      }
    int number = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    if (ec == std::errc() && end == cell.data() + cell.size() && !cell.empty()) {
      out = static_cast<V>(number);
      return true;
    }
    why = "'" + cell + "' is not a member of the enumeration";
    return false;
  } else if constexpr (std::is_same_v<V, bool>) {
    if (cell == "true" || cell == "True") return out = true, true;
    if (cell == "false" || cell == "False") return out = false, true;
    why = "'" + cell + "' is not true or false";
    return false;
  } else {
    static_assert(std::is_arithmetic_v<V>, "a CSV cell converts to text, an enumeration or a number");
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
    if (ec == std::errc() && end == cell.data() + cell.size() && !cell.empty()) return true;
    why = "'" + cell + "' is not a number";
    return false;
  }
}

}  // namespace csv_detail

/// Produces one object a row. Errors are thrown to the caller.
template <CsvConstructible T>
class CsvDeserializer {
 public:
  /// Reads (and, when asked, checks) the header at once.
  CsvDeserializer(CsvParser& parser_, bool hasHeader, bool validateHeader) : parser(parser_) {
    if (hasHeader) ReadHeader(validateHeader);
  }

  /// The next row's object; none at the end of the text.
  std::optional<T> Produce() {
    auto row = parser.ReadRow();
    if (!row) return std::nullopt;
    if (row->size() < kCount)
      throw CsvDeserializeException(std::string("Csv has fewer rows than required to deserialize: ") +
                                    T::kCsvTypeName);
    typename T::Csv::Values values;
    std::string why;
    const bool ok = ConvertAll(*row, values, why, std::make_index_sequence<kCount>());
    if (!ok)
      throw CsvDeserializeException(std::string("Parsing failed for object ") + T::kCsvTypeName + " on row " +
                                        std::to_string(parser.CurrentRow()),
                                    why);
    return std::make_from_tuple<T>(std::move(values));
  }

  /// True when an object was produced. Errors of Produce pass through.
  bool TryProduce(std::optional<T>& result) {
    result = Produce();
    return result.has_value();
  }

 private:
  static constexpr std::size_t kCount = T::Csv::kCount;

  void ReadHeader(bool validate) {
    auto header = parser.ReadRow();
    if (!validate) return;
    if (!header) throw CsvDeserializeException(std::string("Csv has no header data for: ") + T::kCsvTypeName);
    if (header->size() < kCount)
      throw CsvDeserializeException(std::string("Csv has fewer parameters in header than required for: ") +
                                    T::kCsvTypeName);
    for (std::size_t i = 0; i < kCount; ++i)
      if (csv_detail::NormaliseName((*header)[i]) != csv_detail::NormaliseName(T::kCsvNames[i]))
        throw CsvDeserializeException(
            std::string("Csv header does not match constructor parameter names for: ") + T::kCsvTypeName);
  }

  template <std::size_t... I>
  static bool ConvertAll(const CsvParser::Row& row, typename T::Csv::Values& values, std::string& why,
                         std::index_sequence<I...>) {
    return (csv_detail::Convert(row[I], std::get<I>(values), why) && ...);
  }

  CsvParser& parser;
};

}  // namespace nubo
