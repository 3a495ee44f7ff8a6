#include "tools/bake/Json.h"
#include "tools/bake/PlainData.h"
#include "tools/bake/Text.h"
#include "tools/bake/font/Fonts.h"

namespace mv::bake {

void planBitmapFonts(Plan& plan) {
  const rapidjson::Document document = parseJson(plan);
  for (const JsonValue* font : oneOrMany(document)) {
    for (const char* field : {"picture", "characters"}) {
      const JsonValue* value = member(*font, field);
      if (!value || !value->IsString() || value->GetStringLength() == 0) {
        return plan.fail("a bitmap font needs its " + inQuotes(field));
      }
    }
  }
  planPlainData(plan);
}

}  // namespace mv::bake
