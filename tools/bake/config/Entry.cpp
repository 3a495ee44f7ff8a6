#include "tools/bake/config/Entry.h"

#include <algorithm>

#include "tools/bake/Text.h"

namespace mv::bake {

Entry::Entry(Plan& plan, const std::string& source)
    : plan_(&plan),
      place_(source + ":"),
      value_(std::make_shared<rapidjson::Document>(parseJson(plan, source))) {}

Entry Entry::inner(const JsonValue& value, const std::string& step) const {
  Entry entry = *this;
  entry.place_ += " " + step;
  entry.value_ = {value_, &value};
  return entry;
}

Entry Entry::operator[](const char* name) const {
  static const JsonValue kMissing;
  if (!has(name)) fail("lacks " + inQuotes(name));
  return inner(has(name) ? *member(*value_, name) : kMissing, inQuotes(name));
}

std::vector<Entry> Entry::items() const {
  std::vector<Entry> entries;
  if (!value_->IsArray()) {
    fail("must be a list");
    return entries;
  }
  for (const JsonValue& item : value_->GetArray()) {
    entries.push_back(inner(item, "entry " + std::to_string(entries.size() + 1)));
  }
  return entries;
}

void Entry::allowOnly(std::initializer_list<std::string_view> names) const {
  if (!value_->IsObject()) return fail("must be an object");
  for (const auto& field : value_->GetObject()) {
    const std::string_view name = field.name.GetString();
    if (std::ranges::find(names, name) == names.end()) fail("has an unknown " + inQuotes(name));
  }
}

std::string Entry::text() const {
  if (value_->IsString()) return value_->GetString();
  fail("must be a text");
  return {};
}

double Entry::number() const {
  if (value_->IsNumber()) return value_->GetDouble();
  fail("must be a number");
  return 0;
}

int Entry::integer() const {
  if (value_->IsInt()) return value_->GetInt();
  fail("must be a whole number");
  return 0;
}

int Entry::color() const {
  const std::string hex = text();
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
    fail("must be a colour such as \"#3aa7ff\"");
    return 0;
  }
  const auto channel = [&](int index) { return std::stoi(hex.substr(1 + 2 * index, 2), nullptr, 16); };
  return channel(0) | channel(1) << 8 | channel(2) << 16;
}

void Entry::fail(const std::string& reason) const { plan_->fail(place_ + " " + reason); }

}  // namespace mv::bake
