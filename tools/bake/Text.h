// Cutting up and reading the short texts that sources are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

std::string trimmed(std::string_view text);
// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string replaced(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view piece);
// Nothing unless the whole text is a number.
std::optional<double> toNumber(std::string_view text);
std::string fromNumber(double number);
std::string inQuotes(std::string_view text);

}  // namespace mv::bake
