/*
 * Cuts CSS into rules and sorts them: selectors made of classes alone become ClassRules, variables
 * of :root go into their map, and everything else is written back as text. Sheets can be added one
 * after another, and the order numbers go on counting.
 */
#include "tools/bake/svg/Stylesheet.h"

#include <optional>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

std::string withoutComments(std::string css) {
  for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
    const size_t end = css.find("*/", start);
    // A comment that is never closed takes the rest of the text with it.
    css.erase(start, end == css.npos ? end : end + 2 - start);
  }
  return css;
}

// ".night .lamp.lit" gives the path {night}, {lamp, lit} and a specificity of 3, one for each
// class. Any other kind of selector gives nothing.
std::optional<ClassRule> parseClassSelector(const std::string& selector) {
  if (selector.find_first_of("#[:>+~*") != selector.npos) return std::nullopt;
  ClassRule rule;
  for (const std::string& step : split(selector)) {
    if (!step.starts_with('.') || step.ends_with('.')) return std::nullopt;
    rule.path.push_back(split(step, "."));
    rule.specificity += std::ssize(rule.path.back());
  }
  return rule;
}

void addRule(Stylesheet& sheet, const std::string& selector, const std::string& body) {
  const Declarations declarations = parseDeclarations(body);
  if (std::optional<ClassRule> rule = parseClassSelector(selector)) {
    rule->declarations = declarations;
    rule->order = std::ssize(sheet.classRules);
    // Filed under the last class of the last step, "lit" for ".night .lamp.lit"; the rest of the
    // path is still to be matched.
    sheet.classRules.emplace(rule->path.back().back(), *rule);
    return;
  }
  std::string rest;
  for (const auto& [property, value] : declarations) {
    if (selector == ":root" && property.starts_with("--")) {
      sheet.rootVariables[property] = value;
    } else {
      rest += property + ':' + value + ';';
    }
  }
  if (!rest.empty()) sheet.otherRules += selector + '{' + rest + '}';
}

}  // namespace

void Stylesheet::add(std::string css) {
  css = withoutComments(std::move(css));
  for (size_t start = 0, open = css.find('{'); open != css.npos; open = css.find('{', start)) {
    // If the closing brace is missing, the body runs to the end and the next search finds nothing.
    const size_t close = std::min(css.find('}', open), css.size());
    for (const std::string& selector : split(css.substr(start, open - start), ",")) {
      addRule(*this, selector, css.substr(open + 1, close - open - 1));
    }
    start = close + 1;
  }
}

Declarations parseDeclarations(std::string_view text) {
  Declarations declarations;
  for (const std::string& entry : split(text, ";")) {
    // Only the first colon divides, so a value may contain more of them.
    const size_t colon = entry.find(':');
    if (colon == entry.npos) continue;
    declarations.push_back({trimmed(entry.substr(0, colon)), trimmed(entry.substr(colon + 1))});
  }
  return declarations;
}

}  // namespace mv::bake
