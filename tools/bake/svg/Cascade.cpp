/*
 * Works out the style of nested elements from class rules, inline styles and variables. `enter`
 * pushes a level, gathers the declarations that apply to it and stores its variables there;
 * `resolve` then looks from that level outwards and, after the levels, in the sheets. A value
 * therefore has to be resolved before `leave` drops the level it belongs to.
 */
#include "tools/bake/svg/Cascade.h"

#include <algorithm>
#include <tuple>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

constexpr std::string_view kVar = "var(";
constexpr int kMostReplacements = 1000;  // any more in one text, and a variable is defined by itself

bool hasAll(const Classes& classes, const Classes& wanted) {
  return std::ranges::all_of(wanted,
                             [&](const std::string& name) { return std::ranges::count(classes, name) > 0; });
}

// The index of the bracket that closes the one before `inside`, or the text's size if none does.
// For "var(--a, f(1))" and 4 it passes the bracket at 12 and gives 13.
size_t closingBracket(const std::string& text, size_t inside) {
  for (int depth = 1; inside < text.size(); ++inside) {
    depth += (text[inside] == '(') - (text[inside] == ')');
    if (depth == 0) break;
  }
  return inside;
}

}  // namespace

void Cascade::include(const Stylesheet& sheet) {
  // {shared, theme, own} becomes {shared, theme, new, own}, so there must be a sheet already.
  if (std::ranges::count(sheets_, &sheet) == 0) sheets_.insert(sheets_.end() - 1, &sheet);
}

std::string Cascade::enter(const std::string& classes, const std::string& style) {
  levels_.push_back({split(classes)});
  Declarations declarations = matchingDeclarations();
  // Inline declarations go last, so that they win over the rules.
  for (Declaration& own : parseDeclarations(style)) declarations.push_back(std::move(own));
  std::string whole;
  for (const auto& [property, value] : declarations) {
    if (property.starts_with("--")) {
      // Resolved at once, while a plain property keeps its var(), because a variable that it uses
      // may be declared after it.
      levels_.back().variables.insert_or_assign(property, resolve(value));
    } else {
      whole += property + ':' + value + ';';
    }
  }
  return whole;
}

std::string Cascade::resolve(std::string text) {
  int replacements = 0;
  // The search resumes where the value was put, so a var() inside that is replaced too.
  for (size_t start = text.find(kVar); start != text.npos; start = text.find(kVar, start)) {
    const size_t inside = start + kVar.size();
    const size_t end = closingBracket(text, inside);
    const size_t comma = std::min(text.find(',', inside), end);
    const std::string name = trimmed(text.substr(inside, comma - inside));
    const std::string* value = findVariable(name);
    if ((!value && comma == end) || ++replacements > kMostReplacements) {
      unknownVariable_ = name;
      return {};
    }
    // With --f unknown, "var(--f, a, b)" becomes "a, b", as only the first comma ends the name.
    text.replace(start, end + 1 - start, value ? *value : trimmed(text.substr(comma + 1, end - comma - 1)));
  }
  return text;
}

std::string Cascade::otherRules() const {
  std::string css;
  for (const Stylesheet* sheet : sheets_) css += sheet->otherRules;
  return css;
}

bool Cascade::matches(const ClassRule& rule) const {
  if (!hasAll(levels_.back().classes, rule.path.back())) return false;
  // Ancestors are tried from the inside out and may be skipped, so ".hat .brim" matches at any
  // distance. Taking the nearest that fits leaves the most levels for the steps further out.
  auto step = rule.path.rbegin() + 1;
  for (auto level = levels_.rbegin() + 1; level != levels_.rend() && step != rule.path.rend(); ++level) {
    if (hasAll(level->classes, *step)) ++step;
  }
  return step == rule.path.rend();
}

Declarations Cascade::matchingDeclarations() const {
  // Sorted by specificity, then sheet, then order in the sheet. An element that names a class
  // twice finds the same rule under the same key, so it counts once.
  std::map<std::tuple<int, size_t, int>, const ClassRule*> weakestFirst;
  for (const std::string& name : levels_.back().classes) {
    for (size_t sheet = 0; sheet < sheets_.size(); ++sheet) {
      for (auto [entry, end] = sheets_[sheet]->classRules.equal_range(name); entry != end; ++entry) {
        const ClassRule& rule = entry->second;
        if (matches(rule)) weakestFirst[{rule.specificity, sheet, rule.order}] = &rule;
      }
    }
  }
  Declarations declarations;
  for (const auto& [rank, rule] : weakestFirst) {
    declarations.insert(declarations.end(), rule->declarations.begin(), rule->declarations.end());
  }
  return declarations;
}

const std::string* Cascade::findVariable(const std::string& name) const {
  for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
    if (const auto found = level->variables.find(name); found != level->variables.end())
      return &found->second;
  }
  for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
    const auto& variables = (*sheet)->rootVariables;
    if (const auto found = variables.find(name); found != variables.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace mv::bake
