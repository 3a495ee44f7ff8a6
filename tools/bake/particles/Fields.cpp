/*
 * Checks one field of an emitter against a table of names, tests and descriptions. The first group
 * that lists the name decides, and its description completes the message when the value fails the
 * test.
 */
#include "tools/bake/particles/Fields.h"

#include <algorithm>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

// A lone value counts as a list of one, but an empty list is refused.
bool isListOf(const JsonValue& value, bool (JsonValue::*isRight)() const) {
  const auto items = oneOrMany(value);
  return !items.empty() && std::ranges::all_of(items, isRight);
}

bool isAmount(const JsonValue& value) { return value.IsNumber() && value.GetDouble() >= 0; }
bool isNumbers(const JsonValue& value) { return isListOf(value, &JsonValue::IsNumber); }
bool isTexts(const JsonValue& value) { return isListOf(value, &JsonValue::IsString); }
// The array test comes first, since asking a lone number for its size is not allowed.
bool isPair(const JsonValue& value) { return value.IsArray() && value.Size() == 2 && isNumbers(value); }
bool isRange(const JsonValue& value) { return value.IsNumber() || isPair(value); }
bool isFlag(const JsonValue& value) { return value.IsBool(); }
bool isBlend(const JsonValue& value) { return value == "normal" || value == "add"; }
bool isSpace(const JsonValue& value) { return value == "free" || value == "relative" || value == "grouped"; }

// Names are separated by spaces and share one test. The expected text must read well after "must
// be".
struct FieldGroup {
  std::string_view names;
  bool (*accepts)(const JsonValue&);
  const char* expected;
};

constexpr FieldGroup kFields[] = {
    {"count rate duration delay drag sway", isAmount, "a number from 0 up"},
    {"life angle speed radius size rotate spin", isRange, "a number or [least, most]"},
    {"at area gravity", isPair, "[x, y]"},
    {"scale opacity", isNumbers, "a number or a list of numbers"},
    {"picture color endColor", isTexts, "a text or a list of texts"},
    {"aim keepColor", isFlag, "true or false"},
    {"blend", isBlend, "normal or add"},
    {"space", isSpace, "free, relative or grouped"},
};

}  // namespace

Failure checkEmitterField(const std::string& name, const JsonValue& value) {
  for (const FieldGroup& group : kFields) {
    if (std::ranges::count(split(group.names), name) == 0) continue;
    // An empty Failure means that the value is fine.
    return group.accepts(value) ? Failure() : inQuotes(name) + " must be " + group.expected;
  }
  return "an emitter has no field " + inQuotes(name);
}

}  // namespace mv::bake
