/*
 * Reads the members of a JSON object and reports what is wrong to the plan. Getters note each name
 * they are asked for, and the destructor fails the plan over members that are left. A reader must
 * therefore ask for all that it allows, even for what it won't use. After a failure the getters
 * still return a usable value, so reading can go on.
 */
#include "tools/bake/animation/Fields.h"

#include <algorithm>

#include "tools/bake/Text.h"

namespace mv::bake {

Fields::Fields(Plan& plan, const JsonValue& object, std::string what)
    : plan_(plan), object_(object), what_(std::move(what)) {
  // Looked up without being noted, so a reader that allows "name" still has to ask for it.
  if (const JsonValue* name = member(object, "name"); name && name->IsString())
    what_ += ' ' + inQuotes(name->GetString());
  if (!object.IsObject()) fail("an object is expected");
}

Fields::~Fields() {
  if (!object_.IsObject()) return;
  for (const auto& entry : object_.GetObject()) {
    // Erasing uses the name up, so the second of two members with the same name fails as well.
    if (asked_.erase(entry.name.GetString()) == 0)
      fail(inQuotes(entry.name.GetString()) + " is unknown or repeated");
  }
}

const JsonValue* Fields::any(const char* name) {
  asked_.insert(name);
  return member(object_, name);
}

std::string Fields::text(const char* name, const std::string& otherwise) {
  const JsonValue* value = typed(name, &JsonValue::IsString, "a string");
  return value ? value->GetString() : otherwise;
}

double Fields::number(const char* name, double otherwise) {
  const JsonValue* value = typed(name, &JsonValue::IsNumber, "a number");
  return value ? value->GetDouble() : otherwise;
}

int Fields::count(const char* name) {
  const JsonValue* value = typed(name, &JsonValue::IsInt, "a whole number");
  if (value && value->GetInt() < 1) fail(inQuotes(name) + " must be 1 or more");
  // A count of 0 or -2 fails the plan, yet callers still get 1.
  return value ? std::max(1, value->GetInt()) : 1;
}

bool Fields::flag(const char* name, bool otherwise) {
  const JsonValue* value = typed(name, &JsonValue::IsBool, "true or false");
  return value ? value->GetBool() : otherwise;
}

std::vector<double> Fields::numbers(const char* name, std::vector<double> otherwise) {
  if (!any(name)) return otherwise;
  const std::vector<const JsonValue*> values = list(name);
  // The default sets the length: with {0, 0}, [3, 4] passes and [3] fails.
  if (values.size() == otherwise.size() && std::ranges::all_of(values, &JsonValue::IsNumber)) {
    std::ranges::transform(values, otherwise.begin(), &JsonValue::GetDouble);
  } else {
    fail(inQuotes(name) + " must be " + std::to_string(otherwise.size()) + " numbers");
  }
  return otherwise;
}

Point Fields::point(const char* name) {
  const std::vector<double> pair = numbers(name, {0, 0});
  return {pair[0], pair[1]};
}

Point Fields::factor(const char* name) {
  // Anything but an array goes through number(), so 2 gives {2, 2}, an absent member gives {1, 1},
  // and a string fails.
  if (const JsonValue* value = any(name); value && value->IsArray()) return point(name);
  const double both = number(name, 1);
  return {both, both};
}

std::vector<const JsonValue*> Fields::list(const char* name) {
  const JsonValue* value = any(name);
  return value ? oneOrMany(*value) : std::vector<const JsonValue*>();
}

void Fields::fail(const std::string& reason) { plan_.fail(what_ + ": " + reason); }

const JsonValue* Fields::typed(const char* name, bool (JsonValue::*test)() const,
                               const std::string& expected) {
  const JsonValue* value = any(name);
  // Null means absent or of the wrong type, but only the latter fails the plan.
  if (!value || (value->*test)()) return value;
  fail(inQuotes(name) + " must be " + expected);
  return nullptr;
}

}  // namespace mv::bake
