// The little tables of `data-each`, and the `{name}` gaps that their rows fill.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mv::bake {

using Row = std::map<std::string, std::string>;

// `base` extended by each row of a table such as "n colour: 1 red, 2 green; size: 10..30 by 10". An empty
// table gives `base` alone, a malformed one nothing.
std::optional<std::vector<Row>> expandRows(const std::string& table, const Row& base);

std::string filledIn(std::string text, const Row& row);

}  // namespace mv::bake
