#include "tools/bake/layout/Expander.h"

#include <algorithm>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

constexpr int kDeepest = 64;

}  // namespace

Expander::Expander(Plan& plan, const Pieces& pieces, Variant variant, Allocator& allocator)
    : plan_(plan), pieces_(pieces), variant_(std::move(variant)), allocator_(allocator) {}

JsonValue Expander::expand(const JsonValue& part) {
  JsonValue variables(rapidjson::kObjectType);
  variables.AddMember("theme", JsonValue(variant_.theme.c_str(), allocator_), allocator_);
  variables.AddMember("screen", JsonValue(variant_.screen.c_str(), allocator_), allocator_);
  JsonValue out(rapidjson::kArrayType);
  expandInto(out, without(part, "pieces"), variables, 0);
  return out;
}

void Expander::expandInto(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth) {
  if (plan_.failure()) return;
  if (!part.IsObject()) return plan_.fail("a part must be an object, not " + toText(part));
  if (depth > kDeepest) return plan_.fail("a piece uses itself");
  if (part.HasMember("each")) return expandRows(out, part, variables, depth + 1);
  if (part.HasMember("use")) return expandPiece(out, part, variables, depth + 1);
  if (isWanted(part)) expandPlain(out, part, variables, depth + 1);
}

void Expander::expandRows(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth) {
  JsonValue common = without(without(part, "each"), "firstTag");
  const JsonValue* firstTag = member(part, "firstTag");
  if (firstTag && !firstTag->IsInt()) return plan_.fail("\"firstTag\" must be a whole number");
  int tag = firstTag ? firstTag->GetInt() : 0;
  for (const JsonValue* given : oneOrMany(part["each"])) {
    JsonValue row(rapidjson::kObjectType);
    if (firstTag) row.AddMember("tag", tag++, allocator_);
    if (!given->IsObject()) row.AddMember("at", copy(*given), allocator_);
    expandInto(out, overlaid(overlaid(common, row), *given), variables, depth);
  }
}

void Expander::expandPiece(JsonValue& out, const JsonValue& part, const JsonValue& variables, int depth) {
  const JsonValue name = resolved(part["use"], variables);
  const auto piece = name.IsString() ? pieces_.find(name.GetString()) : pieces_.end();
  if (piece == pieces_.end()) return plan_.fail("there is no piece " + toText(name));
  expandInto(out, overlaid(*piece->second, without(part, "use")), variables, depth);
}

void Expander::expandPlain(JsonValue& out, const JsonValue& part, const JsonValue& inherited, int depth) {
  const JsonValue* own = member(part, "with");
  const JsonValue variables = own ? overlaid(inherited, resolved(*own, inherited)) : copy(inherited);
  JsonValue plain = resolved(without(without(without(part, "with"), "only"), "children"), variables);
  if (const JsonValue* children = member(part, "children")) {
    JsonValue expanded(rapidjson::kArrayType);
    for (const JsonValue* child : oneOrMany(*children)) expandInto(expanded, *child, variables, depth);
    plain.AddMember("children", expanded, allocator_);
  }
  out.PushBack(plain, allocator_);
}

bool Expander::isWanted(const JsonValue& part) const {
  const JsonValue* only = member(part, "only");
  if (!only || !only->IsString()) return true;
  return std::ranges::any_of(split(only->GetString()), [&](const std::string& name) {
    return name == variant_.theme || name == variant_.screen;
  });
}

const JsonValue* Expander::choice(const JsonValue& value) const {
  for (const char* name : {variant_.screen.c_str(), variant_.theme.c_str(), "else"}) {
    if (const JsonValue* chosen = member(value, name)) return chosen;
  }
  return nullptr;
}

JsonValue Expander::resolved(const JsonValue& value, const JsonValue& variables) {
  if (const JsonValue* chosen = choice(value)) return resolved(*chosen, variables);
  if (value.IsString()) return substituted(value.GetString(), variables);
  JsonValue result = copy(value);
  if (result.IsArray()) {
    for (JsonValue& item : result.GetArray()) item = resolved(item, variables);
  } else if (result.IsObject()) {
    for (auto& field : result.GetObject()) field.value = resolved(field.value, variables);
  }
  return result;
}

// A text that is one variable and nothing else takes that variable's type.
JsonValue Expander::substituted(std::string text, const JsonValue& variables) {
  for (const auto& [name, value] : variables.GetObject()) {
    const std::string slot = std::string("{") + name.GetString() + "}";
    if (text == slot) return copy(value);
    text = replaced(text, slot, value.IsString() ? value.GetString() : toText(value));
  }
  if (contains(text, "{")) plan_.fail("an unknown variable in " + inQuotes(text));
  return {text.c_str(), allocator_};
}

// The upper fields replace the lower, except that children and variables add up.
JsonValue Expander::overlaid(const JsonValue& below, const JsonValue& above) {
  JsonValue result = copy(below);
  if (!below.IsObject() || !above.IsObject()) return result;
  for (const auto& [name, value] : above.GetObject()) {
    const auto old = result.FindMember(name);
    if (old == result.MemberEnd()) {
      result.AddMember(copy(name), copy(value), allocator_);
    } else if (name == "children" && old->value.IsArray()) {
      for (const JsonValue* child : oneOrMany(value)) old->value.PushBack(copy(*child), allocator_);
    } else {
      old->value = name == "with" ? overlaid(old->value, value) : copy(value);
    }
  }
  return result;
}

JsonValue Expander::without(const JsonValue& part, const char* field) {
  JsonValue result = copy(part);
  result.EraseMember(field);
  return result;
}

}  // namespace mv::bake
