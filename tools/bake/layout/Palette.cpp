/*
 * Resolves a colour to a number, either straight from its hex digits or by following a variable
 * through the stylesheets of the parts and of the theme.
 */
#include "tools/bake/layout/Palette.h"

#include <charconv>

#include "tools/bake/Content.h"
#include "tools/bake/svg/Stylesheet.h"

namespace mv::bake {
namespace {

// Bounds the walk, so that variables which name each other in a circle still come to an end.
constexpr int kMostAliases = 8;

std::optional<int> fromHex(const std::string& text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits = text.substr(1);
  // The short form doubles each digit: "#f80" is read as "ff8800".
  if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
  int rgb = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
  return rgb;
}

}  // namespace

std::optional<int> findColor(const Content& content, const std::string& theme, const std::string& name) {
  if (name.starts_with('#')) return fromHex(name);
  Stylesheet styles;
  for (const std::string& path : content.list("parts/", ".css")) styles.add(*content.find(path));
  if (const std::string* css = content.find("themes/" + theme + ".css")) styles.add(*css);

  std::string value = "var(--" + name + ")";
  for (int alias = 0; alias < kMostAliases && value.starts_with("var("); ++alias) {
    // Cuts "var(" and ")" off, which leaves "--ink" of "var(--ink)". An unknown name yields a text
    // that is no colour, so the result is empty.
    value = styles.rootVariables[value.substr(4, value.size() - 5)];
  }
  return fromHex(value);
}

}  // namespace mv::bake
