/*
 * Expands tables into rows and fills gaps from them. The tables are applied one after another,
 * each multiplying the rows so far, so two lines and then three give six rows, the first table
 * varying slowest. An empty result stands for a malformed table all the way up to expandRows.
 */
#include "tools/bake/svg/Rows.h"

#include <cmath>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// "1..9" or "0..330 by 30"; empty if it is neither.
Lines parseRange(const std::string& text) {
  constexpr double kMostSteps = 10000;
  // "0..330 by 30" turns into the words "0 330 30".
  const std::vector<std::string> words = split(replaced(replaced(text, "..", " "), " by ", " "));
  if (words.size() != 2 && words.size() != 3) return {};
  const auto first = toNumber(words[0]);
  const auto last = toNumber(words[1]);
  const auto step = words.size() == 3 ? toNumber(words[2]) : 1;
  if (!first || !last || !step || *step == 0) return {};
  // The small addition makes up for rounding: 0.3 / 0.1 comes out just below 3, and "0..0.3 by
  // 0.1" would lose its end. A step that leads away from the end gives a negative count, hence no
  // lines.
  const double steps = std::floor((*last - *first) / *step + 1e-6);
  if (steps > kMostSteps) return {};
  Lines lines;
  for (int index = 0; index <= steps; ++index) lines.push_back({fromNumber(*first + index * *step)});
  return lines;
}

Lines parseLines(const std::string& text) {
  Lines lines;
  for (const std::string& line : split(text, ",")) {
    // Each number of a range is a line of one word, so it fits only a table with one name.
    const Lines more = contains(line, "..") ? parseRange(line) : Lines{split(line)};
    if (more.empty()) return {};
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

// Every row with every line of one table; empty if the table is malformed.
std::vector<Row> combine(const std::vector<Row>& rows, const std::string& table) {
  const size_t colon = table.find(':');
  if (colon == table.npos) return {};
  const std::vector<std::string> names = split(table.substr(0, colon));
  const Lines lines = parseLines(table.substr(colon + 1));
  std::vector<Row> combined;
  for (Row row : rows) {
    for (const std::vector<std::string>& line : lines) {
      if (line.size() != names.size()) return {};
      // Reusing `row` is fine, as each line overwrites the same columns.
      for (size_t column = 0; column < names.size(); ++column) row[names[column]] = line[column];
      combined.push_back(row);
    }
  }
  return combined;
}

}  // namespace

std::optional<std::vector<Row>> expandRows(const std::string& table, const Row& base) {
  std::vector<Row> rows{base};
  for (const std::string& factor : split(filledIn(table, base), ";")) rows = combine(rows, factor);
  if (rows.empty()) return std::nullopt;
  return rows;
}

std::string filledIn(std::string text, const Row& row) {
  if (!contains(text, "{")) return text;
  // Names are filled in the map's order, and a gap that no name matches stays as it is.
  for (const auto& [name, value] : row) text = replaced(std::move(text), '{' + name + '}', value);
  return text;
}

}  // namespace mv::bake
