/*
 * Reads JSON for the plans and writes it compactly. Problems go into the plan, so callers have to
 * look there or cope with a null document.
 */
#include "tools/bake/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "tools/bake/Content.h"

namespace mv::bake {

rapidjson::Document parseJson(Plan& plan) { return parseJson(plan, plan.source()); }

rapidjson::Document parseJson(Plan& plan, const std::string& source) {
  rapidjson::Document document;
  const std::string* text = plan.content().find(source);
  if (!text) {
    plan.fail("there is no " + source);
    return document;
  }
  document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag |
                 rapidjson::kParseValidateEncodingFlag>(text->c_str());
  if (document.HasParseError()) {
    const auto line = 1 + std::count(text->data(), text->data() + document.GetErrorOffset(), '\n');
    plan.fail((source == plan.source() ? "" : source + ": ") + "line " + std::to_string(line) + ": " +
              rapidjson::GetParseError_En(document.GetParseError()));
  }
  return document;
}

// The pointer leads into `object` and is good only as long as the document lives unchanged.
const JsonValue* member(const JsonValue& object, const char* name) {
  if (!object.IsObject()) return nullptr;
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

std::vector<const JsonValue*> oneOrMany(const JsonValue& value) {
  // The pointers lead into `value` itself, so it must outlive them. An empty array gives an empty
  // list.
  if (!value.IsArray()) return {&value};
  std::vector<const JsonValue*> elements;
  for (const JsonValue& element : value.GetArray()) elements.push_back(&element);
  return elements;
}

std::string toText(const JsonValue& value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  value.Accept(writer);
  return text.GetString();
}

}  // namespace mv::bake
