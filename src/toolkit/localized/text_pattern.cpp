#include "toolkit/localized/text_pattern.h"

#include <set>
#include <vector>

namespace nubo {

namespace {

/// Placeholders are numbered from 0 to 999.
constexpr std::size_t kMaxIndexDigits = 3;

/// One piece of a pattern: plain text, or a placeholder's number.
struct Piece {
  std::string text;
  int index = -1;  // -1 for plain text
};

/// False when a brace is unbalanced or a placeholder is not a plain number.
bool Split(std::string_view pattern, std::vector<Piece>& out) {
  bool ok = true;
  std::string plain;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      plain += c;
      ++i;
      continue;
    }
    if (c == '}') {
      ok = false;
      plain += c;
      continue;
    }
    if (c != '{') {
      plain += c;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    const std::string_view inside =
        close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
    bool number = !inside.empty() && inside.size() <= kMaxIndexDigits;
    for (const char d : inside) number = number && d >= '0' && d <= '9';
    if (!number) {
      ok = false;
      plain += c;
      continue;
    }
    out.push_back({plain});
    plain.clear();
    out.push_back({std::string(pattern.substr(i, close - i + 1)), std::stoi(std::string(inside))});
    i = close;
  }
  out.push_back({plain});
  return ok;
}

std::set<int> Numbers(const std::vector<Piece>& pieces) {
  std::set<int> numbers;
  for (const Piece& p : pieces)
    if (p.index >= 0) numbers.insert(p.index);
  return numbers;
}

}  // namespace

std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::vector<Piece> pieces;
  Split(pattern, pieces);
  std::string out;
  for (const Piece& p : pieces) {
    if (p.index >= 0 && static_cast<std::size_t>(p.index) < args.size())
      out += *(args.begin() + p.index);
    else
      out += p.text;
  }
  return out;
}

bool SamePlaceholders(std::string_view a, std::string_view b) {
  std::vector<Piece> pa, pb;
  if (!Split(a, pa) || !Split(b, pb)) return false;
  return Numbers(pa) == Numbers(pb);
}

}  // namespace nubo
