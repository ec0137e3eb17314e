/*
 * Splits the stored text into rows, one character at a time, with a small state machine. ReadRow
 * sends quote characters to ReadQuote and the others, carriage returns aside, to ReadOther; both
 * build the current field in one shared buffer, which EndField appends to the row. Three flags
 * carry the state: at the start of a field, inside quotes, and just past a quote that may close
 * the field.
 */
#include "toolkit/csv/csv_parser.h"

#include "toolkit/csv/csv_errors.h"

namespace nubo {

CsvParser::CsvParser(std::string text, char separator_, char quote_)
    : reader(std::move(text)), separator(separator_), quote(quote_) {}

void CsvParser::Reset() {
  builder.clear();
  recordStart = true;
  inBlock = false;
  isBlockEnding = false;
}

void CsvParser::Consume(Row& /*row*/, char c) {
  builder += c;
  recordStart = false;
}

std::optional<CsvParser::Row> CsvParser::ReadRow() {
  Reset();
  std::optional<Row> row;
  bool endedByLineFeed = false;
  while (position < reader.size()) {
    if (!row) row.emplace();
    const char c = reader[position++];
    if (c == kCarriageReturn) continue;
    if (c == quote) {
      ReadQuote();
    } else if (ReadOther(*row, c)) {
      endedByLineFeed = true;
      break;
    }
  }
  // A closing quote as the very last character also ends up here, because only a character after
  // it clears inBlock.
  if (inBlock) throw CsvFormatException("CSV ends with EOF within quote block");
  if (!builder.empty())
    row->push_back(builder);
  else if (row && !endedByLineFeed)
    row->emplace_back();  // "a," at the very end: the separator opened one more, empty field
  ++rowCount;
  return row;
}

void CsvParser::ReadQuote() {
  if (inBlock) {
    if (isBlockEnding) {
      // A doubled quote inside a quoted field stands for one quote.
      builder += quote;
      isBlockEnding = false;
      recordStart = false;
    } else {
      // The next character decides what this quote means: a second quote makes it literal, a
      // separator closes the field. With the usual comma and double quote, "a""b",c reads as a"b
      // and c.
      isBlockEnding = true;
    }
  } else if (recordStart) {
    inBlock = true;
  } else {
    builder += quote;
  }
}

bool CsvParser::ReadOther(Row& row, char c) {
  if (!inBlock) {
    if (c == kLineFeed) {
      // A blank line therefore gives a row with one empty field, not a row without fields.
      EndField(row);
      return true;
    }
    if (c == separator)
      EndField(row);
    else
      Consume(row, c);
    return false;
  }
  if (isBlockEnding) {
    inBlock = false;
    isBlockEnding = false;
    if (c != separator)
      throw CsvFormatException("Row ends quoted block prematurely: " + std::to_string(rowCount));
    EndField(row);
    return false;
  }
  Consume(row, c);
  return false;
}

void CsvParser::EndField(Row& row) {
  row.push_back(builder);
  Reset();
}

}  // namespace nubo
