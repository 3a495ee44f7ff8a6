// JSON sources, which may have comments, in and compact JSON out.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace mv::bake {

using JsonValue = rapidjson::Value;

// Parses the plan's source, or another one. A syntax error fails the plan, with the line, and gives null.
rapidjson::Document parseJson(Plan& plan);
rapidjson::Document parseJson(Plan& plan, const std::string& source);

// Null if `object` is no object or has no such member.
const JsonValue* member(const JsonValue& object, const char* name);
// The elements of an array, or else the value alone.
std::vector<const JsonValue*> oneOrMany(const JsonValue& value);

std::string toText(const JsonValue& value);

}  // namespace mv::bake
