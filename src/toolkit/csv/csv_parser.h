#pragma once
/// Reads comma-separated text one row at a time, with a chosen separator and quote character.
///
/// The grammar is the reader's own: a quoted field must be followed by the separator, so a quoted
/// field that ends a row (or the text) is an error; a quote inside an unquoted field is a plain
/// character; carriage returns are dropped everywhere, inside quoted fields too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubo {

/// One row of fields per ReadRow; none once the text is exhausted.
class CsvParser {
 public:
  using Row = std::vector<std::string>;

  CsvParser(std::string text, char separator, char quote);

  /// The next row's fields; none when no character is left. Throws CsvFormatException.
  std::optional<Row> ReadRow();
  /// Rows finished so far, the header included.
  int CurrentRow() const { return rowCount; }
  /// Forgets the field being read (a new row starts).
  void Reset();
  /// Appends one character to the field being read.
  void Consume(Row& row, char c);

 private:
  static constexpr char kLineFeed = '\n';
  static constexpr char kCarriageReturn = '\r';

  void ReadQuote();
  /// True when `c` ends the row.
  bool ReadOther(Row& row, char c);
  void EndField(Row& row);

  std::string reader;
  std::size_t position = 0;
  std::string builder;
  char separator;
  char quote;
  int rowCount = 0;
  bool recordStart = true;
  bool inBlock = false;
  bool isBlockEnding = false;
};

}  // namespace nubo
