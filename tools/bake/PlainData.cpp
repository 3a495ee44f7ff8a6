/*
 * Writes each JSON entry of a source to the paths in its "bake" member, which is itself left out
 * of the output.
 */
#include "tools/bake/PlainData.h"

#include "tools/bake/Json.h"

namespace mv::bake {

void planPlainData(Plan& plan) {
  rapidjson::Document document = parseJson(plan);
  for (const JsonValue* entry : oneOrMany(document)) {
    const JsonValue* paths = member(*entry, "bake");
    if (!paths) return plan.fail("\"bake\" must say where it goes");
    JsonValue data(*entry, document.GetAllocator());
    data.EraseMember("bake");
    const JsonValue* root = member(data, "root");
    for (const JsonValue* path : oneOrMany(*paths)) {
      if (!path->IsString()) return plan.fail("\"bake\" must be a path or a list of paths");
      // With a "root" only that value is written, so an output need not be an object.
      plan.write(path->GetString(), toText(root ? *root : data));
    }
  }
}

}  // namespace mv::bake
